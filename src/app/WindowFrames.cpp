// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowFrames.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {
// The Motif window-manager hints: flags, functions, decorations, input mode, status. A set
// "all" bit turns the other bits of its field into exceptions.
constexpr std::uint32_t HintsFunctions = 1u << 0;
constexpr std::uint32_t HintsDecorations = 1u << 1;
constexpr std::uint32_t FunctionAll = 1u << 0;
constexpr std::uint32_t FunctionResize = 1u << 1;
constexpr std::uint32_t FunctionMaximise = 1u << 4;
constexpr std::uint32_t DecorAll = 1u << 0;
constexpr std::uint32_t DecorBorder = 1u << 1;
constexpr std::uint32_t DecorResizeHandles = 1u << 2;
constexpr std::uint32_t DecorTitle = 1u << 3;
constexpr std::uint32_t DecorMenu = 1u << 4;
constexpr std::uint32_t DecorMinimise = 1u << 5;
constexpr std::uint32_t DecorMaximise = 1u << 6;
using MotifHints = std::array<std::uint32_t, 5>;

bool isFixedSize(const QWidget* window)
{
    return window->minimumSize() == window->maximumSize();
}

// Takes resizing and maximising out of hints as Qt wrote them, keeping everything else.
MotifHints withoutGrowing(MotifHints hints, Qt::WindowFlags flags)
{
    if (!(hints[0] & HintsFunctions)) {
        // Unset means every function; say all but the two.
        hints[0] |= HintsFunctions;
        hints[1] = FunctionAll | FunctionResize | FunctionMaximise;
    } else if (hints[1] & FunctionAll) {
        hints[1] |= FunctionResize | FunctionMaximise;
    } else {
        hints[1] &= ~(FunctionResize | FunctionMaximise);
    }
    if (!(hints[0] & HintsDecorations)) {
        // Unset leaves the frame to the window manager, which gives it every button: name the
        // ones the window asks for (a caption without buttons gets none).
        hints[0] |= HintsDecorations;
        hints[2] = DecorBorder | DecorTitle;
        if (flags.testFlag(Qt::WindowSystemMenuHint))
            hints[2] |= DecorMenu;
        if (flags.testFlag(Qt::WindowMinimizeButtonHint))
            hints[2] |= DecorMinimise;
    } else if (hints[2] & DecorAll) {
        hints[2] |= DecorResizeHandles | DecorMaximise;
    } else {
        hints[2] &= ~(DecorResizeHandles | DecorMaximise);
    }
    return hints;
}

xcb_atom_t motifHintsAtom(xcb_connection_t* connection)
{
    static xcb_connection_t* atomConnection = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (connection != atomConnection) {
        static constexpr char name[] = "_MOTIF_WM_HINTS";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
            &std::free);
        atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        atomConnection = connection;
    }
    return atom;
}

void correctMotifHints(QWidget* window)
{
    if (!isFixedSize(window) || !window->testAttribute(Qt::WA_WState_Created))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    MotifHints written{};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom, atom, 0, 5), nullptr), &std::free);
    if (reply && reply->format == 32) {
        const int count = std::min<int>(xcb_get_property_value_length(reply.get()) / 4, 5);
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        std::copy(values, values + count, written.begin());
    }
    const MotifHints corrected = withoutGrowing(written, window->windowFlags());
    if (corrected == written)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, corrected.data());
    xcb_flush(connection);
}
} // namespace

void WindowFrames::install()
{
    static WindowFrames* filter = nullptr;
    if (!filter) {
        filter = new WindowFrames(qApp);
        qApp->installEventFilter(filter);
    }
}

bool WindowFrames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    // Menus, tool tips and pop-ups have no frame from the window manager.
    if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)
        return false;
    // The show event comes before the window is mapped, so a window fixed before it is shown
    // is corrected before the window manager sees it. A message box fixes its size while it
    // shows: it is corrected as soon as the event loop runs, which window managers follow.
    correctMotifHints(window);
    QTimer::singleShot(0, window, [window] { correctMotifHints(window); });
    return false;
}
