// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Greek typing box: its font-size buttons, its keys and label, and the key-map window
// that a right-click, a click on the label or Ctrl+G opens.
#include "main/TForm1.h"

#include "app/EventHook.h"
#include "app/GreekClipboard.h"
#include "app/Platform.h"
#include "main/TFrmSPIonic.h"
#include "ui_TForm1.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace {
const QString KeyMapHint = QStringLiteral("SPIonic Key Mapping  (Ctrl+G or Right-click)");

int typingSize(const Ui::TForm1& ui)
{
    return ui.RedSPIonic->font().pointSize();
}

void setTypingSize(Ui::TForm1& ui, int points)
{
    QFont font = ui.RedSPIonic->font();
    font.setPointSize(points);
    ui.RedSPIonic->setFont(font);
}

// The height of one line of the typing box: every line has it, the box having one font.
qreal lineHeight(const QTextEdit* box)
{
    const QTextLayout* layout = box->document()->firstBlock().layout();
    if (layout && layout->lineCount() > 0 && layout->lineAt(0).height() > 0)
        return layout->lineAt(0).height();
    return QFontMetricsF(box->font()).lineSpacing();
}

// Scrolling moves the typing box by whole lines, so its top line is never cut: a position
// between two lines goes on to the next one when the box scrolls down (the line with the
// cursor then shows whole at the bottom) and back to the line in view when it scrolls up.
void scrollByWholeLines(QTextEdit* box)
{
    QScrollBar* bar = box->verticalScrollBar();
    // Line k (from 0) starts at the top margin plus k lines; position 0 shows the margin too.
    const auto onGrid = [box](int value, bool down) {
        if (value <= 0)
            return 0;
        const qreal line = lineHeight(box);
        const qreal margin = box->document()->documentMargin();
        const qreal lines = (value - margin) / line;
        const qreal k = down ? qMax(1.0, std::ceil(lines - 1e-6)) : std::floor(lines + 1e-6);
        return k <= 0 ? 0 : qRound(margin + k * line);
    };
    // The last position shows the last line whole at the bottom, a little past the text's end.
    QObject::connect(bar, &QScrollBar::rangeChanged, box, [bar, onGrid](int minimum, int maximum) {
        const int last = onGrid(maximum, true);
        if (last != maximum)
            bar->setRange(minimum, last);
    });
    auto previous = std::make_shared<int>(bar->value());
    QObject::connect(bar, &QScrollBar::valueChanged, box, [bar, onGrid, previous](int value) {
        const int snapped = qMin(onGrid(value, value > *previous), bar->maximum());
        *previous = snapped;
        if (snapped != value)
            bar->setValue(snapped);
    });
}

bool isLeftRelease(QEvent* event)
{
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}
} // namespace

void TForm1::SetUpTypingBox()
{
    connect(ui->BtnUp, &QPushButton::clicked, this, &TForm1::BtnUpClick);
    // The verdict belongs to the answer checked last; typing the next one puts it away.
    connect(ui->RedSPIonic, &QTextEdit::textChanged, this, [this] {
        if (ui && AnswerBoxInUse() && !AnswerAwaitsKey() && !ui->RedSPIonic->document()->isEmpty())
            ui->Lbl_verdict->clear();
    });
    connect(ui->BtnDown, &QPushButton::clicked, this, &TForm1::BtnDownClick);
    scrollByWholeLines(ui->RedSPIonic);
    // A right-click shows the key map in place of the edit menu.
    ui->RedSPIonic->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->RedSPIonic, &QWidget::customContextMenuRequested, this, &TForm1::RedSPIonicContextPopup);
    ui->Lbl_GkEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->Lbl_GkEditor, &QWidget::customContextMenuRequested, this, &TForm1::Lbl_GkEditorContextPopup);

    EventHook::install(ui->RedSPIonic, [this](QEvent* event) {
        if (!ui)
            return false; // the window is being destroyed
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            RedSPIonicKeyDown(key->key(), key->modifiers());
            return AnswerBoxKeyDown(key);
        }
        return false;
    });
    // Copies leave as Unicode; pastes of Unicode Greek come in as SPIonic.
    GreekClipboard::install(ui->RedSPIonic);
    EventHook::install(ui->RedSPIonic, [this](QEvent* event) {
        if (!ui || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            RedSPIonicPaste();
        return true;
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

void TForm1::LockTypingBox()
{
    // Disabled, not emptied: what the user typed waits there, with its undo history, for the
    // return to Regular mode.
    SetEnabled({ ui->RedSPIonic, ui->BtnUp, ui->BtnDown }, false);
    ui->Lbl_GkEditor->hide();
}

void TForm1::UnlockTypingBox()
{
    SetEnabled({ ui->RedSPIonic, ui->BtnUp, ui->BtnDown }, true);
    ui->Lbl_GkEditor->show();
}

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

void TForm1::RedSPIonicPaste()
{
    QStringList dropped;
    const QString text = GreekClipboard::pasted(QApplication::clipboard()->mimeData(), &dropped);
    ui->RedSPIonic->textCursor().insertText(text);
    if (!dropped.isEmpty()) {
        dropped.removeDuplicates();
        Platform::information(this,
            QStringLiteral("Left out of the pasted text (the typing box writes Greek in SPIonic):\n%1").arg(dropped.join(u'\n')));
    }
}

void TForm1::RedSPIonicContextPopup()
{
    ShowKeyMap();
}

void TForm1::Lbl_GkEditorClick()
{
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
    setCursor(usable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ui->Lbl_GkEditor->setToolTip(usable ? KeyMapHint : QString());
}

void TForm1::Lbl_GkEditorMouseLeave()
{
    unsetCursor();
}

void TForm1::ShowKeyMap()
{
    if (!FrmSPIonic->isVisible())
        KeyMapFromTypingBox = focusWidget() == ui->RedSPIonic;
    connect(FrmSPIonic, &TFrmSPIonic::closed, this, &TForm1::KeyMapClosed, Qt::UniqueConnection);
    CentreOnMainWindow(FrmSPIonic);
    FrmSPIonic->show();
    CentreOnMainWindow(FrmSPIonic); // again: the frame is known only once the window is shown
    FrmSPIonic->raise();
    FrmSPIonic->activateWindow();
}

void TForm1::KeyMapClosed()
{
    if (!KeyMapFromTypingBox || !ui->RedSPIonic->isEnabled())
        return;
    KeyMapFromTypingBox = false;
    ui->RedSPIonic->setFocus();
    // The main window's activation, which may come only now, would move the focus to Next.
    RefocusTypingBox = !isActiveWindow();
}
