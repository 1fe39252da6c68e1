// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program-wide hint (tool tip) timing: how long the mouse must rest before a hint shows,
// and how long the hint then stays. Windows change them while the mouse is over controls whose
// hints must come quickly and stay long.
namespace Hints {

void setTimes(int delayMs, int displayMs);
int delay(); // the tool-tip wake-up delay the application's style reports
int displayTime();

} // namespace Hints
