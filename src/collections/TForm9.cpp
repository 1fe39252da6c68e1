// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collections/TForm9.h"

#include "app/Controls.h"
#include "ui_TForm9.h"

#include <QKeyEvent>
#include <QWheelEvent>

// Shows a translation in a separate window whose text size the user can change. An event filter on
// the text box and its viewport turns Ctrl+Up, Ctrl+Down and Ctrl+wheel into calls of one key
// handler, which alone changes the font and keeps its limits. Each activation gives the box the
// focus, so those keys reach the filter.
TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm9>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    resize(476, 176);
    ControlColours::setBackground(this, Colours::clBtnFace);
    // Key presses go to the box itself but wheel events to its viewport, so the filter must watch
    // both.
    ui->RedLongTranslation->installEventFilter(this);
    ui->RedLongTranslation->viewport()->installEventFilter(this);
}

// Defined here because unique_ptr needs the complete Ui::TForm9 to delete it; the header only
// declares that class.
TForm9::~TForm9() = default;

bool TForm9::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

bool TForm9::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->RedLongTranslation && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        RedLongTranslationKeyDown(press->key(), press->modifiers());
    }
    // Ctrl+wheel would zoom a read-only box without limit: it takes the size keys' steps.
    if (watched == ui->RedLongTranslation->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            const int delta = wheel->angleDelta().y();
            // One step per event whatever the delta: 120 and 240 both add one point.
            if (delta != 0)
                RedLongTranslationKeyDown(delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm9::FormActivate()
{
    // The size keys work at once.
    ui->RedLongTranslation->setFocus();
}

void TForm9::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}

void TForm9::RedLongTranslationKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (!shift.testFlag(Qt::ControlModifier))
        return;
    QFont font = ui->RedLongTranslation->font();
    // At 17 points Up gives 18; another Up matches neither branch and leaves the font alone.
    if (key == Qt::Key_Up && font.pointSize() < LargestPoints)
        font.setPointSize(font.pointSize() + 1);
    else if (key == Qt::Key_Down && font.pointSize() > SmallestPoints)
        font.setPointSize(font.pointSize() - 1);
    else
        return;
    ui->RedLongTranslation->setFont(font);
}
