// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// A window that cannot grow offers neither a maximise button nor resize handles. Qt tells the
// window manager so through the size hints (smallest = largest size), but the Motif hints it
// writes on X11 always allow resizing, and window managers that go by those offer a maximise
// button that does nothing. Installed on the application, this filter corrects the Motif hints
// of every window whose size is fixed (the program's own and Qt's message boxes) each time it
// is shown, before the window manager maps it. Elsewhere than X11 it does nothing.
class WindowFrames : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
