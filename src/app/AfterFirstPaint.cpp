// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget* window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's own paint comes first in a paint of the whole window; the children's
        // paints follow in the same turn of the event loop, and the pixels go out at its end.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // A second turn: calls queued by the children's paints go first.
                QTimer::singleShot(0, this, [this] {
                    const std::function<void()> work = std::move(m_work);
                    deleteLater();
                    work();
                });
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};
} // namespace

void AfterFirstPaint::call(QWidget* window, std::function<void()> work)
{
    window->installEventFilter(new FirstPaint(window, std::move(work)));
}
