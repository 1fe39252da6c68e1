// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Work over many rows shared among the processor's cores.
namespace Parallel {

// How many parts rows 1..count are worth: one under `least` rows (a thread costs more than it
// saves there), else one a core, at most eight.
int partsFor(int count, int least);

// Calls work(part, first, last) for each of `parts` parts of rows 1..count, each part but the
// first on a thread of its own, and returns when all are done. Each part but the last is a
// whole number of `step` rows long, so that parts never share a word of a bit set, say. A part
// whose thread cannot be had is done on this thread.
void forEachPart(int count, int parts, int step, const std::function<void(int part, int first, int last)>& work);

}
