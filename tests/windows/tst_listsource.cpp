// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The List source window: opening from "List", the three layouts, font sizes, mirrored rows,
// row hints, hiding a column, the random order of its own, and closing.
#include "app/Controls.h"
#include "app/Hints.h"
#include "data/Random.h"
#include "data/TextLines.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm5.h"
#include "windows/TForm5.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <map>

using TestSupport::Program;

namespace {
// 40 items: "Alpha" 15, "Beta" 22 (under two headings of the same name), "Single" 1,
// "Pair" 2, and "Empty" none.
QByteArray vocabulary()
{
    // Each key is the number of the first item under that heading. Alpha takes items 1 to 15; Beta
    // takes 16 to 30 and 31 to 37, so 15 + 7 = 22; Single takes 38; Pair takes 39 and 40. Many
    // expected rows below rest on these limits.
    const std::map<int, QByteArray> headings{ { 1, "Alpha" }, { 16, "Beta" }, { 31, "Beta" }, { 38, "Single" },
        { 39, "Pair" } };
    QByteArray out;
    for (int i = 1; i <= 40; ++i) {
        if (headings.count(i))
            out += "*" + headings.at(i) + "\r\n";
        // The star parts the top text from the bottom one, so item 5 reads "word 5*lo&gov 5". The
        // number makes each text unique, which itemWithTop() relies on.
        out += "word " + QByteArray::number(i) + "*lo&gov " + QByteArray::number(i) + "\r\n";
    }
    return out + "*Empty\r\n";
}

// Stands in the unnamed namespace, so it does not clash with the program's real main(), which
// QTEST_MAIN defines at the end.
Ui::TForm1& main()
{
    return *Form1->ui;
}

// The first call on a new Form5 also makes the window's controls, since dereferencing `ui` does
// so. Tests that need the state before that must go to Form5 directly and check ui.made().
Ui::TForm5& list()
{
    return *Form5->ui;
}

// Picks a source as a user would. setCurrentIndex() does not send activated(), which Qt keeps for
// choices made by the user, so the signal is emitted by hand. findText() gives -1 for an unknown
// name, which the check catches before it can clear the box.
void choose(const QString& source)
{
    const int index = main().Combo_src->findText(source, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(source));
    main().Combo_src->setCurrentIndex(index);
    emit main().Combo_src->activated(index);
}

// Checks first that a user could press the button: a simulated click on a hidden or disabled one
// could go unnoticed. On failure only this helper returns; the calling test goes on, though it is
// marked as failed.
void click(QAbstractButton* button)
{
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

void openList()
{
    click(main().Btn_list);
    QVERIFY(Form5->isVisible());
}

// The cast is unchecked, so the view must hold a ListColumnModel, as both lists of Form5 do.
QStringList rows(QTableView* view)
{
    return static_cast<ListColumnModel*>(view->model())->stringList();
}

// Scrolls before measuring, since a row outside the visible part has no place to click on. The
// rectangle is in viewport coordinates and goes stale with the next scroll. Rows count from 0
// here.
QRect rowRect(QTableView* view, int row)
{
    view->scrollTo(view->model()->index(row, 0));
    return view->visualRect(view->model()->index(row, 0));
}

// The click goes to the viewport, the child widget that takes an item view's mouse events, and not
// to the view itself.
void clickRow(QTableView* view, int row)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect(view, row).center());
}

// The top and bottom texts of the working list, in order.
QStringList workingColumn(bool top)
{
    // Arr_work counts its rows from 1 to WorkingCount, while the lists count from 0: list row 11
    // is working row 12. The result is read afresh on each call, so it follows a change of source
    // or of "Greek on top".
    QStringList texts;
    for (int row = 1; row <= Form1->WorkingCount; ++row)
        texts << (top ? Form1->Arr_work.row(row).top : Form1->Arr_work.row(row).bottom);
    return texts;
}

// The working-list item whose top text is `top` (the tops of the fixture are unique).
Item itemWithTop(const QString& top)
{
    // A plain search from row 1. A text that is not found gives a default Item, whose fields then
    // fail the caller's comparison.
    for (int row = 1; row <= Form1->WorkingCount; ++row) {
        if (Form1->Arr_work.row(row).top == top)
            return Form1->Arr_work.row(row);
    }
    return {};
}

// The expected places of one layout in pixels. Apart from the window's width and the two list
// rectangles, the numbers are the x positions of controls. The rows of Layouts are filled by
// position, so the order of the fields must not change alone.
struct Geometry
{
    int windowWidth;
    QRect listEng, listGk;
    int showHideEng, pnlItem, showHideGk, radVer, radHor, btnRandom;
};
// In the narrow layout the left list ends at 18 + 208 = 226 and the right one starts at 243, a gap
// of 17; the wide layout keeps that gap, 354 to 371. The horizontal one puts the lists one above
// the other, 14 + 257 = 271 to 286, and shares the wide layout's window width and control
// positions.
const std::map<QString, Geometry> Layouts{
    { "narrow", { 476, { 18, 14, 208, 529 }, { 243, 14, 208, 529 }, 68, 189, 295, 144, 243, 362 } },
    { "wide", { 730, { 18, 14, 336, 529 }, { 371, 14, 336, 529 }, 126, 310, 495, 269, 368, 614 } },
    { "horizontal", { 730, { 18, 14, 687, 257 }, { 18, 286, 687, 256 }, 126, 310, 495, 269, 368, 614 } },
};

// The window's frame lies wholly on the screen; one taller than the screen has its top on it.
void verifyOnScreen()
{
    const QRect area = Form5->screen()->availableGeometry();
    QRect frame = Form5->frameGeometry();
    // A frame taller than the screen cannot lie within it, so its top is checked alone and its
    // height is then cut to the screen's, which lets contains() still judge the left and right
    // edges. The message below prints the uncut frame.
    if (frame.height() > area.height()) {
        QCOMPARE(frame.top(), area.top());
        frame.setHeight(area.height());
    }
    QVERIFY2(area.contains(frame),
        qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the screen %5x%6")
                       .arg(Form5->frameGeometry().x())
                       .arg(Form5->frameGeometry().y())
                       .arg(Form5->frameGeometry().width())
                       .arg(Form5->frameGeometry().height())
                       .arg(area.width())
                       .arg(area.height())));
}

// After an opening the window is centred on the main window; after a layout change it stays
// where it stood.
void verifyLayout(const QString& name, bool opened = false)
{
    // An unknown name makes at() throw, so a misspelt layout cannot pass unseen.
    const Geometry& g = Layouts.at(name);
    // Narrow and wide are both vertical layouts, told apart by the width button; horizontal is the
    // third.
    const bool vertical = name != "horizontal";
    QCOMPARE(Form5->width(), g.windowWidth);
    QCOMPARE(list().ListEng->geometry(), g.listEng);
    QCOMPARE(list().ListGk->geometry(), g.listGk);
    QCOMPARE(list().BtnShowHideEng->x(), g.showHideEng);
    QCOMPARE(list().PnlItem->x(), g.pnlItem);
    QCOMPARE(list().BtnShowHideGk->x(), g.showHideGk);
    QCOMPARE(list().RadVer->x(), g.radVer);
    QCOMPARE(list().BtnVertWidth->x(), g.radVer);
    QCOMPARE(list().RadHor->x(), g.radHor);
    QCOMPARE(list().BtnRandom->x(), g.btnRandom);
    QCOMPARE(list().RadVer->isChecked(), vertical);
    QCOMPARE(list().RadHor->isChecked(), !vertical);
    QCOMPARE(list().BtnVertWidth->isEnabled(), vertical);
    // The caption shows what a click will do: ">> <<" while the window is wide, "<< >>" while it
    // is narrow. chooseLayout() reads the state from it.
    if (vertical)
        QCOMPARE(list().BtnVertWidth->text(), name == "wide" ? QString(">> <<") : QString("<< >>"));
    // Each direction has its own pair of size buttons and its own label, and just one set may
    // show. isVisible() is also false for children of a hidden window, so the window must be open
    // when this is called.
    for (QWidget* control :
        std::initializer_list<QWidget*>{ list().BtnUpVert, list().BtnDownVert, list().LblFontSizeListVert })
        QVERIFY2(control->isVisible() == vertical, qPrintable(control->objectName()));
    for (QWidget* control :
        std::initializer_list<QWidget*>{ list().BtnUpHor, list().BtnDownHor, list().LblFontSizeListHor })
        QVERIFY2(control->isVisible() == !vertical, qPrintable(control->objectName()));
    if (vertical)
        QCOMPARE(list().BtnUpVert->x(), 18);
    else
        QCOMPARE(list().LblFontSizeListHor->x(), 68);
    if (opened) {
        // Centred as far as the screen allows; a window taller than the screen keeps its title bar on it.
        const QRect area = Form5->screen()->availableGeometry();
        // The horizontal centres must agree exactly, while the vertical ones may differ by a pixel
        // or by as much as the screen's edge forces.
        QCOMPARE(Form5->frameGeometry().center().x(), Form1->frameGeometry().center().x());
        const QRect frame = Form5->frameGeometry();
        // Off centre only where it meets the screen's edge.
        QVERIFY(qAbs(frame.center().y() - Form1->frameGeometry().center().y()) <= 1 || frame.top() == area.top()
            || frame.bottom() == area.bottom());
    }
    verifyOnScreen();
}

// After a layout change the top edge stays, and the left edge moves only when the wider window
// needs the room.
void verifyKeptWhereItStood(const QRect& before)
{
    const QRect area = Form5->screen()->availableGeometry();
    const QRect after = Form5->frameGeometry();
    // QRect::bottom() is the last row inside, hence the + 1. On a screen 800 high, a frame 600
    // high that stood at 250 must move up to 800 - 600 = 200. One 900 high would give -100, which
    // max() raises to the screen's top so that the title bar stays in reach.
    QCOMPARE(after.top(), std::max(area.top(), std::min(before.top(), area.bottom() + 1 - after.height())));
    // On a screen 1024 wide with its left edge at 0, a frame 730 wide that stood at 320 must move
    // to 1024 - 730 = 294, while one that stood at 20 stays there.
    QCOMPARE(after.left(), std::min(before.left(), area.right() + 1 - after.width()));
}

// Reaches a layout from any other by clicks alone. The vertical button comes before the width
// button, because the latter is disabled in the horizontal layout and click() would refuse it.
void chooseLayout(const QString& name)
{
    if (name == "horizontal") {
        click(list().RadHor);
        return;
    }
    if (!list().RadVer->isChecked())
        click(list().RadVer);
    // Clicks just when the present width differs from the wanted one. A second call with the same
    // name therefore does not switch the width back.
    if ((list().BtnVertWidth->text() == ">> <<") != (name == "wide"))
        click(list().BtnVertWidth);
}

QString caption()
{
    return Form5->windowTitle();
}

// Stands in for the real pointer. sendEvent() delivers at once, so the callers can check the hint
// times on the next line without waiting.
void sendEnterLeave(QWidget* widget, bool enter)
{
    if (enter) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
}
} // namespace

class TestListSource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingListsTheWorkingListInOrder();
    void selectingARowMirrorsIt_data();
    void selectingARowMirrorsIt();
    void randomRowsNameTheirOwnSource();
    void randomizingSmallLists_data();
    void randomizingSmallLists();
    void regularRestoresWorkingListOrder();
    void fontSizesStopAtTheirLimits_data();
    void fontSizesStopAtTheirLimits();
    void bothSizesReachSettingsFile();
    void sizesOutsideTheRangeAreShownWithinIt();
    void layoutsApplyTheirGeometry_data();
    void layoutsApplyTheirGeometry();
    void keptOnScreenWhereTheUserPutIt_data();
    void keptOnScreenWhereTheUserPutIt();
    void layoutAndWidthRememberedAcrossClosing_data();
    void layoutAndWidthRememberedAcrossClosing();
    void greekOnTopSwapsFontsAndHints_data();
    void greekOnTopSwapsFontsAndHints();
    void fontsFollowTheListsNotLaterSwaps();
    void hintTimesInsideAndOutsideTheLists();
    void showHideByButtonAndRightClick_data();
    void showHideByButtonAndRightClick();
    void sourceChangeWhileOpenStartsInOrder();
    void itemPanelFitsSevenFigureCounts();
    void longFillsComeInStepsAndEndWhole();
    void fillBeforeTheControlsAreMadeShowsWhenMade();
    void returningKeepsRandomRows();
    void mainWindowItemUntouched();
    void homeAndEndGoToFirstAndLastRow_data();
    void homeAndEndGoToFirstAndLastRow();
    void listsScrollTogether();
    void hidingAColumnLeavesItsScrollBarsAlone();
    void cutRowShowsWholeInItsListsFont_data();
    void cutRowShowsWholeInItsListsFont();

private:
    std::unique_ptr<Program> m_program;
};

void TestListSource::init()
{
    // A fixed seed gives the same shuffles on each run, so checks such as "the order has changed"
    // cannot fail by chance now and then.
    Random::seed(99);
    m_program = TestSupport::startShown(vocabulary());
    // startShown() gives null if the main window did not become active; the tests could not use
    // Form1 then, so init() stops here.
    QVERIFY(m_program);
    QCOMPARE(Form1->WorkingCount, 40);
}

void TestListSource::cleanup()
{
    // The step is set through a static function and would outlast the windows. Clearing it here,
    // where Qt Test comes even after a failed test, keeps small steps out of the tests that
    // follow.
    TForm5::SetFillStepForTesting(std::nullopt);
    m_program.reset();
}

void TestListSource::openingListsTheWorkingListInOrder()
{
    openList();
    QCOMPARE(rows(list().ListEng), workingColumn(true));
    QCOMPARE(rows(list().ListGk), workingColumn(false));
    // The list must leave the main window usable, since tests here change the source and click in
    // Form1 while it is open.
    QVERIFY(!Form5->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(list().PnlItem->text(), QString("1 / 40"));
    // Over all sources the caption adds the source of the selected row; with one source chosen it
    // is that source's name alone, as "Beta" below.
    QCOMPARE(caption(), QString("ALL SOURCES: Alpha"));
    QCOMPARE(list().BtnRandom->text(), QString("Randomize"));
    QCOMPARE(list().ListEng->currentIndex().row(), 0);
    QCOMPARE(list().ListGk->currentIndex().row(), 0);
    QCOMPARE(list().LblFontSizeListVert->text(), QString("[14]"));
    QCOMPARE(list().ListEng->font().pointSize(), 14);
    verifyLayout("narrow");

    choose("Beta");
    // The window is still open from before, so this also covers a press of "List" with the list
    // already showing.
    click(main().Btn_list);
    QCOMPARE(caption(), QString("Beta"));
    QCOMPARE(list().PnlItem->text(), QString("1 / 22"));
    // Item 16 is the first one under the first "Beta" heading.
    QCOMPARE(rows(list().ListEng).first(), QString("word 16"));
}

void TestListSource::selectingARowMirrorsIt_data()
{
    QTest::addColumn<bool>("inGreekList");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("English list, mouse") << false << false;
    QTest::newRow("Greek list, mouse") << true << false;
    QTest::newRow("English list, keyboard") << false << true;
    QTest::newRow("Greek list, keyboard") << true << true;
}

void TestListSource::selectingARowMirrorsIt()
{
    QFETCH(bool, inGreekList);
    QFETCH(bool, byKeyboard);
    openList();
    QTableView* view = inGreekList ? list().ListGk : list().ListEng;
    QTableView* other = inGreekList ? list().ListEng : list().ListGk;
    // Eleven presses of Down from row 0 reach the row that the mouse clicks in the other branch,
    // so both ways share the checks below.
    if (byKeyboard) {
        view->setFocus();
        for (int i = 0; i < 11; ++i)
            QTest::keyClick(view, Qt::Key_Down);
    } else {
        clickRow(view, 11);
    }
    QCOMPARE(view->currentIndex().row(), 11);
    QCOMPARE(other->currentIndex().row(), 11);
    QVERIFY(other->selectionModel()->isRowSelected(11, {}));
    QCOMPARE(Form5->LastIndex, 11);
    // The panel counts from 1, so row 11 shows as 12. Item 12 still belongs to Alpha, which ends
    // at 15.
    QCOMPARE(list().PnlItem->text(), QString("12 / 40"));
    QCOMPARE(caption(), QString("ALL SOURCES: Alpha"));

    // Now the other way round, from the second list to the first. Row 20 is item 21, which lies in
    // Beta, so the caption has to change as well.
    clickRow(other, 20);
    QCOMPARE(view->currentIndex().row(), 20);
    QCOMPARE(list().PnlItem->text(), QString("21 / 40"));
    QCOMPARE(caption(), QString("ALL SOURCES: Beta"));
    // Moving through the list must not move the main window off its first item.
    QCOMPARE(main().Panel_itemno->text(), QString("1 of 40"));
}

void TestListSource::randomRowsNameTheirOwnSource()
{
    openList();
    click(list().BtnRandom);
    QCOMPARE(list().BtnRandom->text(), QString("Regular"));
    const QStringList tops = rows(list().ListEng);
    const QStringList bottoms = rows(list().ListGk);
    // Sorted copies compare equal only if the shuffle kept each text exactly once; the unsorted
    // ones must differ, or nothing was shuffled.
    QStringList sortedTops = tops;
    QStringList sortedWorking = workingColumn(true);
    sortedTops.sort();
    sortedWorking.sort();
    QCOMPARE(sortedTops, sortedWorking);
    QVERIFY(tops != workingColumn(true));
    QCOMPARE(caption(), "ALL SOURCES (Randomized): " + itemWithTop(tops.first()).source);
    QCOMPARE(list().PnlItem->text(), QString("1 / 40"));

    QSet<QString> sourcesSeen;
    for (int row = 0; row < tops.size(); ++row) {
        // Goes through all 40 rows, since a caption taken from the working list at the same row
        // number would be right for some shuffled rows by luck.
        clickRow(list().ListEng, row);
        const Item item = itemWithTop(tops.at(row));
        // Both columns must have been shuffled alike, or a word would stand beside another word's
        // Greek.
        QCOMPARE(bottoms.at(row), item.bottom);
        QCOMPARE(caption(), "ALL SOURCES (Randomized): " + item.source);
        QCOMPARE(list().PnlItem->text(), QString("%1 / 40").arg(row + 1));
        sourcesSeen << item.source;
    }
    // Alpha, Beta, Single and Pair: the two Beta headings count as one source, and Empty has no
    // row to show.
    QCOMPARE(sourcesSeen.size(), 4);

    choose("Beta");
    click(main().Btn_list);
    click(list().BtnRandom);
    // With a single source the caption names no source per row and has two spaces before the
    // bracket, unlike the one for all sources.
    QCOMPARE(caption(), QString("Beta  (Randomized)"));
    clickRow(list().ListGk, 7);
    QCOMPARE(caption(), QString("Beta  (Randomized)"));
}

void TestListSource::randomizingSmallLists_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("tops");
    // Item 38 is the one under Single; Pair holds the last two, 39 and 40.
    QTest::newRow("one item") << "Single" << QStringList{ "word 38" };
    QTest::newRow("two items") << "Pair" << QStringList{ "word 39", "word 40" };
    QTest::newRow("no item") << "Empty" << QStringList{};
}

void TestListSource::randomizingSmallLists()
{
    QFETCH(QString, source);
    QFETCH(QStringList, tops);
    openList();
    // The window stays open across a change to a source too small for "List".
    choose(source);
    QCOMPARE(rows(list().ListEng), tops);
    QSet<QStringList> orders;
    // A fair shuffle of two items gives each order half the time, so 20 rounds all alike are very
    // unlikely, and the fixed seed makes the outcome the same on each run.
    for (int round = 0; round < 20; ++round) {
        click(list().BtnRandom);
        QCOMPARE(list().BtnRandom->text(), QString("Regular"));
        const QStringList shown = rows(list().ListEng);
        // A set forgets repeats, so the size is compared as well: a row shown twice would pass the
        // first check and fail the second.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(tops.begin(), tops.end()));
        QCOMPARE(shown.size(), tops.size());
        QCOMPARE(rows(list().ListGk).size(), tops.size());
        // An empty list has no first row, so its panel must read "0 / 0" and not "1 / 0".
        QCOMPARE(list().PnlItem->text(), tops.isEmpty() ? QString("0 / 0") : QString("1 / %1").arg(tops.size()));
        QCOMPARE(caption(), source + "  (Randomized)");
        orders << shown;
        // Back to the regular order, so that the click at the start of the next round shuffles
        // again and does not restore.
        click(list().BtnRandom);
        QCOMPARE(rows(list().ListEng), tops);
    }
    // Two items must have come up in both orders. One item has a single order, and so has no item:
    // the set then holds one empty list.
    QCOMPARE(orders.size(), tops.size() == 2 ? 2 : 1);
}

void TestListSource::regularRestoresWorkingListOrder()
{
    openList();
    click(list().BtnRandom);
    // Leaves row 0 first, so that the checks below can tell a reset to the first row from a
    // selection that had not moved.
    clickRow(list().ListEng, 9);
    click(list().BtnRandom);
    QCOMPARE(list().BtnRandom->text(), QString("Randomize"));
    QCOMPARE(rows(list().ListEng), workingColumn(true));
    QCOMPARE(rows(list().ListGk), workingColumn(false));
    QCOMPARE(Form5->LastIndex, 0);
    QCOMPARE(list().ListEng->currentIndex().row(), 0);
    QCOMPARE(list().ListGk->currentIndex().row(), 0);
    QCOMPARE(list().PnlItem->text(), QString("1 / 40"));
    QCOMPARE(caption(), QString("ALL SOURCES: Alpha"));
    QCOMPARE(ControlColours::background(list().ListEng), Colours::clWindow);
    QCOMPARE(ControlColours::background(list().ListGk), Colours::clWindow);
}

void TestListSource::fontSizesStopAtTheirLimits_data()
{
    QTest::addColumn<QString>("layout");
    // The two directions have limits of their own at the top, 20 and 30, and share the lowest
    // size, 10.
    QTest::addColumn<int>("highest");
    QTest::newRow("vertical") << "narrow" << 20;
    QTest::newRow("horizontal") << "horizontal" << 30;
}

void TestListSource::fontSizesStopAtTheirLimits()
{
    QFETCH(QString, layout);
    QFETCH(int, highest);
    const bool vertical = layout != "horizontal";
    openList();
    chooseLayout(layout);
    QPushButton* up = vertical ? list().BtnUpVert : list().BtnUpHor;
    QPushButton* down = vertical ? list().BtnDownVert : list().BtnDownHor;
    QLabel* label = vertical ? list().LblFontSizeListVert : list().LblFontSizeListHor;
    // Row 5 is selected before the sizes change, because verifySize() also checks that the
    // selection survives each new font.
    clickRow(list().ListGk, 5);
    // Checks one size in all the places that must agree: both fonts, the label, the size kept in
    // Form1, the row heights and the selection.
    auto verifySize = [&](int size) {
        QCOMPARE(list().ListEng->font().pointSize(), size);
        QCOMPARE(list().ListGk->font().pointSize(), size);
        QCOMPARE(label->text(), QString("[%1]").arg(size));
        QCOMPARE(int(vertical ? Form1->FontSizeListVert : Form1->FontSizeListHor), size);
        // Every row, the last as much as the first, is high enough for the new fonts.
        for (QTableView* view : { list().ListEng, list().ListGk }) {
            const int last = view->model()->rowCount() - 1;
            QVERIFY(view->rowHeight(0) >= QFontMetrics(view->font()).height());
            QCOMPARE(view->rowHeight(last), view->rowHeight(0));
        }
        // Side by side, each row stands level with its partner.
        QCOMPARE(list().ListGk->rowHeight(0), list().ListEng->rowHeight(0));
        QCOMPARE(list().ListEng->currentIndex().row(), 5);
        QCOMPARE(list().ListGk->currentIndex().row(), 5);
    };
    // From 14, the vertical layout reaches 20 at press 6 and the horizontal one 30 at press 16;
    // the presses after that must change nothing. click() also demands an enabled button, so the
    // buttons stay enabled at the limits.
    for (int press = 1; press <= 25; ++press) {
        click(up);
        verifySize(std::min(14 + press, highest));
    }
    // Going down, 10 is reached at press 10 from a top of 20 and at press 20 from 30, so 25
    // presses run past the limit in either layout.
    for (int press = 1; press <= 25; ++press) {
        click(down);
        verifySize(std::max(highest - press, 10));
    }
    // One press up from the lowest size must count at once: the presses beyond the limit were not
    // stored up. It also leaves 11, a size unlike the other layout's 14.
    click(up);
    verifySize(11);

    // The other layout keeps its own size, and this one finds its size again.
    chooseLayout(vertical ? "horizontal" : "narrow");
    QCOMPARE(list().ListEng->font().pointSize(), 14);
    QCOMPARE((vertical ? list().LblFontSizeListHor : list().LblFontSizeListVert)->text(), QString("[14]"));
    chooseLayout(layout);
    verifySize(11);
}

void TestListSource::bothSizesReachSettingsFile()
{
    openList();
    click(list().BtnDownVert);
    click(list().BtnDownVert);
    chooseLayout("horizontal");
    // Two presses down in the vertical layout make 14 - 2 = 12, and three up in the horizontal one
    // 14 + 3 = 17. Different results show a mix-up of the two lines in the file.
    for (int i = 0; i < 3; ++i)
        click(list().BtnUpHor);
    Form5->close();
    // The settings must be on disk when this close returns, since the file is read on the next
    // line.
    Form1->close();
    const QStringList written = TextLines::split(Program::readFile(m_program->file("Settings.ini")));
    // Guards the two at() calls, which must not go past the end. The sixth line holds the vertical
    // size and the seventh the horizontal one.
    QVERIFY(written.size() >= 7);
    QCOMPARE(written.at(5), QString("12"));
    QCOMPARE(written.at(6), QString("17"));
}

void TestListSource::sizesOutsideTheRangeAreShownWithinIt()
{
    // Settings.ini is edited by hand: sizes of 0 and 200 must leave readable lists whose
    // buttons still work.
    m_program.reset();
    // The sixth and seventh lines carry the sizes under test, 0 for the vertical layout and 200
    // for the horizontal one.
    const QByteArray settings = "-16777201\r\n-16777211\r\n15793151\r\n18\r\n16\r\n0\r\n200\r\nTimes New Roman\r\n"
                                "Black\r\nBlack\r\n16777215\r\n15793151\r\nQuoteAtStartupNo\r\n";
    // The settings are written in the prepare step, before the windows are made, so that the
    // creation finds them. The main window is then shown by hand, which startShown() did in
    // init().
    m_program = std::make_unique<Program>(Program::Options{ true, vocabulary(), true },
        [&](const QString& folder) { Program::writeFile(QDir(folder).filePath("Settings.ini"), settings); });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    openList();
    QCOMPARE(list().ListEng->font().pointSize(), 10);
    QCOMPARE(list().LblFontSizeListVert->text(), QString("[10]"));
    // The step starts from the size shown: 10 becomes 11, where a step from the stored 0 would
    // give 1 and be pulled back to 10.
    click(list().BtnUpVert);
    QCOMPARE(list().ListEng->font().pointSize(), 11);
    QCOMPARE(int(Form1->FontSizeListVert), 11);
    chooseLayout("horizontal");
    QCOMPARE(list().ListGk->font().pointSize(), 30);
    QCOMPARE(list().LblFontSizeListHor->text(), QString("[30]"));
    // Likewise 30 becomes 29; counting down from the stored 200 would leave the button without
    // effect for a long time.
    click(list().BtnDownHor);
    QCOMPARE(list().ListGk->font().pointSize(), 29);
    QCOMPARE(int(Form1->FontSizeListHor), 29);
}

void TestListSource::layoutsApplyTheirGeometry_data()
{
    // Steps: a button to click ("Vertical", "Horizontal", "width") and the layout it must give.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("layouts");
    QTest::newRow("narrow to wide and back") << QStringList{ "width", "width" } << QStringList{ "wide", "narrow" };
    QTest::newRow("narrow, horizontal, vertical")
        << QStringList{ "Horizontal", "Vertical" } << QStringList{ "horizontal", "narrow" };
    // The way back from horizontal must return to the wide layout, not to the narrow one in which
    // the window first opened.
    QTest::newRow("wide, horizontal, vertical")
        << QStringList{ "width", "Horizontal", "Vertical" } << QStringList{ "wide", "horizontal", "wide" };
}

void TestListSource::layoutsApplyTheirGeometry()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, layouts);
    openList();
    verifyLayout("narrow", true);
    // Row 6 is selected up front, so that each layout change can be checked to keep it.
    clickRow(list().ListGk, 6);
    for (int step = 0; step < clicks.size(); ++step) {
        const QString& button = clicks.at(step);
        // Turns the step names of the data table into buttons; a name that is not listed makes
        // at() throw.
        const std::map<QString, QAbstractButton*> buttons{ { "width", list().BtnVertWidth },
            { "Vertical", list().RadVer }, { "Horizontal", list().RadHor } };
        // Has to be read before each click, as verifyKeptWhereItStood() works out from it where
        // the new frame may stand.
        const QRect before = Form5->frameGeometry();
        click(buttons.at(button));
        verifyLayout(layouts.at(step));
        verifyKeptWhereItStood(before);
        // The row last clicked stays selected.
        QCOMPARE(list().ListEng->currentIndex().row(), 6);
        QCOMPARE(list().ListGk->currentIndex().row(), 6);
        QCOMPARE(list().PnlItem->text(), QString("7 / 40"));
    }
}

void TestListSource::keptOnScreenWhereTheUserPutIt_data()
{
    // Where the main window stands, and where the user then drags the list to.
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QPoint>("draggedTo");
    QTest::newRow("main window at the top") << QPoint(20, 0) << QPoint(30, 10);
    QTest::newRow("main window at the bottom right") << QPoint(300, 500) << QPoint(250, 20);
    QTest::newRow("list dragged to the right edge") << QPoint(20, 100) << QPoint(320, 0);
}

void TestListSource::keptOnScreenWhereTheUserPutIt()
{
    QFETCH(QPoint, mainAt);
    QFETCH(QPoint, draggedTo);
    // Moved before the list opens, since the list is centred on the main window at that moment and
    // must be pushed back onto the screen if that puts it over an edge.
    Form1->move(mainAt);
    openList();
    verifyOnScreen();
    Form5->move(draggedTo);
    // From the narrow start these clicks give wide, horizontal, vertical at the width kept, which
    // is wide, and narrow again. The window thus grows once and shrinks once, with the position
    // checked at each step.
    for (QAbstractButton* button : { static_cast<QAbstractButton*>(list().BtnVertWidth),
             static_cast<QAbstractButton*>(list().RadHor), static_cast<QAbstractButton*>(list().RadVer),
             static_cast<QAbstractButton*>(list().BtnVertWidth) }) {
        const QRect before = Form5->frameGeometry();
        click(button);
        verifyOnScreen();
        verifyKeptWhereItStood(before);
    }
}

void TestListSource::layoutAndWidthRememberedAcrossClosing_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("wide, close box") << "wide" << false;
    QTest::newRow("wide, Esc") << "wide" << true;
    QTest::newRow("horizontal, close box") << "horizontal" << false;
    QTest::newRow("horizontal, Esc") << "horizontal" << true;
    QTest::newRow("narrow, Esc") << "narrow" << true;
}

void TestListSource::layoutAndWidthRememberedAcrossClosing()
{
    QFETCH(QString, layout);
    QFETCH(bool, byEscape);
    openList();
    // Wide comes first in each case: the horizontal rows then have a width to remember, and the
    // narrow row has to show that going back to narrow is kept too.
    chooseLayout("wide");
    chooseLayout(layout);
    // A row far down, so that the reopened window can be seen to start at the first row again.
    clickRow(list().ListEng, 30);
    if (byEscape)
        QTest::keyClick(list().ListEng, Qt::Key_Escape);
    else
        QVERIFY(Form5->close());
    QVERIFY(!Form5->isVisible());
    // LastLayout holds the direction alone, so narrow and wide both give 'V'; the width has to be
    // remembered apart from it.
    QCOMPARE(Form5->LastLayout, layout == "horizontal" ? QChar('H') : QChar('V'));

    openList();
    // Passing true asks for the centring too, which holds again for a new opening.
    verifyLayout(layout, true);
    // Each opening starts again at the first row.
    QCOMPARE(list().ListEng->currentIndex().row(), 0);
    QCOMPARE(list().PnlItem->text(), QString("1 / 40"));
    if (layout == "horizontal") {
        // The width chosen before stays for the vertical layout.
        click(list().RadVer);
        verifyLayout("wide");
    }
}

void TestListSource::greekOnTopSwapsFontsAndHints_data()
{
    QTest::addColumn<bool>("greekOnTop");
    QTest::newRow("English on top") << false;
    QTest::newRow("Greek on top") << true;
}

void TestListSource::greekOnTopSwapsFontsAndHints()
{
    QFETCH(bool, greekOnTop);
    // Set before the window opens, because the lists take their rows and fonts from the working
    // list as it stands when they are filled.
    main().Check_top->setChecked(greekOnTop);
    openList();
    QCOMPARE(rows(list().ListEng).first(), greekOnTop ? QString("lo&gov 1") : QString("word 1"));
    // The fonts go with the language and not with the list: the Greek text needs SPIonic,
    // whichever side it is on.
    QCOMPARE(list().ListEng->font().family(), greekOnTop ? QString("SPIonic") : Form1->FontType);
    QCOMPARE(list().ListGk->font().family(), greekOnTop ? Form1->FontType : QString("SPIonic"));
    QCOMPARE(list().BtnShowHideEng->toolTip(), greekOnTop ? QString("Greek") : QString("English"));
    QCOMPARE(list().BtnShowHideGk->toolTip(), greekOnTop ? QString("English") : QString("Greek"));

    // Holding the mouse button on a row shows its English text in full, never the Greek.
    QTableView* english = greekOnTop ? list().ListGk : list().ListEng;
    QTableView* greek = greekOnTop ? list().ListEng : list().ListGk;
    sendEnterLeave(english, true);
    // Row 4 holds item 5, hence "word 5" below.
    const QPoint row4 = rowRect(english, 4).center();
    QTest::mousePress(english->viewport(), Qt::LeftButton, {}, row4);
    // The list's tooltip text is there as soon as the button goes down, while the hint on screen
    // comes after a delay; that is why the next check retries.
    QCOMPARE(english->toolTip(), QString("word 5"));
    QTRY_COMPARE(QToolTip::text(), QString("word 5"));
    QTest::mouseRelease(english->viewport(), Qt::LeftButton, {}, row4);
    // The text must go with the release, or an ordinary hover would bring the hint up again later.
    QCOMPARE(english->toolTip(), QString());
    QTRY_VERIFY(!QToolTip::isVisible());

    QTest::mousePress(greek->viewport(), Qt::LeftButton, {}, rowRect(greek, 2).center());
    QCOMPARE(greek->currentIndex().row(), 2);
    QCOMPARE(greek->toolTip(), QString());
    // An absent hint proves nothing until it has had time to come. With the delay of 50 that
    // applies inside the lists, this waits 150 milliseconds.
    QTest::qWait(2 * Hints::delay() + 50);
    QVERIFY(!QToolTip::isVisible());
    QTest::mouseRelease(greek->viewport(), Qt::LeftButton, {}, rowRect(greek, 2).center());
}

void TestListSource::fontsFollowTheListsNotLaterSwaps()
{
    // "Greek on top" swaps the working list, not the rows already in the window: the fonts must
    // go on matching the rows when the window is activated again.
    openList();
    main().Check_top->setChecked(true);
    Form1->activateWindow();
    // Activation goes through the window system and is not finished when activateWindow() returns,
    // so the check retries while events are handled.
    QTRY_VERIFY(Form1->isActiveWindow());
    Form5->activateWindow();
    QTRY_VERIFY(Form5->isActiveWindow());
    QCOMPARE(rows(list().ListEng).first(), QString("word 1"));
    QCOMPARE(list().ListEng->font().family(), Form1->FontType);
    QCOMPARE(list().ListGk->font().family(), QString("SPIonic"));
    QCOMPARE(list().BtnShowHideEng->toolTip(), QString("English"));

    // "Regular" refills from the working list as it now stands, Greek on top.
    click(list().BtnRandom);
    // The first click shuffles and this second one restores the regular order, which is what
    // refills the lists with Greek on top.
    click(list().BtnRandom);
    QCOMPARE(rows(list().ListEng).first(), QString("lo&gov 1"));
    QCOMPARE(list().ListEng->font().family(), QString("SPIonic"));
    QCOMPARE(list().BtnShowHideEng->toolTip(), QString("Greek"));
}

void TestListSource::hintTimesInsideAndOutsideTheLists()
{
    openList();
    // The ordinary times come first, so that the checks after leaving can show a true return to
    // them.
    QCOMPARE(Hints::delay(), 500);
    QCOMPARE(Hints::displayTime(), 5000);
    for (QTableView* view : { list().ListEng, list().ListGk }) {
        sendEnterLeave(view, true);
        QCOMPARE(Hints::delay(), 50);
        QCOMPARE(Hints::displayTime(), 8000);
        sendEnterLeave(view, false);
        QCOMPARE(Hints::delay(), 500);
        QCOMPARE(Hints::displayTime(), 5000);
    }
    // Esc while the mouse is still on a list: the rest of the program gets its times back.
    sendEnterLeave(list().ListGk, true);
    // Closing by key sends no Leave event from this test, so the window itself has to put the
    // times back when it closes.
    QTest::keyClick(list().ListGk, Qt::Key_Escape);
    QVERIFY(!Form5->isVisible());
    QCOMPARE(Hints::delay(), 500);
    QCOMPARE(Hints::displayTime(), 5000);
}

void TestListSource::showHideByButtonAndRightClick_data()
{
    QTest::addColumn<bool>("greekColumn");
    QTest::addColumn<bool>("byRightClick");
    QTest::newRow("English, button") << false << false;
    QTest::newRow("Greek, button") << true << false;
    QTest::newRow("English, right-click") << false << true;
    QTest::newRow("Greek, right-click") << true << true;
}

void TestListSource::showHideByButtonAndRightClick()
{
    QFETCH(bool, greekColumn);
    QFETCH(bool, byRightClick);
    openList();
    QTableView* view = greekColumn ? list().ListGk : list().ListEng;
    QTableView* other = greekColumn ? list().ListEng : list().ListGk;
    // Hides or shows the column, by whichever way the row asks for, so that both ways go through
    // the same checks.
    auto press = [&] {
        if (byRightClick) {
            const QPoint at = rowRect(view, 3).center();
            QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
            // QTest::mouseClick() sends just the press and the release. The context-menu event,
            // which the platform would add for a real right click, is sent by hand.
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &event);
        } else {
            click(greekColumn ? list().BtnShowHideGk : list().BtnShowHideEng);
        }
    };
    press();
    // The right button hides without selecting the row under it.
    QCOMPARE(view->currentIndex().row(), 0);
    QCOMPARE(list().PnlItem->text(), QString("1 / 40"));
    // A hidden column is one with white text. Its rows stay in the model, as the comparison with
    // the working column below confirms, and the other list keeps its colour.
    QCOMPARE(ControlColours::text(view), Colours::clWhite);
    QCOMPARE(view->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(ControlColours::text(other), Colours::clWindowText);
    // The argument asks for the top texts when the English column is tested, as Greek is not on
    // top here.
    QCOMPARE(rows(view), workingColumn(!greekColumn));
    // The same action a second time must bring the text back.
    press();
    QCOMPARE(ControlColours::text(view), Colours::clWindowText);
    QVERIFY(view->palette().color(QPalette::Text) != QColor(Qt::white));
}

void TestListSource::sourceChangeWhileOpenStartsInOrder()
{
    openList();
    // Shuffled, with row 12 selected: both states must be gone after the change of source.
    click(list().BtnRandom);
    clickRow(list().ListEng, 12);
    choose("Beta");
    QCOMPARE(rows(list().ListEng), workingColumn(true));
    QCOMPARE(rows(list().ListEng).size(), 22);
    QCOMPARE(list().BtnRandom->text(), QString("Randomize"));
    QCOMPARE(list().PnlItem->text(), QString("1 / 22"));
    QCOMPARE(caption(), QString("Beta"));
    QCOMPARE(list().ListGk->currentIndex().row(), 0);
    // Row 21 is the last of Beta's 22. The source's name alone must stay in the caption for any
    // row, since the window no longer shows all sources.
    clickRow(list().ListGk, 21);
    QCOMPARE(caption(), QString("Beta"));
    QCOMPARE(list().PnlItem->text(), QString("22 / 22"));
}

void TestListSource::itemPanelFitsSevenFigureCounts()
{
    openList();
    ItemTable million;
    // Built here and handed straight to FillLists(), so the working list and the main window keep
    // their 40 items.
    million.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        million.append({ "S", "e", "g" });
    Form5->FillLists(million, million.count());
    // The first fill of a million rows may come in steps.
    QTRY_VERIFY(!Form5->Filling());
    QCOMPARE(list().ListEng->model()->rowCount(), 1000000);
    // Rows count from 0, so 999999 is the millionth and gives the longest text the panel is tested
    // with, 17 characters.
    list().ListGk->setCurrentIndex(list().ListGk->model()->index(999999, 0));
    QCOMPARE(list().PnlItem->text(), QString("1000000 / 1000000"));
    // Measured in the panel's own font against the room inside its margins; a wider text would be
    // cut off.
    QVERIFY(QFontMetrics(list().PnlItem->font()).horizontalAdvance(list().PnlItem->text())
        <= list().PnlItem->contentsRect().width());
    QCOMPARE(list().ListEng->currentIndex().row(), 999999);
}

void TestListSource::fillBeforeTheControlsAreMadeShowsWhenMade()
{
    // The start does not make the window's controls: a fill meanwhile goes to its models.
    QVERIFY(!Form5->ui.made());
    // From here until list() is called, the test has to go through Form5 itself, because list()
    // would make the controls and end the state being tested.
    choose("Beta");
    QVERIFY(!Form5->ui.made());
    QCOMPARE(Form5->ListEngModel->rowCount(), 22);
    QCOMPARE(Form5->ListGkModel->stringList(), workingColumn(false));
    QCOMPARE(caption(), QString("Beta"));

    // Made, the lists take those rows in steps, as after any fill, from the first row.
    TForm5::SetFillStepForTesting(16);
    // This call to list() is what makes the controls. No events are handled before the next
    // checks, so the fill is still at its first step.
    QTableView* english = list().ListEng;
    QVERIFY(Form5->ui.made());
    QVERIFY(Form5->Filling());
    QCOMPARE(english->model()->rowCount(), 16);
    QTRY_VERIFY(!Form5->Filling());
    QCOMPARE(rows(english), workingColumn(true));
    QCOMPARE(rows(list().ListGk), workingColumn(false));
    // The row header is checked apart from the model, since a view that missed the added rows
    // would show fewer than the model holds.
    QCOMPARE(english->verticalHeader()->count(), 22);
    QCOMPARE(english->currentIndex().row(), 0);
    QCOMPARE(list().PnlItem->text(), QString("1 / 22"));
    QCOMPARE(caption(), QString("Beta"));
    QCOMPARE(list().BtnRandom->text(), QString("Randomize"));
}

void TestListSource::longFillsComeInStepsAndEndWhole()
{
    // Small enough that 40 rows need three steps: 16, 32 and 40.
    TForm5::SetFillStepForTesting(16);
    // Each step a list takes, in order, as the rows it then shows.
    QStringList steps;
    // Declared after `steps`, so it is destroyed before it. That cuts the connections while the
    // list their lambda refers to still exists.
    QObject recording; // the connections end with the test
    for (QTableView* view : { list().ListEng, list().ListGk })
        connect(view->model(), &QAbstractItemModel::rowsInserted, &recording,
            [&steps, view](const QModelIndex&, int, int last) { steps << view->objectName() + ' ' + QString::number(last + 1); });
    openList();
    // The count and the caption are the whole list's from the first step.
    QVERIFY(Form5->Filling());
    QCOMPARE(list().ListEng->model()->rowCount(), 16);
    QCOMPARE(list().ListGk->model()->rowCount(), 16);
    QCOMPARE(list().PnlItem->text(), QString("1 / 40"));
    QCOMPARE(caption(), QString("ALL SOURCES: Alpha"));
    QTRY_VERIFY(!Form5->Filling());
    // Just the added steps are recorded, so the first 16 rows are missing here. The two lists take
    // turns, which keeps them level to within one step.
    QCOMPARE(steps, QStringList({ "ListEng 32", "ListGk 32", "ListEng 40", "ListGk 40" }));
    QCOMPARE(rows(list().ListEng), workingColumn(true));
    QCOMPARE(list().ListGk->model()->rowCount(), 40);
    QCOMPARE(list().ListEng->currentIndex().row(), 0);

    // As many rows as the lists have held come back at once, shuffled too.
    click(list().BtnRandom);
    // The lists have held 40 rows by now, so 40 come back without steps, although the step is
    // still 16.
    QVERIFY(!Form5->Filling());
    QCOMPARE(list().ListGk->model()->rowCount(), 40);

    // Only the rows beyond them come in steps; End goes to the last row of the whole list.
    ItemTable longer;
    for (int i = 1; i <= 100; ++i)
        longer.append({ "S", "e" + QString::number(i), "g" + QString::number(i) });
    Form5->FillLists(longer, longer.count());
    // Of the 100 rows, the 40 the lists have held before are there at once; the other 60 are left
    // to the steps.
    QCOMPARE(list().ListEng->model()->rowCount(), 40);
    QCOMPARE(list().PnlItem->text(), QString("1 / 100"));
    list().ListGk->setFocus();
    QTest::keyClick(list().ListGk, Qt::Key_End);
    // End must complete the fill on the spot, or it would stop at the last row taken so far. That
    // row's text, "e100", shows that it is the right one.
    QVERIFY(!Form5->Filling());
    QCOMPARE(list().ListEng->currentIndex().row(), 99);
    QCOMPARE(list().ListEng->currentIndex().data().toString(), QString("e100"));
    QCOMPARE(list().PnlItem->text(), QString("100 / 100"));

    // A new font size or another source during a fill: the lists end whole and level.
    for (int i = 101; i <= 140; ++i)
        longer.append({ "S", "e" + QString::number(i), "g" + QString::number(i) });
    // The lists have held 100 rows, so 40 are still to come and the size change falls in the
    // middle of the fill.
    Form5->FillLists(longer, longer.count());
    click(list().BtnUpVert);
    QVERIFY(Form5->Filling());
    QTRY_VERIFY(!Form5->Filling());
    QCOMPARE(list().ListEng->model()->rowCount(), 140);
    QCOMPARE(list().ListGk->model()->rowCount(), 140);
    QCOMPARE(list().ListGk->model()->index(139, 0).data().toString(), QString("g140"));
    // One row more than the 140 held is enough to leave a fill unfinished for the change of source
    // to interrupt.
    longer.append({ "S", "e141", "g141" });
    Form5->FillLists(longer, longer.count());
    QVERIFY(Form5->Filling());
    choose("Beta");
    // Beta's 22 rows fit within what the lists have held, so they come at once, and nothing of the
    // broken-off fill may be added to them.
    QVERIFY(!Form5->Filling());
    QCOMPARE(rows(list().ListGk), workingColumn(false));
}

void TestListSource::returningKeepsRandomRows()
{
    openList();
    click(list().BtnRandom);
    clickRow(list().ListEng, 3);
    const QStringList order = rows(list().ListEng);
    // Worked out from the row's own item, as its source depends on the shuffle.
    const QString expected = "ALL SOURCES (Randomized): " + itemWithTop(order.at(3)).source;
    QCOMPARE(caption(), expected);
    Form1->activateWindow();
    QTRY_VERIFY(Form1->isActiveWindow());
    Form5->activateWindow();
    QTRY_VERIFY(Form5->isActiveWindow());
    // Coming back to the window must not fill it again: a refill would lose the order, the
    // button's caption and the selected row.
    QCOMPARE(rows(list().ListEng), order);
    QCOMPARE(list().BtnRandom->text(), QString("Regular"));
    QCOMPARE(caption(), expected);
    QCOMPARE(list().PnlItem->text(), QString("4 / 40"));
    QCOMPARE(list().ListGk->currentIndex().row(), 3);
}

void TestListSource::mainWindowItemUntouched()
{
    main().Check_random->setChecked(true);
    // Moves the main window on in its own random order, so that there is a state for the list to
    // disturb.
    for (int i = 0; i < 5; ++i)
        click(main().Btn_next);
    const int itemNo = Form1->ItemNo;
    const QString shown = main().Red_Eng->toPlainText() + " / " + main().Red_Gk->toPlainText();
    const QString counter = main().Panel_itemno->text();
    QList<int> drawn;
    // The entries of Arr_random count from 1, as those of the working list do.
    for (int i = 1; i <= Form1->RandomItemsTillNow(); ++i)
        drawn << Form1->Arr_random.entry(i);
    // One item was drawn before the five presses of Next, which makes six.
    QCOMPARE(drawn.size(), 6);

    openList();
    clickRow(list().ListEng, 17);
    click(list().BtnRandom);
    clickRow(list().ListGk, 5);
    chooseLayout("wide");
    // Has to come before the press on the horizontal size button, which shows in this layout
    // alone.
    chooseLayout("horizontal");
    click(list().BtnUpHor);
    click(list().BtnShowHideEng);
    // The second press, which restores the regular order, so both directions of the button are
    // covered.
    click(list().BtnRandom);
    QTest::keyClick(list().ListEng, Qt::Key_Escape);

    QCOMPARE(Form1->ItemNo, itemNo);
    QCOMPARE(main().Red_Eng->toPlainText() + " / " + main().Red_Gk->toPlainText(), shown);
    QCOMPARE(main().Panel_itemno->text(), counter);
    QList<int> after;
    // Compares the drawn numbers themselves and not just their count, as the list's own shuffle
    // must not use or change this sequence.
    for (int i = 1; i <= Form1->RandomItemsTillNow(); ++i)
        after << Form1->Arr_random.entry(i);
    QCOMPARE(after, drawn);
}

void TestListSource::homeAndEndGoToFirstAndLastRow_data()
{
    QTest::addColumn<bool>("greekList");
    QTest::newRow("English list") << false;
    QTest::newRow("Greek list") << true;
}

void TestListSource::homeAndEndGoToFirstAndLastRow()
{
    QFETCH(bool, greekList);
    openList();
    QTableView* view = greekList ? list().ListGk : list().ListEng;
    // Starts in the middle, so that both keys have somewhere to go.
    clickRow(view, 5);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    // The last of 40 rows is row 39, and both lists must land on it, whichever one had the key.
    QCOMPARE(list().ListEng->currentIndex().row(), 39);
    QCOMPARE(list().ListGk->currentIndex().row(), 39);
    QCOMPARE(list().PnlItem->text(), QString("40 / 40"));
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(list().ListEng->currentIndex().row(), 0);
    QCOMPARE(list().ListGk->currentIndex().row(), 0);
    QCOMPARE(list().PnlItem->text(), QString("1 / 40"));
}

void TestListSource::listsScrollTogether()
{
    openList();
    auto wheel = [](QTableView* view, int steps) {
        const QPointF at(20, 20);
        // One notch of a wheel is 120 units, so -3 steps give -360. A negative value scrolls down
        // and a positive one up.
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(list().ListEng, -3);
    // Without this check, two lists that had both stayed at the top would pass as scrolling
    // together.
    QVERIFY(list().ListEng->verticalScrollBar()->value() > 0);
    QCOMPARE(list().ListGk->verticalScrollBar()->value(), list().ListEng->verticalScrollBar()->value());
    // Rows beside each other stay the same item.
    QCOMPARE(list().ListGk->rowAt(5), list().ListEng->rowAt(5));
    // From the Greek list and upwards this time, so that following works in both directions.
    wheel(list().ListGk, 1);
    QCOMPARE(list().ListEng->verticalScrollBar()->value(), list().ListGk->verticalScrollBar()->value());
    QCOMPARE(list().ListGk->rowAt(5), list().ListEng->rowAt(5));
}

void TestListSource::hidingAColumnLeavesItsScrollBarsAlone()
{
    openList();
    for (QTableView* view : { list().ListEng, list().ListGk }) {
        click(view == list().ListEng ? list().BtnShowHideEng : list().BtnShowHideGk);
        QCOMPARE(view->palette().color(QPalette::Text), QColor(Qt::white));
        // Child widgets inherit a palette set on their parent, so the white text of a hidden
        // column could reach the scroll bars too and spoil what they draw.
        const QList<QScrollBar*> bars = view->findChildren<QScrollBar*>();
        // Without a bar the loop would check nothing and pass.
        QVERIFY(!bars.isEmpty());
        for (QScrollBar* bar : bars) {
            for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
                QCOMPARE(bar->palette().color(role), QApplication::palette(bar).color(role));
        }
    }
}

void TestListSource::cutRowShowsWholeInItsListsFont_data()
{
    QTest::addColumn<bool>("greekList");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("whole"); // empty: the row shows whole, and no hint comes
    // Has to match the text written to Sources.txt in the test below, letter for letter. The "&"
    // is there to show that it survives the way into a hint in HTML.
    const QString longEnglish = "a long English text & more, far wider than the narrow list can show";
    const QString longGreek = "a)gge/llw kai\\ le/gw kai\\ le&wn kai\\ a)lw&phc kai\\ i3ppov";
    QTest::newRow("English cut short") << false << 0 << longEnglish;
    QTest::newRow("Greek cut short") << true << 0 << longGreek;
    QTest::newRow("English whole") << false << 1 << QString();
    QTest::newRow("Greek whole") << true << 1 << QString();
}

void TestListSource::cutRowShowsWholeInItsListsFont()
{
    QFETCH(bool, greekList);
    QFETCH(int, row);
    QFETCH(QString, whole);
    // Replaces the file under the running program and reloads it with the button. The two items
    // make one row too long for the narrow list and one that fits, in both languages.
    Program::writeFile(m_program->file("Sources.txt"),
        "*Long\r\na long English text & more, far wider than the narrow list can show*"
        "a)gge/llw kai\\ le/gw kai\\ le&wn kai\\ a)lw&phc kai\\ i3ppov\r\nshort*le&wn\r\n");
    QTest::mouseClick(main().Btn_reload, Qt::LeftButton);
    QCOMPARE(Form1->WorkingCount, 2);
    openList();
    QTableView* view = greekList ? list().ListGk : list().ListEng;
    // Takes away a hint that may still be showing, which could be mistaken for the one under test.
    QToolTip::hideText();
    const QPoint at = rowRect(view, row).center();
    // Sends the request for a hint directly, which spares the test the wait that a real hover
    // would need.
    QHelpEvent hover(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &hover);
    if (whole.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    // The hint is HTML, so the "&" of the text appears in it as "&amp;"; the expected text is
    // escaped in the same way before the search.
    QVERIFY2(QToolTip::text().contains(whole.toHtmlEscaped()), qPrintable(QToolTip::text()));
    // The hint names the list's own font, without which the Greek text would come out as the Latin
    // letters that encode it.
    QVERIFY2(QToolTip::text().contains(QStringLiteral("font-family:'%1'").arg(view->font().family())),
        qPrintable(QToolTip::text()));
    QCOMPARE(view->font().family(), greekList ? QString("SPIonic") : Form1->FontType);
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestListSource)
#include "tst_listsource.moc"
