// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Regular mode: Next and Previous in order and at random, the item counter, the source label,
// the search prompt, the mode switch and every return to Regular mode.
#include "StudyModes.h"
#include "app/Platform.h"
#include "data/Random.h"
#include "support/TestSupport.h"

#include <QTest>

#include <set>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// Ten items in file order, three, five and two to a source. "Two" comes last and "Animals" first,
// so the program opens on Lion and the third step from there crosses into "Five".
const QByteArray Vocabulary = "*Animals\r\nLion*le&wn\r\nFox*a)lw&phc\r\nDog*ku&wn\r\n"
                              "*Five\r\na*1\r\nb*2\r\nc*3\r\nd*4\r\ne*5\r\n"
                              "*Two\r\nx*10\r\ny*20\r\n";
const QString Prompt = QStringLiteral("Enter search text (English)");
} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each of its data rows, so no
    // row sees the position, mode or search text another one left.
    void init();
    void cleanup();

    void nextAndPreviousWrapAround_data();
    void nextAndPreviousWrapAround();
    void randomOrderShowsEveryItemOncePerCycle();
    void sourceLabelCarriesPrefixOnlyAfterReturn();
    void stepPutsSearchPromptBack_data();
    void stepPutsSearchPromptBack();
    void regularChosenFromListResetsWindow();
    void returnFromOtherModesPutsEnglishOnTop_data();
    void returnFromOtherModesPutsEnglishOnTop();
    void stepOnEmptyListChangesNothing();
    void pageKeysNeedTwoItems();

private:
    std::unique_ptr<Program> m_program;
};

void TestNavigation::init()
{
    // A fixed seed gives the same random order on every run; the count of repeats in the
    // random-order test depends on that.
    Random::seed(4711);
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
}

void TestNavigation::cleanup()
{
    // Ended here and not by the next assignment in init(), which would start the new program
    // before destroying the old one.
    m_program.reset();
}

void TestNavigation::nextAndPreviousWrapAround_data()
{
    QTest::addColumn<bool>("keys");
    QTest::newRow("buttons") << false;
    QTest::newRow("PgDn and PgUp") << true;
}

void TestNavigation::nextAndPreviousWrapAround()
{
    QFETCH(bool, keys);
    choose("Five");
    // The page keys go to the Next button in both directions, so the focus on Previous checked
    // further down comes from the program's handling of PgUp, not from the test.
    const auto next = [keys] {
        if (keys)
            QTest::keyClick(ui().Btn_next, Qt::Key_PageDown);
        else
            QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    };
    const auto previous = [keys] {
        if (keys)
            QTest::keyClick(ui().Btn_next, Qt::Key_PageUp);
        else
            QTest::mouseClick(ui().Btn_prev, Qt::LeftButton);
    };

    // From item 1 four steps reach item 5, the fifth wraps to 1, and Previous wraps from 1 back to
    // 5 before it goes on to 4.
    for (int step = 0; step < 4; ++step)
        next();
    QCOMPARE(shown(), QStringLiteral("e / 5"));
    QCOMPARE(counter(), QStringLiteral("5 of 5"));
    next();
    QCOMPARE(shown(), QStringLiteral("a / 1"));
    QCOMPARE(counter(), QStringLiteral("1 of 5"));
    previous();
    QCOMPARE(shown(), QStringLiteral("e / 5"));
    QCOMPARE(counter(), QStringLiteral("5 of 5"));
    previous();
    QCOMPARE(shown(), QStringLiteral("d / 4"));
    QCOMPARE(counter(), QStringLiteral("4 of 5"));
    // The flag must be down once the backward step is over.
    QVERIFY(!Form1->Btn_Prev_Clicked);
    if (keys)
        QCOMPARE(QApplication::focusWidget(), ui().Btn_prev);
    // Next after Previous goes forward again.
    next();
    QCOMPARE(counter(), QStringLiteral("5 of 5"));
}

void TestNavigation::randomOrderShowsEveryItemOncePerCycle()
{
    choose("Five");
    ui().Check_random->setChecked(true);
    QVERIFY(!ui().Btn_prev->isEnabled());

    // PgUp does nothing while Previous is disabled.
    const int first = Form1->ItemNo;
    QTest::keyClick(ui().Btn_next, Qt::Key_PageUp);
    QCOMPARE(Form1->ItemNo, first);

    // The item already on view counts as the first of its cycle, so four steps complete the five.
    std::set<int> cycle{ first };
    for (int step = 0; step < 4; ++step) {
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
        cycle.insert(Form1->ItemNo);
        // The counter gives the item's place in the list, not the number of steps taken: the third
        // item drawn may read "5 of 5".
        QCOMPARE(counter(), QStringLiteral("%1 of 5").arg(Form1->ItemNo));
        QCOMPARE(ui().Red_Eng->toPlainText(), Form1->Arr_work.row(Form1->ItemNo).top);
    }
    QCOMPARE(cycle.size(), size_t(5));

    // The cycle above is complete, so each round of five steps starts on a cycle boundary and must
    // again show five different items. Only the first step of a round can repeat the item before
    // it without breaking that rule.
    int repeatsAcrossCycles = 0;
    for (int round = 0; round < 40; ++round) {
        const int last = Form1->ItemNo;
        cycle.clear();
        for (int step = 0; step < 5; ++step) {
            Form1->Btn_NextClick();
            if (step == 0 && Form1->ItemNo == last)
                ++repeatsAcrossCycles;
            cycle.insert(Form1->ItemNo);
        }
        QCOMPARE(cycle.size(), size_t(5));
    }
    // A new cycle may begin with the item that ended the last one.
    QVERIFY(repeatsAcrossCycles > 0);
}

void TestNavigation::sourceLabelCarriesPrefixOnlyAfterReturn()
{
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(ui().Lbl_source->text(), QStringLiteral("Animals"));
    // Choosing Regular while already in it goes back to item 1, here from Fox to Lion, and only
    // this return writes the "Source: " prefix.
    chooseMode("Regular");
    QCOMPARE(shown(), QStringLiteral("Lion / le&wn"));
    QCOMPARE(ui().Lbl_source->text(), QStringLiteral("Source: Animals"));
    QVERIFY(!ui().Lbl_source->isHidden());
    // Lion to Fox to Dog to a: the third step enters "Five", and the label follows without the
    // prefix.
    for (int step = 0; step < 3; ++step)
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(ui().Lbl_source->text(), QStringLiteral("Five"));

    // With a single source chosen the label is hidden, after a step as well as after a return to
    // Regular mode.
    choose("Two");
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QVERIFY(ui().Lbl_source->isHidden());
    chooseMode("Regular");
    QVERIFY(ui().Lbl_source->isHidden());
}

void TestNavigation::stepPutsSearchPromptBack_data()
{
    QTest::addColumn<QString>("search"); // searched for first, unless empty
    QTest::addColumn<bool>("edit"); // then the box is given `text` as the user types it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // The rows together give the rule: a step fills the box with the prompt only if it is empty.
    // Text that was typed but not searched stays, and so does the text of a current search.
    QTest::newRow("emptied") << "" << true << "" << Prompt;
    QTest::newRow("typed") << "" << true << "lion"
                           << "lion";
    QTest::newRow("results current") << "o" << false << ""
                                     << "o";
    QTest::newRow("emptied during a search") << "o" << true << "" << Prompt;
}

void TestNavigation::stepPutsSearchPromptBack()
{
    QFETCH(QString, search);
    QFETCH(bool, edit);
    QFETCH(QString, text);
    QFETCH(QString, after);
    if (!search.isEmpty()) {
        ui().Edt_search->setText(search);
        QTest::mouseClick(ui().Btn_search, Qt::LeftButton);
        QVERIFY(Form1->ResultsCurrent());
    }
    if (edit) {
        // Input goes through the keyboard because QLineEdit emits textEdited for user edits but
        // not for setText(). Selecting everything first lets one Delete empty the box, or the
        // typed text replace what is there.
        ui().Edt_search->setFocus();
        ui().Edt_search->selectAll();
        if (text.isEmpty())
            QTest::keyClick(ui().Edt_search, Qt::Key_Delete);
        else
            QTest::keyClicks(ui().Edt_search, text);
    }
    const QString counterBefore = counter();
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(ui().Edt_search->text(), after);
    // Shows that the step really ran, so an unchanged box is not just a click without effect. The
    // search for "o" still leaves Lion, Fox and Dog to step through.
    QVERIFY(counter() != counterBefore);
}

void TestNavigation::regularChosenFromListResetsWindow()
{
    choose("Five");
    ui().Check_random->setChecked(true);
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    chooseMode("Regular");
    verifyRegularMode(5);
    // Random order is gone but the chosen source is kept: the first item is a of "Five", not Lion
    // of the whole file.
    QCOMPARE(shown(), QStringLiteral("a / 1"));
    QCOMPARE(Form1->PreviousMode, QStringLiteral("Regular"));
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);
}

void TestNavigation::returnFromOtherModesPutsEnglishOnTop_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("Practice") << "Practice";
    QTest::newRow("Test") << "Test";
}

void TestNavigation::returnFromOtherModesPutsEnglishOnTop()
{
    QFETCH(QString, mode);
    choose("Five");
    ui().Check_top->setChecked(true);
    // The box swaps the two sides, so "a / 1" reads "1 / a" until the return to Regular mode swaps
    // them back.
    QCOMPARE(shown(), QStringLiteral("1 / a"));
    chooseMode(mode);
    QCOMPARE(Form1->PreviousMode, mode);
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    verifyRegularMode(5);
    QVERIFY(!ui().Check_top->isChecked());
    QCOMPARE(Form1->OnTop, QStringLiteral("English"));
    QCOMPARE(shown(), QStringLiteral("a / 1"));
    QCOMPARE(ui().Red_Gk->font().family(), QStringLiteral("SPIonic"));
    // Looks at an item that is not on view: the whole working list must be turned back, not just
    // the pair shown. Rows count from 1, so row 2 is b.
    QCOMPARE(Form1->Arr_work.row(2).top, QStringLiteral("b"));
    // Leaving by Esc clears PreviousMode, whereas choosing Regular from the list sets it to
    // "Regular".
    QCOMPARE(Form1->PreviousMode, QString());
}

void TestNavigation::stepOnEmptyListChangesNothing()
{
    Program::writeFile(m_program->file("Sources.txt"), QByteArray());
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QCOMPARE(Form1->WorkingCount, 0);
    // A disabled button would swallow the click, and the checks below would then pass without the
    // step code having run.
    QVERIFY(ui().Btn_next->isEnabled());
    const int itemNo = Form1->ItemNo;
    const QString before = counter();
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QTest::mouseClick(ui().Btn_prev, Qt::LeftButton);
    QCOMPARE(Form1->ItemNo, itemNo);
    QCOMPARE(counter(), before);
    QCOMPARE(shown(), QStringLiteral(" / "));
    // A Previous that finds no item must not leave the flag up for the next step.
    QVERIFY(!Form1->Btn_Prev_Clicked);
    chooseMode("Regular");
    verifyRegularMode(0);
}

void TestNavigation::pageKeysNeedTwoItems()
{
    // A file of one item loads without the too-few-items state; the page keys still do nothing.
    Program::writeFile(m_program->file("Sources.txt"), "*One\r\nonly*1\r\n");
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QCOMPARE(Form1->WorkingCount, 1);
    // With one item a step wraps from 1 to 1 and the counter cannot show it, so the emptied search
    // box serves as the trace of a step.
    ui().Edt_search->clear();
    QTest::keyClick(ui().Btn_next, Qt::Key_PageDown);
    QTest::keyClick(ui().Btn_next, Qt::Key_PageUp);
    // No step ran: a step would have put the search prompt back.
    QCOMPARE(ui().Edt_search->text(), QString());
    // The button, unlike the keys, does step with one item: the counter stays at "1 of 1", but the
    // prompt returns.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("1 of 1"));
    QCOMPARE(ui().Edt_search->text(), Prompt);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
