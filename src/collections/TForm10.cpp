// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collections/TForm10.h"

#include "app/Accessibility.h"
#include "app/Controls.h"
#include "app/GreekClipboard.h"
#include "app/GreekText.h"
#include "app/Platform.h"
#include "collections/PrincipalPartsData.h"
#include "main/TForm1.h"
#include "ui_TForm10.h"

#include <QCloseEvent>
#include <QTextEdit>

// Shows one verb at a time from the built-in table, with its meaning and six boxes of forms. A
// list row, a random draw and an index into PrincipalParts::Entries are the same zero-based
// number, so the list must keep the table's order. Selections by hand, by code and at random all
// end in LstPrincPartClickPROCEDURE, which fills, greys and colours the boxes. Hiding the forms
// changes just their text colour, so resting the pointer on a box can reveal it without loading
// anything. The controls are built later than the window itself, and each activation goes back to
// the first verb and a new random cycle.
TForm10* Form10 = nullptr;

namespace {
// Put on the random button when the window closes and taken off by the first press, so it shows
// again at the next opening.
const QString RandomHint = QStringLiteral("Ctrl+R");

// The second box holds the imperfect for verbs that have no aorist of their own.
QString secondHeading(const QString& meaning)
{
    // Compared with the whole meaning, not a part of it: "it is necessary" (row 120) gives
    // Imperfect, while "it is necessary, there is need" (row 24) falls through to Aorist.
    // Rewording one of these meanings in the table changes the heading unless this list is changed
    // with it.
    static const QStringList imperfect{ QStringLiteral("be"), QStringLiteral("know, understand"),
        QStringLiteral("know"), QStringLiteral("think"), QStringLiteral("it is necessary") };
    if (imperfect.contains(meaning))
        return QStringLiteral("Imperfect");
    // Row 114 gives both tenses in its second part, one on each line; "collect, say" in row 62
    // does not match and keeps Aorist.
    if (meaning == QLatin1String("say"))
        return QStringLiteral("Aorist / Imperfect");
    return QStringLiteral("Aorist");
}
} // namespace

// Sets up just the window frame. The callback given to ui runs MakeControlsNow when the controls
// are first made, so nothing here may rely on a child control.
TForm10::TForm10(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm10>(), [this] { MakeControlsNow(); })
{
    // Named and captioned from the start, as the controls will name it when they are made.
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Principal parts"));
    // CustomizeWindowHint drops the default decorations, so the window has just those listed: no
    // minimise or maximise button, which suits its fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(671, 282);
    ControlColours::setBackground(this, Colours::clCream);
}

void TForm10::MakeControlsNow()
{
    // Must come first, as it creates the controls that the rest of this method looks up and
    // connects.
    ui.unmade()->setupUi(this);
    for (int i = 1; i <= 6; ++i) {
        ControlColours::setText(findChild<QLabel*>(QStringLiteral("Label%1").arg(i)), Colours::clGray);
        // Both objects are watched because a text box receives mouse buttons on its viewport,
        // while eventFilter looks for Enter and Leave on the box itself.
        Mem(i)->viewport()->installEventFilter(this);
        Mem(i)->installEventFilter(this);
        GreekText::wrapBetweenWords(Mem(i));
        GreekClipboard::install(Mem(i));
        GreekText::useGreekWords(Mem(i));
    }
    GreekClipboard::install(ui->LstPrincPart);
    ui->LstPrincPart->setUniformItemSizes(true);
    // Follows the current row rather than clicks, so moving through the list with the arrow keys
    // loads verbs too.
    connect(ui->LstPrincPart, &QListWidget::currentRowChanged, this, &TForm10::LstPrincPartClickPROCEDURE);
    connect(ui->BtnShowHide, &QPushButton::clicked, this, &TForm10::BtnShowHideClick);
    connect(ui->BtnRandom, &QPushButton::clicked, this, &TForm10::BtnRandomClick);
    connect(ui->ImgPP, &TImage::clicked, this, &TForm10::ImgPPClick);
    FormCreate();
    Accessibility::nameControls(this);
}

TForm10::~TForm10() = default;

// show() ends up here, so the controls exist before the window first appears. Hiding a window that
// was never shown does not build them.
void TForm10::setVisible(bool visible)
{
    if (visible)
        ui.make();
    QWidget::setVisible(visible);
}

// Maps box numbers 1 to 6 to the controls; a number outside 1 to 5 gives the sixth box, so callers
// keep to the range.
QTextEdit* TForm10::Mem(int number) const
{
    switch (number) {
    case 1:
        return ui->Mem1;
    case 2:
        return ui->Mem2;
    case 3:
        return ui->Mem3;
    case 4:
        return ui->Mem4;
    case 5:
        return ui->Mem5;
    default:
        return ui->Mem6;
    }
}

// Fills the list in table order, which makes a row number usable as an index into Entries.
// Clearing first keeps a repeated call from doubling the rows.
void TForm10::FormCreate()
{
    ShowMemos = true;
    ui->LstPrincPart->clear();
    for (const PrincipalParts::VerbEntry& entry : PrincipalParts::Entries)
        ui->LstPrincPart->addItem(QString::fromLatin1(entry.headword));
}

bool TForm10::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

// Runs on each activation, also on coming back from another window, so the selected verb and the
// random record are lost then. ShowMemos is left alone, and the button caption is set again from
// it.
void TForm10::FormActivate()
{
    ResetPP();
    SelectAndLoad(0);
    ui->BtnShowHide->setText(
        ShowMemos ? QStringLiteral("... Hide content ...") : QStringLiteral("... Show content ..."));
}

// Loading by a direct call also covers a row that is already current, for which the list would
// send no change signal. The blocker's inner scope ends before the load.
void TForm10::SelectAndLoad(int row)
{
    {
        // Selecting from code must not load twice; the load below is the one.
        const QSignalBlocker blocker(ui->LstPrincPart);
        ui->LstPrincPart->setCurrentRow(row);
    }
    LstPrincPartClickPROCEDURE();
}

// Empties the boxes, fills them from the current row, then sets their state from what they hold.
// With no row selected (currentRow is -1) they stay empty, grey and disabled.
void TForm10::LstPrincPartClickPROCEDURE()
{
    for (int i = 1; i <= 6; ++i)
        Mem(i)->clear();
    const int row = ui->LstPrincPart->currentRow();
    if (row >= 0 && row < PrincipalParts::EntryCount) {
        const PrincipalParts::VerbEntry& entry = PrincipalParts::Entries[row];
        ui->LblEng->setText(QString::fromLatin1(entry.meaning));
        for (int i = 1; i <= 6; ++i) {
            // Alternative forms stand on lines of their own; no empty line follows the last.
            QString text = QString::fromLatin1(entry.parts[i - 1]);
            // Row 3 has two futures joined by CR LF, which become two lines in the first box.
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            Mem(i)->setPlainText(text);
            // Puts the cursor at the top so that the first form is in view when there are several.
            Mem(i)->moveCursor(QTextCursor::Start);
        }
    }
    for (int i = 1; i <= 6; ++i) {
        QTextEdit* box = Mem(i);
        // Read back from the box, so a part missing from the table and a missing selection are
        // treated alike. In row 5 boxes 3, 5 and 6 turn grey and cannot be entered.
        const bool filled = !box->toPlainText().isEmpty();
        ControlColours::setBackground(box, filled ? Colours::clWindow : Colours::clScrollBar);
        box->setEnabled(filled);
    }
    // Comes after the fill so that a new verb obeys the hide setting, even in a box that the
    // pointer had revealed.
    ColourMemoTexts();
    ui->Label2->setText(secondHeading(ui->LblEng->text()));
}

// The forms stay in the boxes when hidden and are drawn in white; showing them again therefore
// needs no reload, and the test for filled boxes is not affected.
void TForm10::ColourMemoTexts()
{
    for (int i = 1; i <= 6; ++i)
        ControlColours::setText(Mem(i), ShowMemos ? Colours::clWindowText : Colours::clWhite);
}

void TForm10::BtnShowHideClick()
{
    ShowMemos = !ShowMemos;
    ColourMemoTexts();
    ui->BtnShowHide->setText(
        ShowMemos ? QStringLiteral("... Hide content ...") : QStringLiteral("... Show content ..."));
    // Gives the list the focus back, so that the arrow keys work straight after a press.
    ui->LstPrincPart->setFocus();
}

// Reveals the box under the pointer, leaving the other five hidden and ShowMemos as it was.
void TForm10::MemMouseEnter(QTextEdit* box)
{
    ControlColours::setText(box, Colours::clWindowText);
}

void TForm10::MemMouseLeave(QTextEdit* box)
{
    if (!ShowMemos)
        ControlColours::setText(box, Colours::clWhite);
}

void TForm10::ResetPP()
{
    RandomPPContinue = true;
    Arr_RandomPP.reset();
}

// Draws until it meets a row not yet in the record. It ends because BtnRandomClick empties the
// record once all 123 rows are in it; called with a full record, it would loop for ever.
void TForm10::GetRandomPP()
{
    do
        RandomPP = Random::below(PrincipalParts::EntryCount);
    while (Arr_RandomPP.contains(RandomPP));
}

// The row is recorded after it is loaded, and the count is then checked: the 123rd draw of a cycle
// completes the record and clears it before the next press. The first verb shown on activation is
// not recorded, so a draw can land on it again.
void TForm10::BtnRandomClick()
{
    ui->BtnRandom->setToolTip(QString());
    GetRandomPP();
    SelectAndLoad(RandomPP);
    Arr_RandomPP.add(RandomPP);
    if (RandomPPTillNow() == PrincipalParts::EntryCount)
        Arr_RandomPP.reset(); // the next press starts a new cycle, which may repeat this entry
    ui->LstPrincPart->setFocus();
}

void TForm10::ImgPPClick()
{
    const auto chosen = Platform::chooseColour(
        this, Colours::toQColor(ControlColours::background(this)), QStringLiteral("Set background colour"));
    // Cancelling the dialog returns no colour and leaves the window and the stored value as they
    // were.
    if (!chosen)
        return;
    ControlColours::setBackground(this, Colours::fromQColor(*chosen));
    // Recorded at once: every activation of the main window recolours this window from it.
    if (Form1)
        Form1->Form10Colour = ControlColours::background(this);
}

void TForm10::FormClose()
{
    if (Form1)
        Form1->Form10Colour = ControlColours::background(this);
    ui->BtnRandom->setToolTip(RandomHint);
}

// Escape arrives here as well, through close(), so the colour is stored and the hint put back
// however the window is closed.
void TForm10::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TForm10::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Escape)
        close();
    else if (key == Qt::Key_R && shift.testFlag(Qt::ControlModifier))
        BtnRandomClick();
}

// Observes and does not consume: the events go on to the boxes, so text can still be selected
// there. The focus moves to the list on release, when a drag over the text has ended.
bool TForm10::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 1; i <= 6; ++i) {
        QTextEdit* box = Mem(i);
        if (watched == box && event->type() == QEvent::Enter)
            MemMouseEnter(box);
        else if (watched == box && event->type() == QEvent::Leave)
            MemMouseLeave(box);
        else if (watched == box->viewport() && event->type() == QEvent::MouseButtonRelease)
            ui->LstPrincPart->setFocus(); // the arrow keys go on moving through the verbs
    }
    return QWidget::eventFilter(watched, event);
}
