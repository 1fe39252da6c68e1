// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Work the window does not need to show itself waits until its first paint has reached the
// screen: it then runs once, from the event loop, after anything that paint queued.
namespace AfterFirstPaint {
void call(QWidget* window, std::function<void()> work);
}
