// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quotations window in passage mode: the heading list, loading passages, the search and
// its states, the translation link and the translation window.
#include "app/Controls.h"
#include "collections/PassagesData.h"
#include "collections/TForm8.h"
#include "collections/TForm9.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm8.h"
#include "ui_TForm9.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QLocale>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <QTimer>

using TestSupport::Program;

namespace {
// Form8 is looked up on every call and never stored, because init() starts a fresh program before
// each test function and each data row. Do not call this before init() has started one.
Ui::TForm8& ui()
{
    return *Form8->ui;
}

// The box belongs to Form9, not Form8. Loading a passage fills it even while Form9 is hidden, so
// the tests can read it at any time.
QTextEdit* translationBox()
{
    return Form9->ui->RedLongTranslation;
}

// Passages are numbered from 1 and the table from 0, so passage(17) is Entries[16]. The number is
// not range checked; it must lie between 1 and Passages::EntryCount.
const Passages::Passage& passage(int number)
{
    return Passages::Entries[number - 1];
}

QString heading(int number)
{
    return QString::fromUtf8(passage(number).heading);
}

// The origin is decoded as UTF-8 because it may hold en dashes, which Latin-1 cannot represent.
QString origin(int number)
{
    return QString::fromUtf8(passage(number).origin);
}

// Gives the table text the form that toPlainText() returns, where lines are separated by a single
// line feed. Without the replacement every text of several lines would differ from the box. The
// Greek is read as Latin-1 and the translations as UTF-8, so the flag has to match the field.
QString asLines(const char* text, bool utf8)
{
    return (utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text))
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Reads the headings in list order, so that comparing with headings() checks the count, the order
// and the wording in one step.
QStringList listed()
{
    QStringList headings;
    for (int i = 0; i < ui().CmbHeading->count(); ++i)
        headings << ui().CmbHeading->itemText(i);
    return headings;
}

// Turns passage numbers into the headings expected in the list, in the order given. A duplicate
// number would give a duplicate heading.
QStringList headings(const QList<int>& numbers)
{
    QStringList result;
    for (int number : numbers)
        result << heading(number);
    return result;
}

QList<int> allNumbers()
{
    QList<int> numbers;
    for (int number = 1; number <= Passages::EntryCount; ++number)
        numbers << number;
    return numbers;
}

// As the user's pick in the heading list.
void choose(int index)
{
    // The index is a row of the list as it now stands, counted from 0. In the full list row 3 is
    // passage 4; in a found list it is the fourth match. A failed check returns from this helper
    // only, and the calling test runs on with the failure recorded.
    QVERIFY(index < ui().CmbHeading->count());
    ui().CmbHeading->setCurrentIndex(index);
    // Changing the index from code does not emit activated(), which Qt keeps for the user's own
    // choice, so the signal is sent by hand once the index is in place.
    emit ui().CmbHeading->activated(index);
}

// Passage `number` is on display: its Greek whole with no empty line after it, from its first
// line, its origin under it, and its translation in the translation window, open or not.
void verifyPassage(int number)
{
    QCOMPARE(Form8->Passage, number);
    QCOMPARE(ui().RedLong->toPlainText(), asLines(passage(number).greek, false));
    // The line factor is one more than the number of lines: a passage with factor 9 must fill 8
    // blocks. An empty line left at the end would add a block and fail here.
    QCOMPARE(ui().RedLong->document()->blockCount(), passage(number).lineFactor - 1);
    QCOMPARE(Form8->RemoveLastLineFactor, passage(number).lineFactor);
    QCOMPARE(ui().RedLong->verticalScrollBar()->value(), 0);
    // The helper returns the offending line, or an empty string if no word is split, so the same
    // call serves as the condition and as the failure message.
    QVERIFY2(TestSupport::lineSplittingAWord(ui().RedLong).isEmpty(), qPrintable(TestSupport::lineSplittingAWord(ui().RedLong)));
    QCOMPARE(ui().LblOrigin->text(), origin(number));
    QCOMPARE(translationBox()->toPlainText(), asLines(passage(number).translation, true));
    QCOMPARE(Form9->windowTitle(), origin(number));
}

// The background shows the state of the search: clWindow when idle or edited, clYellow when the
// text was refused or not found, clCream while a found list stands.
TColor searchColour()
{
    return ControlColours::background(ui().EdtSearch);
}

void typeSearch(const QString& text)
{
    ui().EdtSearch->setFocus();
    // With the old text selected, the first key or the paste replaces it. This also holds when the
    // text starts with a character above Latin-1 and nothing is typed at all.
    ui().EdtSearch->selectAll();
    // Key clicks carry Latin-1 only: a dash or a minus sign is entered as a paste would.
    const int typed = static_cast<int>(std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })
        - text.begin());
    // The text is split at the first character above U+00FF, and all from there on is inserted.
    // "Clouds 1–20" is typed as "Clouds 1" and completed with "–20"; a text of Latin-1 only is
    // typed whole and nothing is inserted.
    QTest::keyClicks(ui().EdtSearch, text.left(typed));
    if (typed < text.size())
        ui().EdtSearch->insert(text.mid(typed));
    QCOMPARE(ui().EdtSearch->text(), text);
}

// Full list, passage 1, idle search controls.
void verifyIdle()
{
    // The list is compared before passage 1 is checked, so a list still shortened by a search is
    // reported as such. Focus is not checked here; callers that care about it compare it
    // themselves.
    QCOMPARE(listed(), headings(allNumbers()));
    QCOMPARE(ui().CmbHeading->currentIndex(), 0);
    verifyPassage(1);
    QCOMPARE(ui().BtnSearch->text(), QStringLiteral("Search"));
    QCOMPARE(searchColour(), Colours::clWindow);
    QVERIFY(ui().EdtSearch->text().isEmpty());
    QVERIFY(ui().LblResults->isHidden());
    QVERIFY(ui().ChkTrans->isEnabled());
    QVERIFY(!ui().ChkTrans->isChecked());
}
} // namespace

// Each test begins in passage mode with passage 1 shown, as init() leaves it. A slot ending in
// _data supplies the rows for the slot of the same name, and init() and cleanup() run around every
// row, so no row sees the search or the selection of another.
class TestPassageMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enteringShowsPassageOne();
    void choosingAHeadingLoadsItsPassage_data();
    void choosingAHeadingLoadsItsPassage();
    void search_data();
    void search();
    void editingAfterFindingKeepsTheFoundList();
    void choosingAHeadingTurnsAYellowBoxWhite();
    void reset_data();
    void reset();
    void escOnAnEmptyYellowBoxThenCloses();
    void nextEntryRestoresTheFullList();
    void originIsALinkOnlyInPassageMode();
    void translationWindowFollowsTheLastPassage();
    void searchIgnoresATurkishLocale_data();
    void searchIgnoresATurkishLocale();
    void headingListShowsThirteenRows();
    void translationFontStaysWithinItsLimits();

private:
    // Owns the running program from init() to cleanup(). The global forms may be used only while
    // it is held.
    std::unique_ptr<Program> m_program;
};

// Reaches passage mode as a user would: the main window, then the quotations window, then a click
// on Image1, which switches between the two modes. If a check fails here, Qt Test does not run the
// test function.
void TestPassageMode::init()
{
    m_program = TestSupport::startShown("*A\r\nx*y\r\nz*w\r\n");
    QVERIFY(m_program);
    QTest::mouseClick(Form1->ui->BtnQuotes, Qt::LeftButton);
    // The window must be active before the tests go on, since QApplication::focusWidget() reports
    // a widget only for the active window.
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    QTest::mouseClick(ui().Image1, Qt::LeftButton);
}

void TestPassageMode::cleanup()
{
    m_program.reset();
}

void TestPassageMode::enteringShowsPassageOne()
{
    QCOMPARE(Form8->windowTitle(), QStringLiteral("Passages"));
    // The list type is spelled out because the controls are of different classes, and a bare
    // braced list could not deduce a common pointer type.
    for (QWidget* control : std::initializer_list<QWidget*>{ ui().CmbHeading, ui().RedLong, ui().BtnSearch,
             ui().EdtSearch, ui().ChkTrans, ui().ImgCol, ui().LblOrigin })
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    for (QWidget* control :
        std::initializer_list<QWidget*>{ ui().MemQuote, ui().MemTrans, ui().BtnNext, ui().BtnBack, ui().LblResults })
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    QVERIFY(!Form8->Timer1->isActive());
    QCOMPARE(Form8->ItemsTotal, Passages::EntryCount);
    verifyIdle();
    QCOMPARE(QApplication::focusWidget(), ui().CmbHeading);
    QCOMPARE(ui().RedLong->font().family(), QStringLiteral("SPIonic"));
    QCOMPARE(ui().ChkTrans->toolTip(), QStringLiteral("Include translations"));
    // The translation window is not opened by loading.
    QVERIFY(Form9->isHidden());
}

void TestPassageMode::choosingAHeadingLoadsItsPassage_data()
{
    QTest::addColumn<int>("number");
    // Each row is named after the passage's origin, so a failure names the passage and not just a
    // number.
    for (int number = 1; number <= Passages::EntryCount; ++number)
        QTest::newRow(passage(number).origin) << number;
}

void TestPassageMode::choosingAHeadingLoadsItsPassage()
{
    QFETCH(int, number);
    // Passage 1 is already on display at the start, so a pick that did nothing could pass. Passage
    // 1 is therefore reached from row 1, and every other passage from row 0.
    choose(number == 1 ? 1 : 0); // from another passage
    choose(number - 1);
    verifyPassage(number);
    QCOMPARE(QApplication::focusWidget(), ui().CmbHeading);
}

void TestPassageMode::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withTranslations");
    QTest::addColumn<QString>("how"); // "click", "enter in box" or "enter on check box"
    QTest::addColumn<QList<int>>("found"); // empty: nothing found or the text refused

    // This row and "two characters are enough" fix the shortest accepted text: one character is
    // refused, two are searched.
    QTest::newRow("one character refused") << "a" << false << "click" << QList<int>{};
    QTest::newRow("one match") << "Iliad" << false << "enter in box" << QList<int>{ 17 };
    QTest::newRow("case ignored") << "mEdEa" << false << "click" << QList<int>{ 10, 12, 13, 15 };
    QTest::newRow("two characters are enough") << "XI" << false << "click" << QList<int>{ 6 };
    QTest::newRow("no match") << "zq" << true << "enter on check box" << QList<int>{};
    // The same word is searched twice. Unticked it finds nothing, ticked it finds passage 10, so
    // the match can come only from the translation.
    QTest::newRow("translation only, unticked") << "clashing" << false << "click" << QList<int>{};
    QTest::newRow("translation only, ticked") << "clashing" << true << "enter on check box" << QList<int>{ 10 };
    // These 14 passages match without translations. The next row ticks the box and expects all 21,
    // so the other seven match through their translations alone.
    QTest::newRow("headings and origins")
        << "the" << false << "click" << QList<int>{ 2, 3, 5, 6, 9, 10, 11, 14, 16, 17, 18, 19, 20, 21 };
    QTest::newRow("all passages") << "the" << true << "enter in box" << allNumbers();
    // The box is ticked so that translations are searched too. The text is written the way the
    // Greek is keyed, and it must still match nothing.
    QTest::newRow("Greek never searched") << "a)po" << true << "click" << QList<int>{};
    // Origins write line ranges with en dashes and with hyphens; a minus sign is typed too.
    QTest::newRow("hyphen finds an en dash") << "Medea 1-8" << false << "click" << QList<int>{ 10 };
    QTest::newRow("en dash finds a hyphen") << "Clouds 1–20" << false << "click" << QList<int>{ 1 };
    QTest::newRow("minus sign finds an en dash") << "Iliad 1, 1−7" << false << "click" << QList<int>{ 17 };
}

void TestPassageMode::search()
{
    QFETCH(QString, text);
    QFETCH(bool, withTranslations);
    QFETCH(QString, how);
    QFETCH(QList<int>, found);

    // Row 3 is passage 4, which the failure branch below expects to find untouched.
    choose(3); // a passage other than the first, to see what a failed search leaves
    typeSearch(text);
    ui().ChkTrans->setChecked(withTranslations);
    if (how == QLatin1String("click")) {
        QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    } else if (how == QLatin1String("enter in box")) {
        QTest::keyClick(ui().EdtSearch, Qt::Key_Return);
    } else {
        ui().ChkTrans->setFocus();
        QTest::keyClick(ui().ChkTrans, Qt::Key_Enter);
    }

    // An empty list stands for two cases, a refused text and a text without matches. Both must end
    // alike: yellow box, focus back in it, and the full list and the passage left as they were.
    if (found.isEmpty()) {
        QCOMPARE(searchColour(), Colours::clYellow);
        QCOMPARE(QApplication::focusWidget(), ui().EdtSearch);
        QCOMPARE(listed(), headings(allNumbers()));
        QCOMPARE(ui().CmbHeading->currentIndex(), 3);
        verifyPassage(4);
        QCOMPARE(ui().BtnSearch->text(), QStringLiteral("Search"));
        QVERIFY(ui().LblResults->isHidden());
        QVERIFY(ui().ChkTrans->isEnabled());
        // Editing the text returns the box to white.
        QTest::keyClick(ui().EdtSearch, Qt::Key_Backspace);
        QCOMPARE(searchColour(), Colours::clWindow);
        return;
    }
    QCOMPARE(Form8->ItemsFound, found.size());
    QCOMPARE(searchColour(), Colours::clCream);
    QCOMPARE(ui().BtnSearch->text(), QStringLiteral("Clear"));
    QVERIFY(!ui().ChkTrans->isEnabled());
    QCOMPARE(listed(), headings(found));
    QCOMPARE(ui().CmbHeading->currentIndex(), 0);
    // The first match is loaded by the search itself, without a pick in the list.
    verifyPassage(found.first());
    QVERIFY(ui().LblResults->isVisible());
    QCOMPARE(ui().LblResults->text(),
        QString::number(found.size()) + (found.size() == 1 ? QStringLiteral(" match") : QStringLiteral(" matches")));
    QCOMPARE(QApplication::focusWidget(), ui().CmbHeading);
    // Picks the last row of the shortened list. For "mEdEa" that is row 3, which must load passage
    // 15; taking the row for a place in the full table would give passage 4.
    if (found.size() > 1) {
        choose(found.size() - 1);
        verifyPassage(found.last());
    }
}

void TestPassageMode::editingAfterFindingKeepsTheFoundList()
{
    typeSearch(QStringLiteral("medea"));
    QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    QCOMPARE(listed(), headings({ 10, 12, 13, 15 }));

    // A single edit ends the found state: the button, the colour, the count and the check box
    // return to idle. The shortened list stays, so that the user can still walk through the
    // matches.
    QTest::keyClick(ui().EdtSearch, Qt::Key_X);
    QCOMPARE(ui().BtnSearch->text(), QStringLiteral("Search"));
    QVERIFY(ui().LblResults->isHidden());
    QCOMPARE(searchColour(), Colours::clWindow);
    QVERIFY(ui().ChkTrans->isEnabled());
    QCOMPARE(listed(), headings({ 10, 12, 13, 15 }));
    // Row 2 of the kept list is still passage 13, so the link from rows to passages must survive
    // the edit along with the headings.
    choose(2);
    verifyPassage(13);
    choose(0);
    verifyPassage(10);

    // A new search replaces the found list, from the full table.
    typeSearch(QStringLiteral("Antigone"));
    QTest::keyClick(ui().EdtSearch, Qt::Key_Return);
    // Neither passage was in the list for "medea", so a search limited to the headings on show
    // would find nothing here.
    QCOMPARE(listed(), headings({ 3, 21 }));
    QCOMPARE(ui().LblResults->text(), QStringLiteral("2 matches"));
}

void TestPassageMode::choosingAHeadingTurnsAYellowBoxWhite()
{
    // One character is refused, which is the quickest way to a yellow box.
    typeSearch(QStringLiteral("x"));
    QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    QCOMPARE(searchColour(), Colours::clYellow);
    choose(5);
    QCOMPARE(searchColour(), Colours::clWindow);
    verifyPassage(6);
}

void TestPassageMode::reset_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Clear") << false;
    QTest::newRow("Esc") << true;
}

void TestPassageMode::reset()
{
    QFETCH(bool, byEsc);
    typeSearch(QStringLiteral("sophocles"));
    QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    QCOMPARE(listed(), headings({ 3, 11, 21 }));
    choose(1);
    verifyPassage(11);

    // Both ways must lead to the same idle state. While a found list stands, the search button
    // reads "Clear", and Esc resets the search and leaves the window open.
    if (byEsc)
        QTest::keyClick(ui().CmbHeading, Qt::Key_Escape);
    else
        QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    QVERIFY(Form8->isVisible());
    verifyIdle();
    QCOMPARE(QApplication::focusWidget(), ui().CmbHeading);

    // Esc with an empty box closes the window, in quotation mode for the next opening.
    QTest::keyClick(ui().CmbHeading, Qt::Key_Escape);
    QVERIFY(Form8->isHidden());
    QVERIFY(ui().RedLong->isHidden());
    // isVisible() would be false for every control of a closed window. isVisibleTo() asks whether
    // the box would show if Form8 were shown, and that is what the next opening depends on.
    QVERIFY(ui().MemQuote->isVisibleTo(Form8));
    QCOMPARE(Form8->windowTitle(), QStringLiteral("Quotations and sayings"));
}

void TestPassageMode::escOnAnEmptyYellowBoxThenCloses()
{
    ui().EdtSearch->setFocus();
    QTest::keyClick(ui().EdtSearch, Qt::Key_Return); // an empty search is refused
    QCOMPARE(searchColour(), Colours::clYellow);
    // The box is empty, but its yellow colour still counts as something to reset. The first Esc
    // only clears it, and the second one closes the window.
    QTest::keyClick(ui().EdtSearch, Qt::Key_Escape);
    QVERIFY(Form8->isVisible());
    QCOMPARE(searchColour(), Colours::clWindow);
    QCOMPARE(QApplication::focusWidget(), ui().CmbHeading);
    QTest::keyClick(ui().CmbHeading, Qt::Key_Escape);
    QVERIFY(Form8->isHidden());
}

void TestPassageMode::nextEntryRestoresTheFullList()
{
    typeSearch(QStringLiteral("euripides"));
    // Ticked so that the return must also untick it; verifyIdle() checks that along with the list
    // and the passage.
    ui().ChkTrans->setChecked(true);
    QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    QCOMPARE(listed(), headings({ 4, 9, 10, 12, 13, 15 }));
    QTest::mouseClick(ui().Image1, Qt::LeftButton); // to the quotations
    QVERIFY(ui().EdtSearch->text().isEmpty());
    QTest::mouseClick(ui().Image1, Qt::LeftButton); // and back
    verifyIdle();
}

void TestPassageMode::originIsALinkOnlyInPassageMode()
{
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // The events are sent straight to the label, so the result does not depend on where the real
    // pointer is. sendEvent() does not take ownership, so the same event on the stack can be sent
    // again below.
    QApplication::sendEvent(ui().LblOrigin, &enter);
    QCOMPARE(ControlColours::text(ui().LblOrigin), Colours::clBlue);
    QCOMPARE(ui().LblOrigin->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui().LblOrigin->toolTip(), QStringLiteral("Translation"));
    QApplication::sendEvent(ui().LblOrigin, &leave);
    QCOMPARE(ControlColours::text(ui().LblOrigin), Colours::clNavy);
    QCOMPARE(ui().LblOrigin->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(ui().Image1, Qt::LeftButton); // quotation mode
    QApplication::sendEvent(ui().LblOrigin, &enter);
    QCOMPARE(ControlColours::text(ui().LblOrigin), Colours::clNavy);
    QCOMPARE(ui().LblOrigin->cursor().shape(), Qt::ArrowCursor);
    QHelpEvent hint(QEvent::ToolTip, QPoint(2, 2), ui().LblOrigin->mapToGlobal(QPoint(2, 2)));
    QVERIFY(QApplication::sendEvent(ui().LblOrigin, &hint)); // taken: no hint shows
    QTest::mouseClick(ui().LblOrigin, Qt::LeftButton);
    // Gives a window opened by mistake time to appear; without the wait, the check that it stays
    // hidden could pass too early.
    QTest::qWait(50);
    QVERIFY(Form9->isHidden());
}

void TestPassageMode::translationWindowFollowsTheLastPassage()
{
    // Row 16 of the full list is passage 17, the number compared below.
    choose(16);
    QTest::mouseClick(ui().LblOrigin, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form9));
    QCOMPARE(Form9->windowTitle(), origin(17));
    QCOMPARE(translationBox()->toPlainText(), asLines(passage(17).translation, true));
    QCOMPARE(QApplication::focusWidget(), translationBox());
    // The translation window is centred on the main window, not on the quotations window that
    // opens it. One pixel is allowed for rounding when a width or height is halved.
    QVERIFY(qAbs(Form9->frameGeometry().center().x() - Form1->frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(Form9->frameGeometry().center().y() - Form1->frameGeometry().center().y()) <= 1);
    QCOMPARE(Form9->size(), QSize(476, 176));
    QVERIFY(Form9->minimumSize() != Form9->maximumSize()); // the user may size it

    // Open: it follows the heading list, and a search that shows another passage.
    choose(5);
    QVERIFY(Form9->isVisible());
    verifyPassage(6);
    typeSearch(QStringLiteral("Herodotus"));
    QTest::keyClick(ui().EdtSearch, Qt::Key_Return);
    verifyPassage(8);

    // Closed by Esc: it still follows, and shows the last passage when opened again.
    QTest::keyClick(translationBox(), Qt::Key_Escape);
    QVERIFY(Form9->isHidden());
    QVERIFY(Form8->isVisible());
    // "Herodotus" is still the standing search, so this click clears it. The checks that follow
    // read the hidden translation window, which must be filled on every load and not only when it
    // opens.
    QTest::mouseClick(ui().BtnSearch, Qt::LeftButton); // "Clear": back to passage 1
    verifyPassage(1);
    choose(20);
    verifyPassage(21);

    // It stays open when the quotations window closes.
    QTest::mouseClick(ui().LblOrigin, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form9));
    Form8->close();
    QVERIFY(Form9->isVisible());
    // Closing Form8 puts it back in quotation mode, but the open translation window must keep the
    // last passage.
    QCOMPARE(Form9->windowTitle(), origin(21));
}

void TestPassageMode::searchIgnoresATurkishLocale_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lower case") << "iliad";
    QTest::newRow("upper case") << "ILIAD";
}

void TestPassageMode::searchIgnoresATurkishLocale()
{
    // Turkish pairs i with a dotted capital and I with a dotless small letter; the headings and
    // origins are English all the same.
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    typeSearch(text);
    QTest::mouseClick(ui().BtnSearch, Qt::LeftButton);
    // The locale is set back before the comparison, because a failed QCOMPARE returns at once and
    // would leave the Turkish default to the tests that follow.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(listed(), headings({ 17 }));
}

void TestPassageMode::headingListShowsThirteenRows()
{
    ui().CmbHeading->showPopup();
    QAbstractItemView* view = ui().CmbHeading->view();
    // The popup may not be on screen as soon as showPopup() returns, and its geometry is of use
    // only once it is.
    QTRY_VERIFY(view->isVisible());
    const int row = view->visualRect(view->model()->index(0, 0)).height();
    QVERIFY(row > 0);
    // The height of the first row stands for all rows. The division drops a remainder, so a strip
    // lower than one row does not count: 265 pixels with rows of 20 give 13. The check above keeps
    // the divisor from being zero.
    QCOMPARE(view->viewport()->height() / row, 13);
    QVERIFY(view->verticalScrollBar()->maximum() > 0); // the other eight are a scroll away
    ui().CmbHeading->hidePopup();
}

void TestPassageMode::translationFontStaysWithinItsLimits()
{
    QTest::mouseClick(ui().LblOrigin, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form9));
    QCOMPARE(translationBox()->font().pointSize(), 12);
    QTest::keyClick(translationBox(), Qt::Key_Up);
    QCOMPARE(translationBox()->font().pointSize(), 12); // without Ctrl, only the text moves
    // From 12 the sixth press reaches 18, and the two presses after it must change nothing.
    for (int expected : { 13, 14, 15, 16, 17, 18, 18, 18 }) {
        QTest::keyClick(translationBox(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(translationBox()->font().pointSize(), expected);
    }
    // From 18 the tenth press reaches 8, and one more must stay there. The test ends this loop at
    // the lower limit on purpose, since the reopening and the wheel part below start from 8.
    for (int expected : { 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 8 }) {
        QTest::keyClick(translationBox(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(translationBox()->font().pointSize(), expected);
    }
    // The size stays for the rest of the run.
    QTest::keyClick(translationBox(), Qt::Key_Escape);
    QTest::mouseClick(ui().LblOrigin, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form9));
    QCOMPARE(translationBox()->font().pointSize(), 8);

    // Ctrl with the mouse wheel keeps the same limits.
    const auto wheel = [](int delta) {
        QWidget* viewport = translationBox()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
        return translationBox()->document()->defaultFont().pointSizeF();
    };
    QCOMPARE(wheel(120), 9.0);
    // Twenty notches are more than the nine points left from 9 to 18. The size is checked after
    // each notch, so a step past the limit is seen even if a later one corrects it.
    for (int i = 0; i < 20; ++i)
        QVERIFY(wheel(120) <= 18.0);
    QCOMPARE(translationBox()->document()->defaultFont().pointSizeF(), 18.0);
    for (int i = 0; i < 20; ++i)
        QVERIFY(wheel(-120) >= 8.0);
    // The wheel steps were read from the document's default font. This checks that the box's own
    // font, which the keys were measured by, ends at the same size.
    QCOMPARE(translationBox()->font().pointSize(), 8);
}

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included after
// it or at least after the class, because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code that way.
QTEST_MAIN(TestPassageMode)
#include "tst_passagemode.moc"
