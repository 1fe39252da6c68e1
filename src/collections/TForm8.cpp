// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collections/TForm8.h"

#include "app/Accessibility.h"
#include "app/Controls.h"
#include "app/GreekClipboard.h"
#include "app/GreekText.h"
#include "app/Platform.h"
#include "collections/PassagesData.h"
#include "collections/QuotationsData.h"
#include "collections/TForm9.h"
#include "data/PassageMatch.h"
#include "main/TForm1.h"
#include "ui_TForm8.h"
#include "ui_TForm9.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

// Runs one window in two modes, random quotations and longer passages, and the mode is stored
// nowhere but in which controls are hidden. In quotation mode BtnNextClick draws an unused number,
// loads it and starts the timer that types out the origin letter by letter. In passage mode the
// heading list picks a passage, whose Greek goes into RedLong and whose translation goes into
// Form9. A search replaces the heading list with its matches, and the search button's caption and
// the search box's colour carry the state of that search. Closing returns the window to quotation
// mode.
TForm8* Form8 = nullptr;

namespace {
const QString QuotationsCaption = QStringLiteral("Quotations and sayings");
const QString PassagesCaption = QStringLiteral("Passages");
// Ticks counted before the first letter: at 30 ms a tick, seven pass idle and the eighth shows one
// letter, about 240 ms after the start.
constexpr int RevealPauseTicks = 7;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Built-in texts keep their lines apart with CR LF; a text box wants one break per line.
QString lines(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return result;
}

// Appends the text to a box as new lines, which leaves a line break after it. The box's own
// cursor stays where it was, so the box does not scroll to the end.
void appendLines(QTextDocument* document, const QString& text)
{
    // A cursor made on the document, separate from the one the user sees in the box.
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(lines(text) + QLatin1Char('\n'));
}

// Removes the line break that appending left after the last line, found by its position in
// the document rather than by counting characters: a box counts a break as one position.
void removeTrailingBreak(QTextDocument* document)
{
    // The count includes the final paragraph's own end mark. For "ab" plus a break it is 4, so
    // position 2 is looked at, which is the break. An empty document counts 1, giving -1, and is
    // left alone.
    const int last = document->characterCount() - 2; // the final paragraph's text is empty
    if (last < 0 || document->characterAt(last) != QChar::ParagraphSeparator)
        return;
    // Selects from the break to the position after it and deletes just that, so breaks inside the
    // text stay.
    QTextCursor cursor(document);
    cursor.setPosition(last);
    cursor.setPosition(last + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
} // namespace

// Sets up the frame and the timer; the controls follow when ui first makes them through the
// callback. The timer belongs to the window, so it exists even if the controls were never made.
TForm8::TForm8(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm8>(), [this] { MakeControlsNow(); })
{
    // Named and captioned from the start, as the controls will name it when they are made.
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Quotations and sayings"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(761, 351);
    ControlColours::setBackground(this, Colours::clWindow);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(30);
    connect(Timer1, &QTimer::timeout, this, &TForm8::Timer1Timer);
}

// Builds the controls and wires them up. The heading list must be filled, and a background colour
// chosen earlier applied, after setupUi has created the widgets.
void TForm8::MakeControlsNow()
{
    ui.unmade()->setupUi(this);
    ControlColours::setBackground(ui->MemQuote, Colours::clWhite);
    ControlColours::setBackground(ui->MemTrans, Colours::clWhite);
    ControlColours::setBackground(ui->RedLong, Colours::clWindow);
    // The Greek set-up goes to the two boxes that show SPIonic text; the translation box holds
    // English.
    for (QTextEdit* box : { ui->MemQuote, ui->RedLong }) {
        GreekText::wrapBetweenWords(box);
        GreekText::useGreekWords(box);
        GreekClipboard::install(box);
    }
    ControlColours::setText(ui->MemTrans, Colours::clGray);
    ControlColours::setText(ui->LblOrigin, Colours::clNavy);
    ControlColours::setText(ui->LblResults, Colours::clGray);
    ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
    // Without this the style opens the heading list as a menu as long as all its entries,
    // whatever its number of rows.
    ui->CmbHeading->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));

    connect(ui->BtnNext, &QPushButton::clicked, this, &TForm8::BtnNextClick);
    connect(ui->BtnBack, &QPushButton::clicked, this, &TForm8::BtnBackClick);
    connect(ui->Image1, &TImage::clicked, this, &TForm8::Image1Click);
    connect(ui->Image1, &TImage::mouseEntered, this, &TForm8::Image1MouseEnter);
    connect(ui->Image1, &TImage::mouseLeft, this, &TForm8::Image1MouseLeave);
    connect(ui->ImgCol, &TImage::clicked, this, &TForm8::ImgColClick);
    connect(ui->ImgCol, &TImage::mouseEntered, this, &TForm8::ImgColMouseEnter);
    connect(ui->ImgCol, &TImage::mouseLeft, this, &TForm8::ColMouseLeave);
    // activated is sent for a choice by the user, not for setCurrentIndex. Code that changes the
    // index must therefore load the passage itself, and does so without loading twice.
    connect(ui->CmbHeading, &QComboBox::activated, this, &TForm8::CmbHeadingChange);
    connect(ui->BtnSearch, &QPushButton::clicked, this, &TForm8::BtnSearchClick);
    connect(ui->EdtSearch, &QLineEdit::textChanged, this, &TForm8::EdtSearchChange);
    // These four are watched by eventFilter: three for the Enter key and the origin label for its
    // mouse and tooltip events.
    for (QWidget* control : { static_cast<QWidget*>(ui->BtnNext), static_cast<QWidget*>(ui->EdtSearch),
             static_cast<QWidget*>(ui->ChkTrans), static_cast<QWidget*>(ui->LblOrigin) })
        control->installEventFilter(this);

    FormCreate();
    // A colour set while there were no controls was kept by SetBackgroundColour and now replaces
    // the white given to the boxes above.
    if (m_backgroundColour)
        SetBackgroundColour(*m_backgroundColour);
    Accessibility::nameControls(this);
}

TForm8::~TForm8() = default;

// Makes the controls before the first showing; hiding the window does not make them.
void TForm8::setVisible(bool visible)
{
    if (visible)
        ui.make();
    QWidget::setVisible(visible);
}

void TForm8::FormCreate()
{
    FillComboAllPassages();
}

bool TForm8::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

bool TForm8::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, since just key events may be read as QKeyEvent. Enter
    // steps to the next quotation from its button, or searches from the search box and the
    // translation tick box; the event still goes on to the control.
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == ui->BtnNext)
            BtnNextClick();
        else if (watched == ui->EdtSearch || watched == ui->ChkTrans)
            BtnSearchClick();
    } else if (watched == ui->LblOrigin) {
        switch (event->type()) {
        case QEvent::Enter:
            LblOriginMouseEnter();
            break;
        case QEvent::Leave:
            LblOriginMouseLeave();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                LblOriginClick();
            break;
        case QEvent::ToolTip:
            // Returning true swallows the tooltip in quotation mode, where clicking the origin
            // does nothing.
            return !HintWanted(ui->LblOrigin);
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Reads the control's own hidden flag, not isVisible(), which would be false for all controls
// while the window is closed. The mode can thus be asked before the window is shown.
bool TForm8::QuotationMode() const
{
    return !ui->MemQuote->isHidden();
}

bool TForm8::PassageMode() const
{
    return !ui->CmbHeading->isHidden();
}

bool TForm8::HintWanted(const QWidget* control) const
{
    return control != ui->LblOrigin || PassageMode();
}

// Sets up the current mode again and draws a quotation if none has been shown since the last
// reset.
void TForm8::FormActivate()
{
    // A return to the window (a click on it, the window manager) keeps what is being read: only
    // the openers draw a new quotation. A window never shown yet still gets one at once.
    TotalQuotes = Quotations::EntryCount;
    // Converts 25 points to pixels at the box's resolution: at 96 dpi, 25 * 96 / 72 gives about
    // 33.3.
    ui->RedLong->setTabStopDistance(25.0 * ui->RedLong->logicalDpiX() / 72.0);
    ShowQuotationControls(QuotationMode());
    if (QuotationMode() && !QuoteShown)
        StartQuotations();
}

// Begins a new cycle. ResetQuotes clears QuoteShown, so BtnNextClick does not save the old
// quotation for Back, and the Back button stays disabled until the second draw.
void TForm8::StartQuotations()
{
    ResetQuotes();
    TotalQuotes = Quotations::EntryCount;
    ui->BtnBack->setEnabled(false);
    BtnNextClick();
}

// The quotation is drawn before show(), so QuoteShown is already true when the activation event
// reaches FormActivate, which then does not draw another.
void TForm8::Open()
{
    // The window shows exactly the controls of the mode it is in; in quotation mode an opening
    // starts a new cycle with a fresh quotation, in passage mode the passage stays.
    ShowQuotationControls(QuotationMode());
    if (QuotationMode())
        StartQuotations();
    show();
    raise();
    activateWindow();
}

void TForm8::ResetQuotes()
{
    RandomQuoteContinue = true;
    Arr_RandomQuotes.reset();
    QuoteShown = false;
}

// Draws numbers from 1 to TotalQuotes until one is not in the record. TotalQuotes must be set
// first and the record must not be full; BtnNextClick keeps it from staying full by clearing it
// after the last number.
void TForm8::GetRandomQuote()
{
    do {
        RandomQuote = Random::between(1, TotalQuotes);
        RandomQuoteContinue = !Arr_RandomQuotes.contains(RandomQuote);
    } while (!RandomQuoteContinue);
}

// Takes a one-based number, so quotation 200 is Entries[199]. The text is appended, so the boxes
// must be empty, and it leaves a trailing break for the caller to remove. The origin is kept for
// the timer to reveal.
void TForm8::LoadQuote(int number)
{
    const Quotations::Quotation& entry = Quotations::Entries[number - 1];
    appendLines(ui->MemQuote->document(), QString::fromLatin1(entry.greek));
    appendLines(ui->MemTrans->document(), QString::fromUtf8(entry.translation));
    QuoteOrigin = QString::fromUtf8(entry.origin);
}

void TForm8::BtnNextClick()
{
    // Saves the quotation on display for one step back. The origin comes from QuoteOrigin, not the
    // label, which may still be in the middle of its reveal.
    if (QuoteShown) {
        ui->BtnBack->setEnabled(true);
        PrevQuote = ui->MemQuote->toPlainText();
        PrevTrans = ui->MemTrans->toPlainText();
        PrevOrigin = QuoteOrigin;
    }
    ui->MemQuote->clear();
    ui->MemTrans->clear();
    ui->LblOrigin->clear();
    GetRandomQuote();
    LoadQuote(RandomQuote);
    // Recorded after loading, then counted: draw 200 completes the record, which is cleared so
    // that the search for an unused number can end next time.
    Arr_RandomQuotes.add(RandomQuote);
    if (RandomQuotesTillNow() == TotalQuotes)
        Arr_RandomQuotes.reset(); // the next draw starts a new cycle, which may repeat this one
    RemoveLastEmptyLineQuote();
    RemoveLastEmptyLineTrans();
    QuoteShown = true;
    StartOriginReveal();
}

// Restores the one saved quotation. The saved text came from the boxes, so its breaks are already
// single and there is no trailing one to remove.
void TForm8::BtnBackClick()
{
    ui->MemQuote->clear();
    ui->MemTrans->clear();
    ui->MemQuote->setPlainText(PrevQuote);
    ui->MemTrans->setPlainText(PrevTrans);
    QuoteOrigin = PrevOrigin;
    StartOriginReveal();
    // The focus moves first, because disabling a button that has the focus would make Qt pass it
    // to some other control.
    ui->BtnNext->setFocus();
    ui->BtnBack->setEnabled(false);
}

void TForm8::RemoveLastEmptyLineQuote()
{
    removeTrailingBreak(ui->MemQuote->document());
    ui->MemQuote->moveCursor(QTextCursor::Start);
}

void TForm8::RemoveLastEmptyLineTrans()
{
    removeTrailingBreak(ui->MemTrans->document());
    ui->MemTrans->moveCursor(QTextCursor::Start);
}

// Restarts the reveal from nothing, also when one is still running, so the letters of two origins
// never mix.
void TForm8::StartOriginReveal()
{
    Timer1->start();
    PauseInterval = 0;
    QuoteOriginIndex = 0;
}

// Waits out the pause, then shows one more letter per tick. An origin of 10 letters is complete on
// tick 17, where the timer stops and the Next button gets the focus.
void TForm8::Timer1Timer()
{
    if (PauseInterval < RevealPauseTicks) {
        ++PauseInterval;
        return;
    }
    ++QuoteOriginIndex;
    ui->LblOrigin->setText(QuoteOrigin.left(QuoteOriginIndex));
    ui->LblOrigin->adjustSize();
    if (ui->LblOrigin->text().length() == QuoteOrigin.length()) {
        Timer1->stop();
        ui->BtnNext->setFocus();
    }
}

// Switches the mode, since QuotationMode and PassageMode read the flags set here. The origin
// label, the colour image and the result count are not touched; callers handle those.
void TForm8::ShowQuotationControls(bool quotationMode)
{
    for (QWidget* control : { static_cast<QWidget*>(ui->RedLong), static_cast<QWidget*>(ui->CmbHeading),
             static_cast<QWidget*>(ui->BtnSearch), static_cast<QWidget*>(ui->EdtSearch),
             static_cast<QWidget*>(ui->ChkTrans) })
        control->setVisible(!quotationMode);
    for (QWidget* control : { static_cast<QWidget*>(ui->MemQuote), static_cast<QWidget*>(ui->MemTrans),
             static_cast<QWidget*>(ui->BtnBack), static_cast<QWidget*>(ui->BtnNext) })
        control->setVisible(quotationMode);
}

// Switches to the other collection. The search state is cleared first in both directions.
void TForm8::Image1Click()
{
    ui->BtnSearch->setText(QStringLiteral("Search"));
    ui->EdtSearch->clear();
    ui->LblResults->hide();
    // Needed besides the clear above: a box that is empty but yellow sends no change signal when
    // cleared, so EdtSearchChange would not reset its colour.
    ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
    if (QuotationMode()) {
        EnterPassageMode();
        return;
    }
    ShowQuotationControls(true);
    Timer1->start();
    ui->ImgCol->hide();
    ui->Image1->setToolTip(QStringLiteral("Passages"));
    setWindowTitle(QuotationsCaption);
    // Draws a new quotation on returning from the passages; the one left behind is still in its
    // box and becomes the one for Back.
    BtnNextClick();
}

void TForm8::Image1MouseEnter()
{
    ui->Image1->setCursor(Qt::PointingHandCursor);
    // The hint names the collection that a click switches to.
    ui->Image1->setToolTip(QuotationMode() ? QStringLiteral("Passages") : QuotationsCaption);
}

void TForm8::Image1MouseLeave()
{
    ui->Image1->unsetCursor();
}

void TForm8::ImgColMouseEnter()
{
    ui->ImgCol->setCursor(Qt::PointingHandCursor);
}

void TForm8::ColMouseLeave()
{
    ui->ImgCol->unsetCursor();
}

// The colour is remembered before the check, so a call made before the controls exist still takes
// effect later. The search box is left out because its colour has a meaning of its own.
void TForm8::SetBackgroundColour(TColor colour)
{
    ControlColours::setBackground(this, colour);
    m_backgroundColour = colour;
    if (!ui.made())
        return;
    for (QWidget* widget : { static_cast<QWidget*>(ui->MemQuote), static_cast<QWidget*>(ui->MemTrans),
             static_cast<QWidget*>(ui->RedLong) })
        ControlColours::setBackground(widget, colour);
}

void TForm8::ImgColClick()
{
    const auto chosen = Platform::chooseColour(
        this, Colours::toQColor(ControlColours::background(this)), QStringLiteral("Set background colour"));
    if (!chosen)
        return;
    const TColor colour = Colours::fromQColor(*chosen);
    SetBackgroundColour(colour);
    // Recorded at once: the main window recolours this window from it whenever it is activated.
    if (Form1)
        Form1->Form8Colour = colour;
}

// Puts the window back into quotation mode with no search, so the next Open starts with a fresh
// quotation. The timer is stopped first, or it would go on typing and set the focus in a closed
// window.
void TForm8::FormClose()
{
    Timer1->stop();
    // The start-up quotation has been seen: the main window stops bringing it back.
    if (Form1)
        Form1->QuoteRunOnceAtStartup = true;
    // RedLong not being hidden means passage mode.
    if (!ui->RedLong->isHidden())
        ShowQuotationControls(true);
    ui->BtnSearch->setText(QStringLiteral("Search"));
    setWindowTitle(QuotationsCaption);
    ui->EdtSearch->clear();
    ui->LblResults->hide();
    ui->ImgCol->hide();
    ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
    if (Form1)
        Form1->Form8Colour = ControlColours::background(this);
}

void TForm8::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// Yellow marks a search that was too short or found nothing, and the colour itself is the record
// of that. Cream, used while results are listed, does not count.
bool TForm8::SearchBoxYellow() const
{
    return ControlColours::background(ui->EdtSearch) == Colours::clYellow;
}

// Escape undoes one stage at a time: a search text is cleared with its results, an empty yellow
// box loses its warning, and otherwise the window closes. After close() the later tests fail,
// because FormClose has emptied the box and reset its colour.
void TForm8::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Escape)
        return;
    // Each test sees the state the one before it left.
    if (ui->EdtSearch->text().isEmpty() && !SearchBoxYellow())
        close();
    if (ui->EdtSearch->text().isEmpty() && SearchBoxYellow()) {
        ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
        ui->CmbHeading->setFocus();
    }
    if (!ui->EdtSearch->text().isEmpty())
        ResetSearch();
}

// --- Passage mode ---

void TForm8::FillComboAllPassages()
{
    Arr_Passages.clear();
    for (const Passages::Passage& entry : Passages::Entries)
        Arr_Passages.push_back({ QString::fromUtf8(entry.heading), QString::fromUtf8(entry.origin),
            lines(QString::fromUtf8(entry.translation)) });
    ItemsTotal = static_cast<int>(Arr_Passages.size());
    for (const auto& passage : Arr_Passages)
        ui->CmbHeading->addItem(passage[0]);
}

// Takes a one-based passage number, not a row of the search results. It appends to RedLong, so
// callers clear that box first and call RemoveLastEmptyLine afterwards.
void TForm8::LoadPassage(int number)
{
    Passage = number;
    const auto& passage = Arr_Passages[static_cast<size_t>(number - 1)];
    ui->LblOrigin->setText(passage[1]);
    ui->LblOrigin->adjustSize();
    if (Form9) {
        // The translation window follows the passage loaded last, open or not.
        Form9->ui->RedLongTranslation->setPlainText(passage[2]);
        Form9->setWindowTitle(passage[1]);
    }
    // The Greek is read straight from the built-in table by the same number, as Arr_Passages does
    // not hold it.
    appendLines(ui->RedLong->document(), QString::fromLatin1(Passages::Entries[number - 1].greek));
    RemoveLastLineFactor = Passages::Entries[number - 1].lineFactor;
}

void TForm8::RemoveLastEmptyLine()
{
    removeTrailingBreak(ui->RedLong->document());
    ui->CmbHeading->setFocus();
}

// Finds the passage by its heading, because a row among results is not a passage number: if the
// first match is passage 5, row 0 must load 5. This depends on headings being unique.
void TForm8::ChooseSearchPassageToDisplay()
{
    ui->RedLong->clear();
    if (Form9)
        Form9->ui->RedLongTranslation->clear();
    const QString heading = ui->CmbHeading->currentText();
    for (int i = 1; i <= ItemsTotal; ++i) {
        if (Arr_Passages[static_cast<size_t>(i - 1)][0] == heading) {
            LoadPassage(i);
            break;
        }
    }
    RemoveLastEmptyLine();
}

void TForm8::EnterPassageMode()
{
    ShowQuotationControls(false);
    ui->CmbHeading->setCurrentIndex(0);
    Timer1->stop();
    ui->ImgCol->show();
    ui->ChkTrans->setEnabled(true);
    ui->ChkTrans->setChecked(false);
    ui->Image1->setToolTip(QuotationsCaption);
    setWindowTitle(PassagesCaption);
    // A different count means that the list still holds the results of an earlier search, so it is
    // refilled before passage 1 is loaded.
    if (ui->CmbHeading->count() != ItemsTotal) {
        ui->CmbHeading->clear();
        FillComboAllPassages();
        ui->CmbHeading->setCurrentIndex(0);
    }
    ui->RedLong->clear();
    if (Form9)
        Form9->ui->RedLongTranslation->clear();
    ui->BtnSearch->setText(QStringLiteral("Search"));
    ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
    // Loaded explicitly, as setting the index from code does not call CmbHeadingChange.
    LoadPassage(1);
    RemoveLastEmptyLine();
}

void TForm8::CmbHeadingChange()
{
    ui->RedLong->clear();
    if (Form9)
        Form9->ui->RedLongTranslation->clear();
    // With the full count, row 0 is passage 1 and so on. This also holds when a search matches all
    // the passages, since results keep the table's order.
    if (ui->CmbHeading->count() == ItemsTotal) {
        LoadPassage(ui->CmbHeading->currentIndex() + 1);
        RemoveLastEmptyLine();
    } else {
        ChooseSearchPassageToDisplay(); // the list holds search results
    }
    // Choosing a heading dismisses the warning colour; the cream of a successful search stays.
    if (SearchBoxYellow())
        ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
}

// Searches all passages, whatever the list currently shows, and puts the matching headings in the
// list. The same button clears the results when its caption is "Clear".
void TForm8::BtnSearchClick()
{
    const QString text = ui->EdtSearch->text();
    // An empty box or a single character is refused: the box turns yellow and the list and passage
    // stay as they are.
    if (text.length() < 2) {
        ControlColours::setBackground(ui->EdtSearch, Colours::clYellow);
        ui->EdtSearch->setFocus();
        return;
    }
    // The caption is the state. EdtSearchChange sets it back to "Search" on an edit, so "Clear"
    // means that the results still belong to the text in the box.
    if (ui->BtnSearch->text() == QLatin1String("Clear")) {
        ResetSearch();
        return;
    }
    const bool withTranslations = ui->ChkTrans->isChecked();
    Arr_PSearch.clear();
    for (const auto& passage : Arr_Passages) {
        // Heading and origin are always looked at, the translation just when the box is ticked;
        // the Greek text is not searched.
        if (PassageMatch::contains(passage[0], text) || PassageMatch::contains(passage[1], text)
            || (withTranslations && PassageMatch::contains(passage[2], text)))
            Arr_PSearch << passage[0];
    }
    ItemsFound = static_cast<int>(Arr_PSearch.size());
    // Nothing found leaves the list and the passage in place, so the reader loses nothing.
    if (ItemsFound == 0) {
        ui->LblResults->hide();
        ControlColours::setBackground(ui->EdtSearch, Colours::clYellow);
        ui->EdtSearch->setFocus();
        return;
    }
    ControlColours::setBackground(ui->EdtSearch, Colours::clCream);
    ui->BtnSearch->setText(QStringLiteral("Clear"));
    // Locked while the results stand, since they were found with the present setting; editing the
    // text or clearing the search frees it.
    ui->ChkTrans->setEnabled(false);
    ui->CmbHeading->clear();
    ui->CmbHeading->addItems(Arr_PSearch);
    ui->CmbHeading->setCurrentIndex(0);
    // Called directly because selecting row 0 from code does not load a passage.
    ChooseSearchPassageToDisplay();
    ui->LblResults->setText(
        QString::number(ItemsFound) + (ItemsFound == 1 ? QStringLiteral(" match") : QStringLiteral(" matches")));
    ui->LblResults->adjustSize();
    ui->LblResults->show();
    ui->CmbHeading->setFocus();
}

// Brings back the full list with passage 1.
void TForm8::ResetSearch()
{
    // Without this the headings would be added to the results, and CmbHeadingChange, which
    // compares the count with ItemsTotal, would take the mixture for search results.
    ui->CmbHeading->clear();
    FillComboAllPassages();
    ui->RedLong->clear();
    if (Form9)
        Form9->ui->RedLongTranslation->clear();
    LoadPassage(1);
    RemoveLastEmptyLine();
    ui->CmbHeading->setCurrentIndex(0);
    ui->BtnSearch->setText(QStringLiteral("Search"));
    ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
    // Runs EdtSearchChange if there was text, which repeats some of the settings here without harm
    // to the order.
    ui->EdtSearch->clear();
    ui->LblResults->hide();
    ui->ChkTrans->setEnabled(true);
    ui->ChkTrans->setChecked(false);
    ui->CmbHeading->setFocus();
}

// An edit makes the next press a new search instead of a clear. The headings found before stay in
// the list until then.
void TForm8::EdtSearchChange()
{
    ui->BtnSearch->setText(QStringLiteral("Search"));
    ui->LblResults->hide();
    ControlColours::setBackground(ui->EdtSearch, Colours::clWindow);
    ui->ChkTrans->setEnabled(true);
}

// Makes the origin look like a link in passage mode, where a click opens the translation.
void TForm8::LblOriginMouseEnter()
{
    if (!PassageMode())
        return;
    ui->LblOrigin->setCursor(Qt::PointingHandCursor);
    ControlColours::setText(ui->LblOrigin, Colours::clBlue);
}

// Has no mode check, so the plain look comes back even if the mode changed while the pointer was
// on the label.
void TForm8::LblOriginMouseLeave()
{
    ui->LblOrigin->unsetCursor();
    ControlColours::setText(ui->LblOrigin, Colours::clNavy);
}

// Opens the translation of the current passage. LoadPassage has already put the text in Form9, so
// just the title and the showing are left to do.
void TForm8::LblOriginClick()
{
    if (!PassageMode() || !Form9)
        return;
    if (Form1)
        Form1->CentreOnMainWindow(Form9);
    Form9->setWindowTitle(ui->LblOrigin->text());
    Form9->show();
    Form9->raise();
    Form9->activateWindow();
}
