// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The top and bottom boxes under the mouse: a click steps like Next where stepping makes
// sense, the boxes hand the keyboard focus straight on, and the hand shows when a click steps.
#include "main/TForm1.h"

#include "app/EventHook.h"
#include "ui_TForm1.h"

#include <QMouseEvent>

namespace {
void watchItemBox(TForm1* form, QTextEdit* box, std::function<void()> click, std::function<void()> enter,
    std::function<void()> mouseEnter)
{
    // The boxes outlive the form's controls while the window is destroyed: events then are ignored.
    EventHook::install(box->viewport(), [form, click, mouseEnter](QEvent* event) {
        if (!form->ui)
            return false;
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            click();
        else if (event->type() == QEvent::Enter)
            mouseEnter();
        return false;
    });
    EventHook::install(box, [form, enter](QEvent* event) {
        if (form->ui && event->type() == QEvent::FocusIn)
            enter();
        return false;
    });
}
} // namespace

void TForm1::SetUpItemBoxes()
{
    watchItemBox(
        this, ui->Red_Eng, [this] { Red_EngClick(); }, [this] { Red_EngEnter(); }, [this] { Red_EngMouseEnter(); });
    watchItemBox(
        this, ui->Red_Gk, [this] { Red_GkClick(); }, [this] { Red_GkEnter(); }, [this] { Red_GkMouseEnter(); });
}

void TForm1::Red_EngClick()
{
    if (SearchActive() && ui->Btn_next->isEnabled() && WorkingCount > 1)
        ui->Btn_next->setFocus();
    if (ResultsCurrent() && WorkingCount < 2) {
        ui->Btn_search->setFocus();
        return;
    }
    if (CurrentMode() == QLatin1String("Regular") && !SearchActive())
        Btn_NextClick();
    StepFocus()->setFocus();
}

void TForm1::Red_EngEnter()
{
    if (AnswerBoxInUse())
        StepFocus()->setFocus();
    else if (ui->Btn_next->isEnabled())
        ui->Btn_next->setFocus();
    if (ResultsCurrent())
        ui->Btn_search->setFocus();
}

void TForm1::Red_EngMouseEnter()
{
    const bool clickSteps = CurrentMode() == QLatin1String("Regular") && WorkingCount >= 2 && !SearchActive();
    ui->Red_Eng->viewport()->setCursor(clickSteps ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The bottom box behaves exactly as the top one.
void TForm1::Red_GkClick()
{
    Red_EngClick();
}

void TForm1::Red_GkEnter()
{
    Red_EngEnter();
}

void TForm1::Red_GkMouseEnter()
{
    const bool clickSteps = CurrentMode() == QLatin1String("Regular") && WorkingCount >= 2 && !SearchActive();
    ui->Red_Gk->viewport()->setCursor(clickSteps ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QTextEdit* TForm1::ShownGreekBox() const
{
    QTextEdit* box = OnTop == QLatin1String("Greek") ? ui->Red_Eng : ui->Red_Gk;
    if (!box->isVisible() || box->toPlainText().isEmpty())
        return nullptr;
    if (box == ui->Red_Gk && ui->Panel->isVisible())
        return nullptr;
    return box;
}
