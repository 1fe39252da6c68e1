// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quotations window in quotation mode: the no-repeat cycle, ">>" and "<<", the origin
// reveal, the three openers, closing, and the background colour.
#include "app/Controls.h"
#include "app/Platform.h"
#include "app/Windows.h"
#include "collections/QuotationsData.h"
#include "collections/TForm8.h"
#include "data/Random.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm8.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QHelpEvent>
#include <QToolTip>

#include <set>

using TestSupport::Program;

namespace {
// Form8 is read afresh at each call, so the helper still works after the colour test has destroyed
// the windows and created them again. A reference kept from before that point would dangle.
Ui::TForm8& ui()
{
    return *Form8->ui;
}

// Entry numbers run from 1 and the table from 0, hence number - 1: entry 1 is Entries[0]. The CR
// LF breaks become plain line feeds because toPlainText() separates its blocks with a line feed.
QString greek(int number)
{
    return QString::fromLatin1(Quotations::Entries[number - 1].greek)
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString translation(int number)
{
    return QString::fromUtf8(Quotations::Entries[number - 1].translation);
}

QString origin(int number)
{
    return QString::fromUtf8(Quotations::Entries[number - 1].origin);
}

// Counts in the raw table text, not in greek(), where the CR LF pairs are already gone. Two pairs
// give 2 + 1 = 3 lines; a text without a pair is one line.
int lineCount(int number)
{
    return QString::fromLatin1(Quotations::Entries[number - 1].greek).count(QLatin1String("\r\n")) + 1;
}

// The quotation on display is entry `number`, whole, with no empty line after it.
void verifyShowing(int number)
{
    // A failed check here leaves this helper and not the test that called it. A caller that
    // repeats the check in a loop has to ask currentTestFailed() itself.
    QCOMPARE(ui().MemQuote->toPlainText(), greek(number));
    QCOMPARE(ui().MemTrans->toPlainText(), translation(number));
    QCOMPARE(Form8->QuoteOrigin, origin(number));
    // Greek lines break between words only.
    QVERIFY2(TestSupport::lineSplittingAWord(ui().MemQuote).isEmpty(), qPrintable(TestSupport::lineSplittingAWord(ui().MemQuote)));
}

// Activation goes through the window system and may come later than the call, so the helper waits
// for it. Without the wait the next step could run while the other window is still active.
void activate(QWidget* window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// From here on the reveal moves only when the test ticks it.
void holdRevealTimer()
{
    // The interval is stretched and the timer left running, so the tests can still read isActive()
    // to learn whether a reveal is under way. 24 hours are 86,400,000 ms, which fits an int.
    Form8->Timer1->setInterval(24 * 60 * 60 * 1000);
}

void clickNext()
{
    // A click on a disabled button does nothing, so the failure is reported here and not later as
    // a puzzling wrong quotation.
    QVERIFY(ui().BtnNext->isVisible() && ui().BtnNext->isEnabled());
    QTest::mouseClick(ui().BtnNext, Qt::LeftButton);
}

void clickBack()
{
    QVERIFY(ui().BtnBack->isVisible() && ui().BtnBack->isEnabled());
    QTest::mouseClick(ui().BtnBack, Qt::LeftButton);
}

// Checks both halves of quotation mode: the passage controls are out of sight and the quotation's
// own boxes and buttons are in sight. isVisible() is also false for a child of a hidden window, so
// the result is true only while Form8 is shown.
bool passageControlsHidden()
{
    for (QWidget* control : std::initializer_list<QWidget*>{ ui().RedLong, ui().CmbHeading, ui().BtnSearch,
             ui().EdtSearch, ui().ChkTrans, ui().LblResults, ui().ImgCol }) {
        if (control->isVisible())
            return false;
    }
    return ui().MemQuote->isVisible() && ui().MemTrans->isVisible() && ui().BtnNext->isVisible()
        && ui().BtnBack->isVisible();
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row, so no test
// sees the cycle, mode or colour that another one left. Most tests call open() first and then
// holdRevealTimer(), after which the origin changes only by direct calls of Timer1Timer().
class TestQuotations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableHoldsDistinctQuotationsOfOneToThreeLines();
    void openingShowsAFreshQuotationWithBackDisabled();
    void cycleShowsEveryQuotationOnceThenStartsAgain();
    void backReturnsToTheQuotationShownJustBefore();
    void revealPausesThenShowsOneCharacterPerTick();
    void quotationOfSeveralLines_data();
    void quotationOfSeveralLines();
    void returningToTheWindowKeepsTheQuotation();
    void openers_data();
    void openers();
    void openersInPassageModeKeepItsControls_data();
    void openersInPassageModeKeepItsControls();
    void originHintOnlyInPassageMode();
    void ctrlQDoesNothingWhileTheSourcesFileHasAProblem();
    void escClosesAndTheNextOpeningIsInQuotationMode();
    void pictureHintNamesTheOtherCollection();
    void enterOnNextActsAsAClick();
    void colourSurvivesTheMainWindowAndTheNextStart();

private:
    // Opens the window by a real click on the main window's button and returns once Form8 is
    // active, as the focus and key checks need. The reveal timer is still running at its normal
    // pace afterwards.
    void open();
    std::unique_ptr<Program> m_program;
};

void TestQuotations::init()
{
    // When the check below fails, Qt Test skips the test function, so the tests can use Form1 and
    // Form8 without testing them for null.
    m_program = TestSupport::startShown("*A\r\nx*y\r\nz*w\r\n");
    QVERIFY(m_program);
}

void TestQuotations::cleanup()
{
    // The old program must go before init() makes the next one: the assignment there builds the
    // new program first and would drop the old one only afterwards, leaving both alive for a
    // while.
    m_program.reset();
}

void TestQuotations::open()
{
    QTest::mouseClick(Form1->ui->BtnQuotes, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form8));
}

void TestQuotations::tableHoldsDistinctQuotationsOfOneToThreeLines()
{
    std::set<QString> texts;
    // Indexed by the number of lines, 1 to 3; element 0 stays unused.
    int byLines[4] = {};
    for (int number = 1; number <= Quotations::EntryCount; ++number) {
        const QString text = QString::fromLatin1(Quotations::Entries[number - 1].greek);
        // A line feed without a carriage return before it would escape lineCount(), which counts
        // CR LF pairs, and the entry would pass as shorter than it is.
        QVERIFY2(!text.isEmpty() && !text.endsWith('\n') && !text.contains(QRegularExpression("[^\\r]\\n")),
            qPrintable(QString::number(number)));
        // This must come before the count below: it leaves the test on a fourth line, which would
        // otherwise index past the end of byLines.
        QVERIFY2(lineCount(number) <= 3, qPrintable(QString::number(number)));
        ++byLines[lineCount(number)];
        texts.insert(text);
        // A line feed here would give the translation box a second block, while
        // quotationOfSeveralLines() expects exactly one.
        QVERIFY(!translation(number).isEmpty() && !translation(number).contains('\n'));
        QVERIFY(!origin(number).isEmpty() && !origin(number).contains('\n'));
    }
    // A set drops duplicates, so a size equal to the number of entries proves that no Greek text
    // occurs twice.
    QCOMPARE(int(texts.size()), Quotations::EntryCount);
    // The window must be tried on quotations of two and of three lines.
    QVERIFY(byLines[2] > 0 && byLines[3] > 0);
}

void TestQuotations::openingShowsAFreshQuotationWithBackDisabled()
{
    open();
    QCOMPARE(Form8->windowTitle(), QStringLiteral("Quotations and sayings"));
    QVERIFY(passageControlsHidden());
    // Opening the window draws the first quotation itself, so the count of the cycle starts at 1
    // and not at 0.
    QCOMPARE(Form8->RandomQuotesTillNow(), 1);
    QVERIFY(Form8->RandomQuote >= 1 && Form8->RandomQuote <= Quotations::EntryCount);
    verifyShowing(Form8->RandomQuote);
    QVERIFY(!ui().BtnBack->isEnabled());
    QVERIFY(Form8->PrevQuote.isEmpty());
    // This test leaves the timer at its real pace. With seven silent ticks and then one character
    // per tick, an origin of 40 characters takes 47 ticks of 30 ms, about 1.4 seconds, well within
    // the five seconds that QTRY_COMPARE waits by default.
    QCOMPARE(Form8->Timer1->interval(), 30);
    QTRY_COMPARE(ui().LblOrigin->text(), origin(Form8->RandomQuote)); // revealed by the running timer
    QVERIFY(!Form8->Timer1->isActive());
    QCOMPARE(QApplication::focusWidget(), ui().BtnNext);
    QCOMPARE(ui().MemQuote->font().family(), QStringLiteral("SPIonic"));
}

void TestQuotations::cycleShowsEveryQuotationOnceThenStartsAgain()
{
    open();
    holdRevealTimer();
    // The opening quotation belongs to the cycle, so the loop below presses ">>" one time fewer
    // than there are entries.
    std::set<int> shown{ Form8->RandomQuote };
    verifyShowing(Form8->RandomQuote);
    for (int press = 1; press < Quotations::EntryCount; ++press) {
        clickNext();
        verifyShowing(Form8->RandomQuote);
        // verifyShowing() returns here even after a failure. Without this test one fault could be
        // reported again at each remaining press.
        if (QTest::currentTestFailed())
            return;
        shown.insert(Form8->RandomQuote);
    }
    // The set would be smaller than the table if a quotation had come twice, since the number of
    // draws equals the number of entries.
    QCOMPARE(int(shown.size()), Quotations::EntryCount);
    QCOMPARE(Form8->RandomQuotesTillNow(), 0); // the cycle is complete and emptied

    // The first ">>" of the new cycle still keeps the last quotation of the old one for "<<".
    const int last = Form8->RandomQuote;
    clickNext();
    QCOMPARE(Form8->RandomQuotesTillNow(), 1);
    verifyShowing(Form8->RandomQuote);
    clickBack();
    verifyShowing(last);
}

void TestQuotations::backReturnsToTheQuotationShownJustBefore()
{
    open();
    holdRevealTimer();
    const int first = Form8->RandomQuote;
    clickNext();
    const int second = Form8->RandomQuote;
    // Holds whatever the random numbers are, because a quotation is not drawn twice within a
    // cycle.
    QVERIFY(first != second);
    QVERIFY(ui().BtnBack->isEnabled());
    // ">>" before the origin has been revealed: "<<" brings back the whole origin, from its start.
    Form8->Timer1Timer();
    // One tick falls within the pause before the first character, so the label is still empty when
    // "<<" is pressed.
    QVERIFY(ui().LblOrigin->text().isEmpty());
    clickBack();
    verifyShowing(first);
    QVERIFY(!ui().BtnBack->isEnabled());
    QCOMPARE(QApplication::focusWidget(), ui().BtnNext);
    QVERIFY(Form8->Timer1->isActive());
    // The tick above had already begun the pause of the second quotation. Both counters must be
    // back at 0, or the first quotation's origin would appear too early or without its beginning.
    QCOMPARE(Form8->PauseInterval, 0);
    QCOMPARE(Form8->QuoteOriginIndex, 0);
    QCOMPARE(Form8->RandomQuotesTillNow(), 2); // going back draws nothing

    // The quotation that "<<" brought back becomes the previous one.
    clickNext();
    // The order shown is first, second, first, third, first, a fourth, first. Each "<<" goes back
    // one step to what was on display before the last ">>", so second does not return.
    const int third = Form8->RandomQuote;
    clickBack();
    verifyShowing(first);
    clickNext();
    QVERIFY(Form8->RandomQuote != first && Form8->RandomQuote != second && Form8->RandomQuote != third);
    clickBack();
    verifyShowing(first);
}

void TestQuotations::revealPausesThenShowsOneCharacterPerTick()
{
    open();
    holdRevealTimer();
    clickNext();
    // Read after the press, since the number changes with it; the label is compared with growing
    // left parts of this text.
    const QString full = origin(Form8->RandomQuote);
    QVERIFY(ui().LblOrigin->text().isEmpty());
    // Seven ticks pass without a character and the eighth shows the first. An origin of 10
    // characters is therefore complete after 17 ticks.
    for (int tick = 1; tick <= 7; ++tick) {
        Form8->Timer1Timer();
        QVERIFY2(ui().LblOrigin->text().isEmpty(), qPrintable(QString::number(tick)));
    }
    // The focus is moved away on purpose, so that the check after the loop proves that the end of
    // the reveal gives it to ">>".
    ui().BtnBack->setFocus();
    for (int shown = 1; shown <= full.length(); ++shown) {
        // Checked before each tick, so the timer may stop only in the tick that shows the last
        // character, not earlier.
        QVERIFY(Form8->Timer1->isActive());
        Form8->Timer1Timer();
        QCOMPARE(ui().LblOrigin->text(), full.left(shown));
    }
    QVERIFY(!Form8->Timer1->isActive());
    QCOMPARE(QApplication::focusWidget(), ui().BtnNext);
    // The label grows with its text.
    QCOMPARE(ui().LblOrigin->width(), ui().LblOrigin->sizeHint().width());
}

void TestQuotations::quotationOfSeveralLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << 1;
    QTest::newRow("two lines") << 2;
    QTest::newRow("three lines") << 3;
}

void TestQuotations::quotationOfSeveralLines()
{
    QFETCH(int, lines);
    open();
    holdRevealTimer();
    // One cycle shows every quotation, so a quotation of this many lines comes up.
    for (int press = 0; press < Quotations::EntryCount && lineCount(Form8->RandomQuote) != lines; ++press)
        clickNext();
    // The loop also ends when the whole cycle has gone by, so this comparison is what tells a
    // found quotation from an exhausted search.
    QCOMPARE(lineCount(Form8->RandomQuote), lines);
    verifyShowing(Form8->RandomQuote);
    // A block is a paragraph of the text, so a line that the box wraps does not add to this
    // number; only the breaks stored in the table do.
    QCOMPARE(ui().MemQuote->document()->blockCount(), lines);
    QCOMPARE(ui().MemTrans->document()->blockCount(), 1);
    // The box must stand at its beginning after new text is set; a cursor left at the end could
    // scroll the first line out of sight.
    QCOMPARE(ui().MemQuote->textCursor().position(), 0);
    QCOMPARE(ui().MemQuote->verticalScrollBar()->value(), 0);
}

void TestQuotations::returningToTheWindowKeepsTheQuotation()
{
    open();
    holdRevealTimer();
    clickNext();
    clickNext();
    // The opening's quotation and two presses make three.
    QCOMPARE(Form8->RandomQuotesTillNow(), 3);
    QVERIFY(ui().BtnBack->isEnabled());
    const int shown = Form8->RandomQuote;
    const QString previous = Form8->PrevQuote;

    // A click on the main window and back: nothing is drawn, nothing reset.
    activate(Form1);
    activate(Form8);
    QCOMPARE(Form8->RandomQuotesTillNow(), 3);
    verifyShowing(shown);
    QVERIFY(ui().BtnBack->isEnabled());
    QCOMPARE(Form8->PrevQuote, previous);
    // PrevQuote holds the Greek text itself, which is why the box can be compared with it directly
    // once "<<" has been pressed.
    clickBack();
    QCOMPARE(ui().MemQuote->toPlainText(), previous);
}

void TestQuotations::openers_data()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("Quotes") << "Quotes";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
    QTest::newRow("start-up showing") << "start-up";
}

void TestQuotations::openers()
{
    QFETCH(QString, opener);
    // Used twice in the test, first with the window hidden and then with it open behind the main
    // window, so one row covers both situations for its opener.
    const auto openBy = [&] {
        if (opener == QLatin1String("Quotes")) {
            QTest::mouseClick(Form1->ui->BtnQuotes, Qt::LeftButton);
        } else if (opener == QLatin1String("Ctrl+Q")) {
            // The key goes to a control of the main window and not to the window itself, so the
            // shortcut is tried as it arrives when a button has the keyboard.
            QTest::keyClick(Form1->ui->Btn_next, Qt::Key_Q, Qt::ControlModifier);
        } else {
            // The main window's activation step, as when the user comes back to it.
            Form1->QuoteDisplay = QStringLiteral("QuoteAtStartupYes");
            Form1->FormActivate();
            // Put back at once, so the later activation of the main window in this test does not
            // run with the start-up setting on.
            Form1->QuoteDisplay = QStringLiteral("QuoteAtStartupNo");
        }
    };

    // Opening a hidden window, centred on the main window.
    Form1->move(Form1->pos() + QPoint(37, 23));
    openBy();
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    // Centres are whole pixels, so windows of odd and even size can differ by one although they
    // are centred as well as possible.
    QVERIFY(qAbs(Form8->frameGeometry().center().x() - Form1->frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(Form8->frameGeometry().center().y() - Form1->frameGeometry().center().y()) <= 1);
    QCOMPARE(Form8->RandomQuotesTillNow(), 1);
    verifyShowing(Form8->RandomQuote);

    holdRevealTimer();
    clickNext();
    // The count must stand at 2 before the second opening: a new cycle then shows as 1 and an
    // untouched window as 2.
    QCOMPARE(Form8->RandomQuotesTillNow(), 2);
    const int shown = Form8->RandomQuote;
    activate(Form1);
    QVERIFY(Form8->isVisible());
    openBy();
    if (opener == QLatin1String("start-up")) {
        // The start-up quotation comes once: the main window stays in front, the quotation stays.
        QTest::qWait(50);
        // The short wait above lets pending events run, so a window that wrongly came to the front
        // would have done so by now.
        QVERIFY(Form1->isActiveWindow());
        QCOMPARE(Form8->RandomQuotesTillNow(), 2);
        verifyShowing(shown);
        return;
    }
    // Opening it again while it is open behind the main window brings it to the front, activated,
    // with a new quotation.
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    QCOMPARE(Form8->RandomQuotesTillNow(), 1);
    QVERIFY(!ui().BtnBack->isEnabled());
}

void TestQuotations::openersInPassageModeKeepItsControls_data()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("Quotes") << "Quotes";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
}

void TestQuotations::openersInPassageModeKeepItsControls()
{
    QFETCH(QString, opener);
    open();
    // A click on the picture switches between the two modes; here it leaves quotation mode before
    // the window goes behind the main one.
    QTest::mouseClick(ui().Image1, Qt::LeftButton);
    QVERIFY(ui().RedLong->isVisible());
    activate(Form1);
    if (opener == QLatin1String("Quotes"))
        QTest::mouseClick(Form1->ui->BtnQuotes, Qt::LeftButton);
    else
        QTest::keyClick(Form1->ui->Btn_next, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    // The window stays in passage mode and shows that mode's controls, and no others.
    for (QWidget* shown : std::initializer_list<QWidget*>{
             ui().RedLong, ui().CmbHeading, ui().BtnSearch, ui().EdtSearch, ui().ChkTrans, ui().ImgCol })
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    for (QWidget* hidden :
        std::initializer_list<QWidget*>{ ui().MemQuote, ui().MemTrans, ui().BtnNext, ui().BtnBack })
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    // And the search works at once.
    ui().EdtSearch->setText(QStringLiteral("Medea"));
    QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    // The button's new text shows that the search was carried out and not merely that the click
    // arrived.
    QCOMPARE(ui().BtnSearch->text(), QStringLiteral("Clear"));
}

void TestQuotations::originHintOnlyInPassageMode()
{
    // The program-wide hint filter asks the window first: in quotation mode the origin is no
    // link, and its hint "Translation" does not show.
    open();
    holdRevealTimer();
    // Tooltips are shared by the whole application, so one left from an earlier step would spoil
    // the two checks below.
    QToolTip::hideText();
    const QPoint inside(2, 2);
    QHelpEvent quotationHint(QEvent::ToolTip, inside, ui().LblOrigin->mapToGlobal(inside));
    QApplication::sendEvent(ui().LblOrigin, &quotationHint);
    QVERIFY(!QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString());

    QTest::mouseClick(ui().Image1, Qt::LeftButton);
    // Built only after the switch of mode, because the event carries a global position and the
    // label may lie elsewhere in passage mode.
    QHelpEvent passageHint(QEvent::ToolTip, inside, ui().LblOrigin->mapToGlobal(inside));
    QApplication::sendEvent(ui().LblOrigin, &passageHint);
    QCOMPARE(QToolTip::text(), QStringLiteral("Translation"));
    QToolTip::hideText();
}

void TestQuotations::ctrlQDoesNothingWhileTheSourcesFileHasAProblem()
{
    Form1->FileProbFlag = true;
    QTest::keyClick(Form1, Qt::Key_Q, Qt::ControlModifier);
    // Nothing is expected to happen, so there is no event to wait for; the pause gives a wrongly
    // opened window time to appear.
    QTest::qWait(50);
    QVERIFY(Form8->isHidden());
    Form1->FileProbFlag = false;
    // The same key opens the window once the flag is cleared, which shows that the flag held it
    // back and not a key that went astray.
    QTest::keyClick(Form1, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(Form8));
}

void TestQuotations::escClosesAndTheNextOpeningIsInQuotationMode()
{
    open();
    QTest::mouseClick(ui().Image1, Qt::LeftButton);
    QVERIFY(ui().RedLong->isVisible());
    QTest::keyClick(ui().CmbHeading, Qt::Key_Escape);
    QVERIFY(Form8->isHidden());
    QVERIFY(Form1->QuoteRunOnceAtStartup);
    QVERIFY(!Form8->Timer1->isActive());

    activate(Form1);
    QTest::keyClick(Form1->ui->Btn_next, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    // Closing in passage mode does not carry that mode over, unlike the window that stays open in
    // openersInPassageModeKeepItsControls().
    QVERIFY(passageControlsHidden());
    QCOMPARE(Form8->windowTitle(), QStringLiteral("Quotations and sayings"));
    verifyShowing(Form8->RandomQuote);

    // In quotation mode Esc always closes.
    QTest::keyClick(ui().BtnNext, Qt::Key_Escape);
    QVERIFY(Form8->isHidden());
}

void TestQuotations::pictureHintNamesTheOtherCollection()
{
    open();
    // Sent by hand, so the result does not depend on where the real mouse pointer stands.
    // sendEvent() does not take ownership, so the same objects can be sent again.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui().Image1, &enter);
    QCOMPARE(ui().Image1->toolTip(), QStringLiteral("Passages"));
    QCOMPARE(ui().Image1->cursor().shape(), Qt::PointingHandCursor);
    QApplication::sendEvent(ui().Image1, &leave);
    QCOMPARE(ui().Image1->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(ui().Image1, Qt::LeftButton);
    QCOMPARE(Form8->windowTitle(), QStringLiteral("Passages"));
    QApplication::sendEvent(ui().Image1, &enter);
    QCOMPARE(ui().Image1->toolTip(), QStringLiteral("Quotations and sayings"));

    // Back to quotation mode with a new quotation, "<<" bringing back the one shown before.
    holdRevealTimer();
    // Passage mode leaves the number of the last quotation in place, and the return draws a new
    // one; "<<" must then lead to this number.
    const int before = Form8->RandomQuote;
    QTest::mouseClick(ui().Image1, Qt::LeftButton);
    QVERIFY(passageControlsHidden());
    QCOMPARE(Form8->windowTitle(), QStringLiteral("Quotations and sayings"));
    QVERIFY(Form8->Timer1->isActive());
    verifyShowing(Form8->RandomQuote);
    clickBack();
    verifyShowing(before);
}

void TestQuotations::enterOnNextActsAsAClick()
{
    open();
    holdRevealTimer();
    ui().BtnNext->setFocus();
    // Return and the keypad's Enter are different keys in Qt, so both are tried. The count goes
    // from 1 to 2 to 3, one draw for each key press.
    QTest::keyClick(ui().BtnNext, Qt::Key_Return);
    QCOMPARE(Form8->RandomQuotesTillNow(), 2);
    QTest::keyClick(ui().BtnNext, Qt::Key_Enter);
    QCOMPARE(Form8->RandomQuotesTillNow(), 3);
    verifyShowing(Form8->RandomQuote);
}

void TestQuotations::colourSurvivesTheMainWindowAndTheNextStart()
{
    open();
    QVERIFY(ui().ImgCol->isHidden());
    QTest::mouseClick(ui().Image1, Qt::LeftButton);
    QVERIFY(ui().ImgCol->isVisible());
    QCOMPARE(ui().ImgCol->toolTip(), QStringLiteral("Set background colour"));

    // An empty value makes the colour dialog answer as if it had been cancelled, so the background
    // must stay white. The answer has to be set before the click that asks for it.
    Platform::Testing::setNextColour(std::nullopt);
    QTest::mouseClick(ui().ImgCol, Qt::LeftButton);
    QCOMPARE(ControlColours::background(Form8), Colours::clWhite);

    const TColor chosen = Colours::rgb(230, 240, 200);
    Platform::Testing::setNextColour(Colours::toQColor(chosen));
    QTest::mouseClick(ui().ImgCol, Qt::LeftButton);
    QCOMPARE(Platform::Testing::colourTitles().last(), QStringLiteral("Set background colour"));
    for (QWidget* widget : std::initializer_list<QWidget*>{ Form8, ui().MemQuote, ui().MemTrans, ui().RedLong })
        QCOMPARE(ControlColours::background(widget), chosen);
    // The recorded colour alone would not prove what is painted: a text box fills its background
    // with the palette's Base colour.
    QCOMPARE(ui().RedLong->palette().color(QPalette::Base), Colours::toQColor(chosen));

    // A click on the main window recolours this one from the recorded colour.
    activate(Form1);
    QCOMPARE(Form1->Form8Colour, chosen);
    for (QWidget* widget : std::initializer_list<QWidget*>{ Form8, ui().MemQuote, ui().MemTrans, ui().RedLong })
        QCOMPARE(ControlColours::background(widget), chosen);

    // The order matters: the settings are written when the main window closes, so that must happen
    // before the windows are destroyed, and the new ones are created in the same folder to read
    // them. m_program has to stay alive throughout, since it supplies that folder.
    Form8->close();
    Form1->close(); // writes Settings.ini
    DestroyWindows();
    TestSupport::createWindowsIn(m_program->folder());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Checked before the quotations window is opened, so the colour comes from the stored settings
    // and not from that window.
    QCOMPARE(Form1->Form8Colour, chosen);
    QTest::mouseClick(Form1->ui->BtnQuotes, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    QCOMPARE(ControlColours::background(ui().MemQuote), chosen);
}

// Supplies a main() with a QApplication, which widgets need before they can be created.
QTEST_MAIN(TestQuotations)
#include "tst_quotations.moc"
