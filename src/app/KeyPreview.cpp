// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {
bool isPlainEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

void KeyPreviewFilter::install()
{
    static KeyPreviewFilter* filter = nullptr;
    if (!filter) {
        filter = new KeyPreviewFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_lastPress = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    const bool propagated = event == m_lastPress && m_lastReceiver && m_lastReceiver != receiver
        && receiver->isAncestorOf(m_lastReceiver);
    if (propagated)
        return false;
    m_lastPress = event;
    m_lastReceiver = receiver;
    if (auto* window = dynamic_cast<KeyPreviewWindow*>(receiver->window())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        window->TakeConsumedKey();
        window->FormKeyDown(key->key(), key->modifiers());
        if (window->TakeConsumedKey())
            return true;
        // A modal window opened by the handler has seen presses of its own meanwhile.
        m_lastPress = event;
        m_lastReceiver = receiver;
        if (window->EnterClicksFocusedButton() && isPlainEnter(*key)) {
            if (auto* button = qobject_cast<QPushButton*>(receiver)) {
                // The button's own Enter handling (a dialog's default buttons) must not click
                // a second time; a held key clicks only once.
                if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible())
                    button->click();
                return true;
            }
        }
    }
    return false;
}
