// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The one place the progress store and the review read the time from, so tests can move it.
namespace Clock {

// Milliseconds since 1970 UTC: the system clock, or the time a test has set.
qint64 now();

// Use only for testing: makes now() return ms until resetForTesting(); advanceForTesting moves
// the set time on (setting it first from the real clock if none was set).
void setForTesting(qint64 ms);
void advanceForTesting(qint64 ms);
void resetForTesting();

} // namespace Clock
