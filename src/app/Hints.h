// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program-wide hint (tool tip) timing: how long the mouse must rest before a hint shows,
// and how long the hint then stays. Windows change them while the mouse is over controls whose
// hints must come quickly and stay long.
class QWidget;

namespace Hints {

// Wraps the application's style for the hint times. Done before the first window is made, it
// spares every window that exists a new polish, and a long source list its sizing again.
void install();
void setTimes(int delayMs, int displayMs);
int delay(); // the tool-tip wake-up delay the application's style reports
int displayTime();

// A window whose controls' hints depend on its state derives from this: before any hint of one
// of its controls shows, the window is asked, and a declined hint does not show at all.
class Gate
{
public:
    virtual ~Gate() = default;
    virtual bool HintWanted(const QWidget* control) const = 0;
};

// Whether the hint of `control` may show now: false when its window is a Gate that declines it.
bool wanted(const QWidget* control);

} // namespace Hints
