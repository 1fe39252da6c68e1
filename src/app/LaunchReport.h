// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TForm1;

// For the launch benchmark: with MNEMORA_LAUNCH_REPORT set in the environment, the program
// writes "painted SECONDS" (the monotonic clock) to standard error once, just after the item box
// is first painted with an item in it. Without that variable nothing is installed.
namespace LaunchReport {
void installIfAsked(TForm1* form);
}
