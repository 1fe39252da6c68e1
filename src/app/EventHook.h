// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Runs a handler on every event of one object before the object itself sees it; the handler
// returns true to stop the event there. The hook lives as long as the object.
class EventHook : public QObject
{
public:
    using Handler = std::function<bool(QEvent*)>;

    static void install(QObject* watched, Handler handler)
    {
        watched->installEventFilter(new EventHook(watched, std::move(handler)));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handler(event); }

private:
    EventHook(QObject* parent, Handler handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }
    Handler m_handler;
};
