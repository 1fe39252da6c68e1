// The top and bottom boxes under the mouse: a click steps like Next where stepping makes
// sense, the boxes hand the keyboard focus straight on, and the hand shows when a click steps.
#include "main/TForm1.h"

#include "app/EventHook.h"
#include "ui_TForm1.h"

#include <QMouseEvent>

namespace {
void watchItemBox(QTextEdit* box, std::function<void()> click, std::function<void()> enter,
    std::function<void()> mouseEnter)
{
    EventHook::install(box->viewport(), [click, mouseEnter](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            click();
        else if (event->type() == QEvent::Enter)
            mouseEnter();
        return false;
    });
    EventHook::install(box, [enter](QEvent* event) {
        if (event->type() == QEvent::FocusIn)
            enter();
        return false;
    });
}
} // namespace

void TForm1::SetUpItemBoxes()
{
    watchItemBox(
        ui->Red_Eng, [this] { Red_EngClick(); }, [this] { Red_EngEnter(); }, [this] { Red_EngMouseEnter(); });
    watchItemBox(
        ui->Red_Gk, [this] { Red_GkClick(); }, [this] { Red_GkEnter(); }, [this] { Red_GkMouseEnter(); });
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
    ui->Btn_next->setFocus();
}

void TForm1::Red_EngEnter()
{
    if (ui->Btn_next->isEnabled())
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
