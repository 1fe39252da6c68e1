// The Greek typing box: its font-size buttons, its keys and label, and the key-map window
// that a right-click, a click on the label or Ctrl+G opens.
#include "main/TForm1.h"

#include "app/EventHook.h"
#include "main/TFrmSPIonic.h"
#include "ui_TForm1.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const QString KeyMapHint = QStringLiteral("SPIonic Key Mapping  (Ctrl+G or Right-click)");

// The font of the box is the sole record of the size, so the buttons, the keys and the tooltips
// cannot disagree about it.
int typingSize(const Ui::TForm1& ui)
{
    return ui.RedSPIonic->font().pointSize();
}

// Changes a copy of the present font, so the family stays as it is. StartAnswerBox and
// EndAnswerBox change only the family in the same way, so a size chosen during a round outlives
// it.
void setTypingSize(Ui::TForm1& ui, int points)
{
    QFont font = ui.RedSPIonic->font();
    font.setPointSize(points);
    ui.RedSPIonic->setFont(font);
}

// The type is tested first because the cast holds only for mouse events.
bool isLeftRelease(QEvent* event)
{
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}
} // namespace

// To be run once per window: a second run would connect the buttons again, and one click would
// then step two sizes.
void TForm1::SetUpTypingBox()
{
    connect(ui->BtnUp, &QPushButton::clicked, this, &TForm1::BtnUpClick);
    connect(ui->BtnDown, &QPushButton::clicked, this, &TForm1::BtnDownClick);
    // A right-click shows the key map in place of the edit menu.
    ui->RedSPIonic->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->RedSPIonic, &QWidget::customContextMenuRequested, this, &TForm1::RedSPIonicContextPopup);
    ui->Lbl_GkEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->Lbl_GkEditor, &QWidget::customContextMenuRequested, this, &TForm1::Lbl_GkEditorContextPopup);

    EventHook::install(ui->RedSPIonic, [this](QEvent* event) {
        if (!ui)
            return false; // the window is being destroyed
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            RedSPIonicKeyDown(key->key(), key->modifiers());
        }
        return false;
    });
    EventHook::install(ui->BtnUp, [this](QEvent* event) {
        if (!ui)
            return false; // the window is being destroyed
        if (event->type() == QEvent::Enter)
            BtnUpMouseEnter();
        return false;
    });
    EventHook::install(ui->BtnDown, [this](QEvent* event) {
        if (!ui)
            return false; // the window is being destroyed
        if (event->type() == QEvent::Enter)
            BtnDownMouseEnter();
        return false;
    });
    EventHook::install(ui->Lbl_GkEditor, [this](QEvent* event) {
        if (!ui)
            return false; // the window is being destroyed
        if (isLeftRelease(event))
            Lbl_GkEditorClick();
        else if (event->type() == QEvent::Enter)
            Lbl_GkEditorMouseEnter();
        else if (event->type() == QEvent::Leave)
            Lbl_GkEditorMouseLeave();
        return false;
    });
}

// At TypingFontMax nothing happens, not even the change of focus. Otherwise the tooltip is
// rewritten at once, since a pointer already resting on the button brings no new Enter event, and
// the focus goes back to the box so that typing can go on.
void TForm1::BtnUpClick()
{
    const int size = typingSize(*ui);
    if (size >= TypingFontMax)
        return;
    setTypingSize(*ui, size + 1);
    BtnUpMouseEnter();
    ui->RedSPIonic->setFocus();
}

void TForm1::BtnDownClick()
{
    const int size = typingSize(*ui);
    if (size <= TypingFontMin)
        return;
    setTypingSize(*ui, size - 1);
    BtnDownMouseEnter();
    ui->RedSPIonic->setFocus();
}

void TForm1::BtnUpMouseEnter()
{
    ui->BtnUp->setToolTip(QStringLiteral("Font increase [%1]").arg(typingSize(*ui)));
}

void TForm1::BtnDownMouseEnter()
{
    ui->BtnDown->setToolTip(QStringLiteral("Font decrease [%1]").arg(typingSize(*ui)));
}

// Other modifiers held along with Ctrl make no difference. The font keys call the click handlers
// directly, which a disabled button would not stop, so its state is tested here.
void TForm1::RedSPIonicKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (!shift.testFlag(Qt::ControlModifier))
        return;
    if (key == Qt::Key_G && !FileProbFlag)
        ShowKeyMap();
    else if (key == Qt::Key_Up && ui->BtnUp->isEnabled())
        BtnUpClick();
    else if (key == Qt::Key_Down && ui->BtnDown->isEnabled())
        BtnDownClick();
}

void TForm1::RedSPIonicContextPopup()
{
    ShowKeyMap();
}

void TForm1::Lbl_GkEditorClick()
{
    // The label is a control of its own and may be enabled while the box is not, so the box
    // decides.
    if (ui->RedSPIonic->isEnabled())
        ShowKeyMap();
}

void TForm1::Lbl_GkEditorContextPopup()
{
    Lbl_GkEditorClick();
}

void TForm1::Lbl_GkEditorMouseEnter()
{
    const bool usable = ui->RedSPIonic->isEnabled();
    // The cursor is set on the whole window, not on the label, so it would stay a hand everywhere
    // if the Leave event did not undo it.
    setCursor(usable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ui->Lbl_GkEditor->setToolTip(usable ? KeyMapHint : QString());
}

void TForm1::Lbl_GkEditorMouseLeave()
{
    unsetCursor();
}

void TForm1::ShowKeyMap()
{
    // Noted only while the map is hidden. A call with the map already open must not overwrite
    // where the focus stood when it was opened.
    if (!FrmSPIonic->isVisible())
        KeyMapFromTypingBox = focusWidget() == ui->RedSPIonic;
    // This runs at every opening. Without the unique connection, KeyMapClosed would be called once
    // for each opening so far.
    connect(FrmSPIonic, &TFrmSPIonic::closed, this, &TForm1::KeyMapClosed, Qt::UniqueConnection);
    CentreOnMainWindow(FrmSPIonic);
    FrmSPIonic->show();
    CentreOnMainWindow(FrmSPIonic); // again: the frame is known only once the window is shown
    FrmSPIonic->raise();
    FrmSPIonic->activateWindow();
}

void TForm1::KeyMapClosed()
{
    // The focus returns only if it came from the box and the box can still take it. A flag left
    // set here does no harm, as the next opening from hidden sets it afresh.
    if (!KeyMapFromTypingBox || !ui->RedSPIonic->isEnabled())
        return;
    KeyMapFromTypingBox = false;
    ui->RedSPIonic->setFocus();
    // The main window's activation, which may come only now, would move the focus to Next.
    RefocusTypingBox = !isActiveWindow();
}
