// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <Qt>

#include <utility>

class QWidget;

// A window that sees every key press before its focused control, without swallowing it unless
// it says so.
class KeyPreviewWindow
{
public:
    virtual ~KeyPreviewWindow() = default;
    virtual void FormKeyDown(int key, Qt::KeyboardModifiers shift) = 0;
    // Enter or Return on a focused push button clicks it, unless the window answers Enter
    // itself (then the window's FormKeyDown alone handles it).
    virtual bool EnterClicksFocusedButton() const { return true; }

    // Whether FormKeyDown consumed the key it just saw (and clears the mark). The filter asks
    // once after each FormKeyDown.
    bool TakeConsumedKey() { return std::exchange(m_keyConsumed, false); }

protected:
    // FormKeyDown calls this for a key it acted on that the focused control must not also act on
    // (an arrow that answers must not move the focus too). Keys of the window's own table are
    // passed on as always.
    void ConsumeKey() { m_keyConsumed = true; }

private:
    bool m_keyConsumed = false;
};

// Hands each key press to its window's FormKeyDown once, then lets the press go on to the
// focused control; Enter or Return on a push button then clicks the button once, in every
// window, as users of desktop programs expect. Installed on the application.
class KeyPreviewFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press that the focused control ignores travels on to its parents; it must reach the
    // window only once.
    const QEvent* m_lastPress = nullptr;
    QPointer<QWidget> m_lastReceiver;
};
