// Practice and Test: their start, the answer panel, the scoring, the end of a practice round,
// the test questions, the Test Result window and every way out of a test.
#include "StudyModes.h"
#include "app/Platform.h"
#include "data/Random.h"
#include "data/Score.h"
#include "collections/TForm8.h"
#include "main/TForm3.h"
#include "support/TestSupport.h"
#include "ui_TForm3.h"
#include "ui_TForm6.h"

#include <QTest>

#include <set>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// Four sources, each a heading line that begins with a star and then lines of top text, star,
// bottom text. Their sizes matter to the tests: 3, 5, 2 and 12 items. Twelve is the one large
// enough for an empty test box to give 10 questions instead of the whole source.
const QByteArray Vocabulary = "*Animals\r\nLion*le&wn\r\nFox*a)lw&phc\r\nDog*ku&wn\r\n"
                              "*Five\r\na*1\r\nb*2\r\nc*3\r\nd*4\r\ne*5\r\n"
                              "*Two\r\nx*10\r\ny*20\r\n"
                              "*Twelve\r\nt1*1\r\nt2*2\r\nt3*3\r\nt4*4\r\nt5*5\r\nt6*6\r\n"
                              "t7*7\r\nt8*8\r\nt9*9\r\nt10*10\r\nt11*11\r\nt12*12\r\n";

Ui::TForm3& ui3()
{
    return *Form3->ui;
}

// Reads the colour from the palette's Highlight role, which is where both the gauge of the main
// window and that of the result window are expected to carry it.
QColor gaugeColour(QWidget* gauge)
{
    return gauge->palette().color(QPalette::Highlight);
}

// The count has to be in the box before the mode is chosen, because choosing Test reads it at once
// and either starts the test or refuses it. An empty string is a valid count here and asks for the
// default.
void startTest(const QString& count)
{
    ui().EdtTestQ->setText(count);
    chooseMode("Test");
}

// Reveals the answer and marks it, as the user does in a test.
void answerTest(bool right)
{
    // The reveal must come first: both answer buttons stay disabled in a test until the panel has
    // been clicked away.
    QTest::mouseClick(ui().Panel, Qt::LeftButton);
    QTest::mouseClick(right ? ui().Btn_correct : ui().Btn_oops, Qt::LeftButton);
}

// Checks the state at the first question of an accepted test. While it runs, WorkingCount holds
// the number of questions and WorkingCount_PrevTest the size of the source, so 5 questions from
// Twelve give 5 and 12. By default a failed check returns from this helper alone; the calling test
// is marked as failed but runs on.
void verifyTestRunning(int questions, int sourceCount)
{
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Test"));
    QVERIFY(Form1->WorkingCount_PrevTest_Set);
    QCOMPARE(Form1->WorkingCount, questions);
    QCOMPARE(Form1->WorkingCount_PrevTest, sourceCount);
    // The total beside the box keeps showing the size of the source, not the number of questions
    // asked.
    QCOMPARE(ui().Lbl_TestQTotal->text(), QString::number(sourceCount));
    QVERIFY(!ui().Lbl_TestProg->isHidden());
    QVERIFY(!ui().Btn_correct->isHidden());
    QVERIFY(!ui().Panel->isHidden());
    QVERIFY(ui().Panel_itemno->isHidden());
    QVERIFY(ui().Check_random->isChecked());
    // Whatever could change the list or the order is locked during the test. The two answer
    // buttons are in this list because the answer has not been revealed yet.
    for (QWidget* disabled : std::initializer_list<QWidget*>{ ui().Btn_correct, ui().Btn_oops, ui().EdtTestQ,
             ui().Btn_list, ui().Check_random, ui().Combo_src, ui().Btn_prev, ui().Check_top, ui().RedSPIonic })
        QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    QCOMPARE(ControlColours::text(ui().Lbl_TestQ), Colours::clGrayText);
}
} // namespace

// Each test function, and each data row, gets a program of its own from init and loses it in
// cleanup, so no mode, score or box text carries over from one to the next.
class TestPracticeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void practiceStartsWithHiddenAnswer();
    void firstQuestionIsNeverTheItemOnDisplay();
    void practiceRoundsScoreAndAskToGoAgain();
    void lastAnswerStaysInViewDuringQuestion_data();
    void lastAnswerStaysInViewDuringQuestion();
    void scoreAndGaugeColour_data();
    void scoreAndGaugeColour();
    void testCounts_data();
    void testCounts();
    void refusedCountIsShownAndLeavesNoFlags_data();
    void refusedCountIsShownAndLeavesNoFlags();
    void refusalHintGoesWithItsText();
    void testAsksDistinctQuestionsThenShowsResult_data();
    void testAsksDistinctQuestionsThenShowsResult();
    void resultAnimation_data();
    void resultAnimation();
    void escAbandonsTest();
    void leavingTestThroughModeListRestoresCount_data();
    void leavingTestThroughModeListRestoresCount();
    void testChosenAgainStartsAfresh();
    void enterInTestBox_data();
    void enterInTestBox();
    void keyboardStaysWithTheAnswerDuringATest_data();
    void keyboardStaysWithTheAnswerDuringATest();
    void greekOnTopStaysWhenPreviousModeIsEmpty();
    void pageDownAnswersInPracticeOnly();
    void twoItemsInPracticeAndTest();

private:
    // Owns the running program. The helpers reach its windows through globals such as Form1, so
    // those may be used only between init and cleanup.
    std::unique_ptr<Program> m_program;
};

void TestPracticeTest::init()
{
    // Seeded before the program starts, so that the order in which items are drawn is the same on
    // each run and a failure can be repeated.
    Random::seed(2024);
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
}

void TestPracticeTest::cleanup()
{
    // The callback set by lastAnswerStaysInViewDuringQuestion captures that function's locals by
    // reference. It has to go before the program is taken down, or a message shown then would
    // write to variables that no longer exist.
    Platform::Testing::setWhileShown(nullptr);
    m_program.reset();
}

void TestPracticeTest::practiceStartsWithHiddenAnswer()
{
    choose("Five");
    // Text is put in the editor first, so that the check for an empty editor further down proves
    // that starting Practice clears it.
    ui().RedSPIonic->setPlainText("a)gge/llw");
    chooseMode("Practice");

    QCOMPARE(Form1->PreviousMode, QStringLiteral("Practice"));
    QCOMPARE(ui().Btn_next->height(), TForm1::HalfNextHeight);
    for (QWidget* visible :
        std::initializer_list<QWidget*>{ ui().Panel, ui().Shp_correct, ui().Shp_incorrect, ui().Pnl_right,
            ui().Pnl_wrong, ui().Btn_oops, ui().Gauge, ui().Shape1, ui().Shape5, ui().Lbl_pc, ui().Panel_itemno })
        QVERIFY2(!visible->isHidden(), qPrintable(visible->objectName()));
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui().Btn_correct, ui().BtnPrincPart, ui().Lbl_GkEditor, ui().Lbl_TestProg, ui().PnlEsc })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (QWidget* disabled : std::initializer_list<QWidget*>{ ui().Combo_src, ui().Btn_editfile, ui().Btn_reload,
             ui().Edt_search, ui().Btn_search, ui().Check_top, ui().BtnUp, ui().BtnDown, ui().Btn_prev,
             ui().ChkWholeWord, ui().RedSPIonic })
        QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    for (QWidget* enabled : std::initializer_list<QWidget*>{
             ui().Btn_oops, ui().Check_random, ui().EdtTestQ, ui().Combo_mode, ui().Btn_next })
        QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
    QCOMPARE(ui().RedSPIonic->toPlainText(), QString());
    QVERIFY(ui().Check_random->isChecked());
    // Starting the mode has drawn exactly one item, and that item is the one on show.
    QCOMPARE(Form1->RandomItemsTillNow(), 1);
    QCOMPARE(Form1->RandomNo, Form1->ItemNo);
    // In Practice the counter gives the item's place in the source, not the number of the
    // question; with item 4 drawn first it reads "4 of 5".
    QCOMPARE(counter(), QStringLiteral("%1 of 5").arg(Form1->ItemNo));
    // With no answer given there is no percentage to work out, so the label holds the bare sign
    // instead of "0%".
    QCOMPARE(ui().Lbl_pc->text(), QStringLiteral("%"));
    QCOMPARE(ui().Pnl_right->text(), QStringLiteral("0"));
    QCOMPARE(ui().Pnl_wrong->text(), QStringLiteral("0"));
    QCOMPARE(ui().Gauge->value(), 0);

    // Revealing uncovers the bottom text; in Practice there is nothing to enable.
    QTest::mouseClick(ui().Panel, Qt::LeftButton);
    QVERIFY(ui().Panel->isHidden());
    QVERIFY(ui().Btn_correct->isHidden());
    QCOMPARE(ui().Red_Gk->toPlainText(), Form1->Arr_work.row(Form1->ItemNo).bottom);
}

void TestPracticeTest::firstQuestionIsNeverTheItemOnDisplay()
{
    // With two items a free draw would repeat the one on display about half the time, so twenty
    // attempts in a row are very unlikely to pass by luck.
    choose("Two");
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString onDisplay = ui().Red_Eng->toPlainText();
        // Even attempts start a Test and odd ones a Practice. The test box is empty here, which
        // with two items gives a test of two questions.
        chooseMode(attempt % 2 ? "Practice" : "Test");
        QVERIFY(ui().Red_Eng->toPlainText() != onDisplay);
        QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
        // Stepping on after two attempts out of three changes which item is on display at the next
        // start, so both items get their turn as the one to avoid.
        if (attempt % 3)
            QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    }
}

void TestPracticeTest::practiceRoundsScoreAndAskToGoAgain()
{
    choose("Five");
    chooseMode("Practice");
    // right, wrong, right after reveal, wrong after reveal, right by PgDn
    std::set<int> round{ Form1->ItemNo };
    // In Practice the Next button itself means "right"; it scores the item and draws the following
    // one, whether or not the answer was revealed.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    round.insert(Form1->ItemNo);
    QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    round.insert(Form1->ItemNo);
    QTest::mouseClick(ui().Panel, Qt::LeftButton);
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    // An answer given after a reveal puts the panel back over the new item, so its bottom text is
    // not given away.
    QVERIFY(!ui().Panel->isHidden());
    round.insert(Form1->ItemNo);
    QTest::mouseClick(ui().Panel, Qt::LeftButton);
    QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    round.insert(Form1->ItemNo);
    // Five different numbers from five draws: within a round an item does not come twice.
    QCOMPARE(round.size(), size_t(5));
    // Four answers so far, two by Next and two by Oops, which makes 2 of 4 and so 50%. The fifth
    // item is on show but not yet scored.
    QCOMPARE(ui().Pnl_right->text(), QStringLiteral("2"));
    QCOMPARE(ui().Pnl_wrong->text(), QStringLiteral("2"));
    QCOMPARE(ui().Lbl_pc->text(), QStringLiteral("50%"));
    QVERIFY(Platform::Testing::shown().isEmpty());

    // The reply has to be set before the key is pressed, since the last answer of the round opens
    // the question during that key press.
    Platform::Testing::setNextConfirm(true);
    QTest::keyClick(ui().Btn_next, Qt::Key_PageDown);
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QCOMPARE(Platform::Testing::shown().last().kind, Platform::Testing::Kind::Confirm);
    // The answer by PgDn is counted before the question is worded: 3 right of 5 gives 60%.
    QCOMPARE(Platform::Testing::shown().last().text, QStringLiteral("You scored 60%. Another practice round?"));
    // Yes: the scores start again and the item already drawn opens the new round.
    QCOMPARE(Form1->Total, 0);
    QCOMPARE(Form1->RightSoFar, 0);
    QCOMPARE(ui().Lbl_pc->text(), QStringLiteral("%"));
    QCOMPARE(ui().Pnl_right->text(), QStringLiteral("0"));
    QCOMPARE(ui().Gauge->value(), 0);
    QVERIFY(!ui().Panel->isHidden());
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Practice"));
    QCOMPARE(ui().Red_Eng->toPlainText(), Form1->Arr_work.row(Form1->ItemNo).top);

    // The item already on show counts as the first of the new round, so four answers bring up the
    // other four and the fifth answer, given below, ends the round.
    round = { Form1->ItemNo };
    for (int answer = 0; answer < 4; ++answer) {
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
        round.insert(Form1->ItemNo);
    }
    QCOMPARE(round.size(), size_t(5));
    Platform::Testing::setNextConfirm(false);
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(Platform::Testing::shown().last().text, QStringLiteral("You scored 100%. Another practice round?"));
    // Answering No leaves Practice altogether, with the whole source of five items back in Regular
    // mode.
    verifyRegularMode(5);
}

void TestPracticeTest::lastAnswerStaysInViewDuringQuestion_data()
{
    QTest::addColumn<bool>("revealed");
    QTest::newRow("revealed") << true;
    QTest::newRow("not revealed") << false;
}

void TestPracticeTest::lastAnswerStaysInViewDuringQuestion()
{
    QFETCH(bool, revealed);
    choose("Two");
    chooseMode("Practice");
    // One answer out of two, so the next one is the last of the round and brings up the question.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    if (revealed)
        QTest::mouseClick(ui().Panel, Qt::LeftButton);
    const QString lastAnswer = ui().Red_Gk->toPlainText();
    bool panelUp = !revealed;
    QString bottom;
    // Runs while the question is on show. The state has to be caught here, because after Yes the
    // new round covers the answer again and the checks would come too late.
    Platform::Testing::setWhileShown([&](const Platform::Testing::Shown&) {
        panelUp = !ui().Panel->isHidden();
        bottom = ui().Red_Gk->toPlainText();
    });
    Platform::Testing::setNextConfirm(true);
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(Platform::Testing::shown().size(), 1);
    // The question must neither uncover an answer the user has not asked for nor cover one already
    // revealed, and the bottom text must still belong to the item just answered.
    QCOMPARE(panelUp, !revealed);
    QCOMPARE(bottom, lastAnswer);
    // Yes begins a new round with its answer hidden, in both cases.
    QVERIFY(!ui().Panel->isHidden());
}

void TestPracticeTest::scoreAndGaugeColour_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    // The rows cover the colour bands: dark green at 75%, black at 50%, red at 40% and below, and
    // bright green at 80%.
    QTest::newRow("3 of 4") << 3 << 1 << "75%" << QColor(0, 128, 0);
    QTest::newRow("1 of 2") << 1 << 1 << "50%" << QColor(0, 0, 0);
    QTest::newRow("2 of 5") << 2 << 3 << "40%" << QColor(255, 0, 0);
    QTest::newRow("4 of 5") << 4 << 1 << "80%" << QColor(0, 255, 0);
    // 1 of 8 is 12.5%, and both the label and the gauge show 12: the half is not rounded up.
    QTest::newRow("1 of 8") << 1 << 7 << "12%" << QColor(255, 0, 0);
    QTest::newRow("0 of 3") << 0 << 3 << "0%" << QColor(255, 0, 0);
}

void TestPracticeTest::scoreAndGaugeColour()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    // The longest row gives 8 answers, so with twelve items the round does not end and no question
    // interrupts the scoring.
    choose("Twelve");
    chooseMode("Practice");
    for (int i = 0; i < wrong; ++i)
        QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    for (int i = 0; i < right; ++i)
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(Form1->Total, right + wrong);
    QCOMPARE(ui().Pnl_right->text(), QString::number(right));
    QCOMPARE(ui().Pnl_wrong->text(), QString::number(wrong));
    QCOMPARE(ui().Lbl_pc->text(), label);
    // The label without its percent sign is the number expected on the gauge, so the two cannot
    // drift apart.
    QCOMPARE(ui().Gauge->value(), label.chopped(1).toInt());
    QCOMPARE(gaugeColour(ui().Gauge), colour);
}

// The accepted range is 2 to the number of items, both ends included. An empty box is not an
// error: it means 10 questions, or the whole source if that is smaller.
void TestPracticeTest::testCounts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("questions"); // 0: rejected
    QTest::newRow("0") << "Twelve"
                       << "0" << 0;
    QTest::newRow("1") << "Twelve"
                       << "1" << 0;
    QTest::newRow("2") << "Twelve"
                       << "2" << 2;
    QTest::newRow("N") << "Twelve"
                       << "12" << 12;
    QTest::newRow("N + 1") << "Twelve"
                           << "13" << 0;
    // Text that merely begins with a number is refused as a whole; "5a" is not taken as 5.
    QTest::newRow("not a number") << "Twelve"
                                  << "5a" << 0;
    QTest::newRow("empty, many items") << "Twelve"
                                       << "" << 10;
    QTest::newRow("empty, five items") << "Five"
                                       << "" << 5;
}

void TestPracticeTest::testCounts()
{
    QFETCH(QString, source);
    QFETCH(QString, box);
    QFETCH(int, questions);
    choose(source);
    // Moves to the second item, so that a refused start can be shown to keep the user's place
    // instead of going back to the first.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    // Read before the start, because an accepted test replaces WorkingCount with the number of
    // questions.
    const int count = Form1->WorkingCount;
    startTest(box);
    QCOMPARE(Form1->PreviousMode, QStringLiteral("Test"));
    QVERIFY(ui().BtnPrincPart->isHidden());
    if (questions > 0) {
        verifyTestRunning(questions, count);
        // The box is filled with the count really used, so an empty box on Five reads "5" once the
        // test runs.
        QCOMPARE(ui().EdtTestQ->text(), QString::number(questions));
        QCOMPARE(ui().Lbl_TestProg->text(), QStringLiteral("1 of %1").arg(questions));
        return;
    }
    // After a refusal the mode list still says Test although no test is running.
    // WorkingCount_PrevTest_Set tells the two states apart, so code that needs to know whether a
    // test runs cannot go by the mode name.
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Test"));
    QVERIFY(!Form1->WorkingCount_PrevTest_Set);
    QCOMPARE(Form1->WorkingCount, count);
    // The keyboard is put in the box, still enabled, so that the user can type another count
    // straight away.
    QCOMPARE(Form1->focusWidget(), ui().EdtTestQ);
    QVERIFY(ui().EdtTestQ->isEnabled());
    QVERIFY(ui().Lbl_TestProg->isHidden());
    // Nothing to step through: Next changes nothing.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("2 of %1").arg(count));
    QCOMPARE(Form1->ItemNo, 2);
    // Esc leaves the refused state as it leaves a running test: Regular mode with the full source,
    // and an empty box.
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    verifyRegularMode(count);
    QCOMPARE(ui().EdtTestQ->text(), QString());
}

// Covers both ways of starting, from both modes, with counts below 2 and above the five items of
// the source. Coming from Practice matters because its panel, gauge and buttons are on show and
// have to go.
void TestPracticeTest::refusedCountIsShownAndLeavesNoFlags_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("byEnter"); // Enter in the box rather than the mode list
    QTest::addColumn<QString>("box");
    QTest::newRow("Regular, mode list, 99") << "Regular" << false << "99";
    QTest::newRow("Practice, mode list, 6") << "Practice" << false << "6";
    QTest::newRow("Practice, Enter, 1") << "Practice" << true << "1";
    QTest::newRow("Regular, Enter, 0") << "Regular" << true << "0";
}

void TestPracticeTest::refusedCountIsShownAndLeavesNoFlags()
{
    QFETCH(QString, from);
    QFETCH(bool, byEnter);
    QFETCH(QString, box);
    choose("Five");
    chooseMode(from);
    ui().EdtTestQ->setText(box);
    if (byEnter) {
        ui().EdtTestQ->setFocus();
        QTest::keyClick(ui().EdtTestQ, Qt::Key_Return);
    } else {
        chooseMode("Test");
    }
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Test"));
    QVERIFY(!Form1->WorkingCount_PrevTest_Set);

    // The box itself says why no test starts; nothing of Practice is left to click.
    QCOMPARE(ControlColours::background(ui().EdtTestQ), Colours::clYellow);
    QCOMPARE(ui().EdtTestQ->toolTip(), QStringLiteral("Enter a number from 2 to 5"));
    // The reason shows without hovering, over no control that is on show.
    QVERIFY(ui().Lbl_TestQRefused->isVisible());
    QCOMPARE(ui().Lbl_TestQRefused->text(), QStringLiteral("Enter a number from 2 to 5"));
    // The geometry of a widget is given in the coordinates of its parent, so the loop below looks
    // at direct children of the form alone; rectangles of deeper widgets could not be compared.
    const QRect reason = ui().Lbl_TestQRefused->geometry();
    QVERIFY(Form1->rect().contains(reason));
    for (QWidget* other : Form1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != ui().Lbl_TestQRefused && other->isVisible())
            QVERIFY2(!other->geometry().intersects(reason), qPrintable(other->objectName()));
    }
    // It is wide enough to be read whole.
    QVERIFY(ui().Lbl_TestQRefused->heightForWidth(reason.width()) <= reason.height());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui().Panel, ui().Btn_oops, ui().Btn_correct, ui().Gauge, ui().Lbl_pc, ui().Pnl_right, ui().Lbl_TestProg })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    // The Next button has its full height again, not the half height that it has in Practice and
    // in a running test.
    QCOMPARE(ui().Btn_next->height(), TForm1::FullNextHeight);

    // "Oops!" (clicked from code) and Previous in this state leave no flag for later steps.
    Form1->Btn_oopsClick();
    Form1->Btn_prevClick();
    QVERIFY(!Form1->ClickedOops);
    QVERIFY(!Form1->Btn_Prev_Clicked);
    // Leaving the mode must also take away the yellow colour, the tooltip and the line with the
    // reason, or they would stand beside a box that is now empty.
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    QCOMPARE(ControlColours::background(ui().EdtTestQ), Colours::clWindow);
    QCOMPARE(ui().EdtTestQ->toolTip(), QString());
    QVERIFY(ui().Lbl_TestQRefused->isHidden());
    // Steps from item 1 to item 2, which shows that the earlier call for Previous has no late
    // effect on the direction.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("2 of 5"));
    chooseMode("Practice");
    // The first answer counts as right and none as wrong, so the Oops called while no test was
    // running has not been carried into this round.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(Form1->RightSoFar, 1);
    QCOMPARE(Form1->WrongSoFar, 0);
}

void TestPracticeTest::refusalHintGoesWithItsText()
{
    choose("Twelve");
    startTest("40");
    QCOMPARE(ui().EdtTestQ->toolTip(), QStringLiteral("Enter a number from 2 to 12"));
    // Typing a new count takes the refusal away; the accepted count then starts the test.
    ui().EdtTestQ->setFocus();
    // Backspace turns the refused 40 into 4, which lies within 2 to 12, so the Enter that follows
    // starts a test of four questions.
    QTest::keyClick(ui().EdtTestQ, Qt::Key_Backspace);
    QCOMPARE(ControlColours::background(ui().EdtTestQ), Colours::clWindow);
    QVERIFY(ui().Lbl_TestQRefused->isHidden());
    QCOMPARE(ui().EdtTestQ->toolTip(), QString());
    QTest::keyClick(ui().EdtTestQ, Qt::Key_Return);
    verifyTestRunning(4, 12);
    QCOMPARE(ControlColours::background(ui().EdtTestQ), Colours::clWindow);
}

// One test is shorter than its source and one uses all of it; the second can find a different item
// for each question only if no draw is wasted on a repeat. The rows also close the result window
// in different ways.
void TestPracticeTest::testAsksDistinctQuestionsThenShowsResult_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("5 questions, Esc") << 5 << true;
    QTest::newRow("12 of 12, close button") << 12 << false;
}

void TestPracticeTest::testAsksDistinctQuestionsThenShowsResult()
{
    QFETCH(int, questions);
    QFETCH(bool, byEsc);
    choose("Twelve");
    startTest(QString::number(questions));
    std::set<int> asked;
    int right = 0;
    for (int k = 1; k <= questions; ++k) {
        QCOMPARE(ui().Lbl_TestProg->text(), QStringLiteral("%1 of %2").arg(k).arg(questions));
        asked.insert(Form1->ItemNo);
        QCOMPARE(ui().Red_Eng->toPlainText(), Form1->Arr_work.row(Form1->ItemNo).top);
        // Before the answer is revealed Next changes nothing.
        const int itemNo = Form1->ItemNo;
        // Next is how an item is marked right in Practice, but in a test it must neither score nor
        // move on, or a question could be skipped unseen.
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
        QCOMPARE(Form1->ItemNo, itemNo);
        QCOMPARE(Form1->Total, k - 1);
        QVERIFY(!ui().Btn_correct->isEnabled());

        QTest::mouseClick(ui().Panel, Qt::LeftButton);
        QVERIFY(ui().Btn_correct->isEnabled());
        QVERIFY(ui().Btn_oops->isEnabled());
        // Every third answer is wrong. Five questions give 4 right, and twelve give 8, since
        // questions 3, 6, 9 and 12 are missed.
        const bool answerRight = k % 3 != 0;
        right += answerRight;
        // The last question is left out of this branch because its answer opens the result window,
        // which needs a handler first.
        if (k < questions) {
            answerTest(answerRight);
            QVERIFY(!ui().Btn_correct->isEnabled());
            QVERIFY(!ui().Panel->isHidden());
            continue;
        }
        bool opened = false;
        // Taken before the last answer, to compare with what the main window shows behind the
        // result.
        const QString lastBottom = ui().Red_Gk->toPlainText();
        // The handler has to be in place before the answer is clicked: the result window is modal,
        // so that click does not return until the window has been closed.
        onNextModal(
            [&](QDialog& dialog) {
                QCOMPARE(&dialog, static_cast<QDialog*>(Form3));
                // FormActivate writes the score into the window, so the texts are read only once
                // the window is active.
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                QCOMPARE(ui3().Pnl_result->text(), QStringLiteral("%1 out of %2").arg(right).arg(questions));
                QCOMPARE(ui3().Pnl_percent->text(), QStringLiteral("%1%").arg(Score::percentage(right, questions)));
                // The count is back while the result shows; the last answer stays in view.
                QVERIFY(!Form1->WorkingCount_PrevTest_Set);
                QCOMPARE(Form1->WorkingCount, 12);
                QVERIFY(ui().Panel->isHidden());
                QCOMPARE(ui().Red_Gk->toPlainText(), lastBottom);
                QVERIFY(ui().EdtTestQ->isEnabled());
                if (byEsc)
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                else
                    dialog.close();
            },
            &opened);
        QTest::mouseClick(answerRight ? ui().Btn_correct : ui().Btn_oops, Qt::LeftButton);
        // Without this check a result window that never opened would go unnoticed, since the
        // comparisons above run inside the handler.
        QVERIFY(opened);
    }
    QCOMPARE(asked.size(), size_t(questions));
    QVERIFY(Form3->isHidden());
    verifyRegularMode(12);
    QCOMPARE(ui().EdtTestQ->text(), QString());
    // The score is cleared after the result has been read, not before, as the result window takes
    // its figures from the main form.
    QCOMPARE(Form1->Total, 0);
    QCOMPARE(Form1->Percentage, 0.0);
    // Closing also puts the result window back to its starting font size, without pictures and
    // with no step width, so that the next result can be animated from the beginning.
    QCOMPARE(ui3().Pnl_percent->font().pointSize(), TForm3::StartPointSize);
    QVERIFY(ui3().Image1->isHidden());
    QCOMPARE(Form3->increment, 0);
}

// The step width grows with the score: 3 at 40%, 4 at 50%, 5 at 75%, 6 at 80% and 7 at 100%. The
// pictures appear at 80% and above, not at 75%.
void TestPracticeTest::resultAnimation_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("badges");
    QTest::newRow("10 of 10") << 10 << 10 << 7 << QColor(0, 255, 0) << true;
    QTest::newRow("4 of 5") << 4 << 5 << 6 << QColor(0, 255, 0) << true;
    QTest::newRow("3 of 4") << 3 << 4 << 5 << QColor(0, 128, 0) << false;
    QTest::newRow("1 of 2") << 1 << 2 << 4 << QColor(0, 0, 0) << false;
    QTest::newRow("2 of 5") << 2 << 5 << 3 << QColor(255, 0, 0) << false;
}

void TestPracticeTest::resultAnimation()
{
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(int, increment);
    QFETCH(QColor, colour);
    QFETCH(bool, badges);
    // The score fields are filled in directly because FormActivate reads them from the main form;
    // no test has to be played for this.
    Form1->RightSoFar = right;
    Form1->Total = total;
    Form1->Percentage = Score::percentage(right, total);

    // The ticks are driven here; no event loop runs, so the window's own timer never fires.
    Form3->FormActivate();
    QVERIFY(Form3->Timer1->isActive());
    QCOMPARE(Form3->Timer1->interval(), 20);
    QCOMPARE(Form3->increment, increment);
    QCOMPARE(ui3().Pnl_result->text(), QStringLiteral("%1 out of %2").arg(right).arg(total));
    QCOMPARE(gaugeColour(ui3().Gauge_result), colour);
    QCOMPARE(ui3().Gauge_result->value(), 0);
    // The first 13 ticks each add one point to the font and one step to the gauge, so 10 of 10
    // stands at 13 times 7, or 91, before the last tick.
    for (int tick = 1; tick <= 13; ++tick) {
        Form3->Timer1Timer();
        QCOMPARE(ui3().Pnl_percent->font().pointSize(), TForm3::StartPointSize + tick);
        QCOMPARE(ui3().Gauge_result->value(), tick * increment);
        QVERIFY(ui3().Image1->isHidden());
        QVERIFY(Form3->Timer1->isActive());
    }
    // The fourteenth tick sets the end values instead of adding a step. That matters in both
    // directions: 10 of 10 goes from 91 up to 100, while 1 of 2 has reached 52 and comes back to
    // 50.
    Form3->Timer1Timer();
    QCOMPARE(ui3().Pnl_percent->font().pointSize(), TForm3::EndPointSize);
    QCOMPARE(ui3().Gauge_result->value(), int(Form1->Percentage));
    QVERIFY(!Form3->Timer1->isActive());
    QCOMPARE(ui3().Image1->isHidden(), !badges);
    QCOMPARE(ui3().Image2->isHidden(), !badges);
}

void TestPracticeTest::escAbandonsTest()
{
    choose("Twelve");
    startTest("5");
    answerTest(true);
    answerTest(false);
    QCOMPARE(Form1->Total, 2);
    bool opened = false;
    // The handler does nothing by itself; it is there so that a result window, if one opened,
    // would be noticed through the flag.
    onNextModal([](QDialog&) {}, &opened);
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    // Lets events that are already posted run first, so that a window opened with a delay would be
    // caught too.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    verifyRegularMode(12);
    QVERIFY(!Form1->WorkingCount_PrevTest_Set);
    QCOMPARE(Form1->Total, 0);
    QCOMPARE(ui().EdtTestQ->text(), QString());
    QVERIFY(Platform::Testing::shown().isEmpty());
}

void TestPracticeTest::leavingTestThroughModeListRestoresCount_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("Regular") << "Regular";
    QTest::newRow("Practice") << "Practice";
    QTest::newRow("Automatic") << "Automatic";
}

void TestPracticeTest::leavingTestThroughModeListRestoresCount()
{
    QFETCH(QString, mode);
    choose("Twelve");
    startTest("4");
    answerTest(true);
    QString counterInWindow;
    bool opened = false;
    // Automatic opens a modal window during the mode change, so the counter has to be read from
    // inside a handler set beforehand.
    if (mode == "Automatic")
        onNextModal([&](QDialog&) { counterInWindow = counter(); }, &opened);
    chooseMode(mode);
    QVERIFY(!Form1->WorkingCount_PrevTest_Set);
    // Each way out must give back all twelve items; otherwise the new mode would go on with the
    // four of the test.
    QCOMPARE(Form1->WorkingCount, 12);
    QCOMPARE(ui().Lbl_TestQTotal->text(), QStringLiteral("12"));
    QVERIFY(ui().Lbl_TestProg->isHidden());
    QVERIFY(ui().Btn_correct->isHidden());
    if (mode == "Regular") {
        verifyRegularMode(12);
    } else if (mode == "Practice") {
        // The new round draws from the whole source, and the controls locked by the test are free
        // again.
        QCOMPARE(counter(), QStringLiteral("%1 of 12").arg(Form1->ItemNo));
        QVERIFY(!ui().Panel_itemno->isHidden());
        QVERIFY(ui().EdtTestQ->isEnabled());
        QVERIFY(ui().Check_random->isEnabled());
        QCOMPARE(Form1->Total, 0);
        QCOMPARE(ControlColours::text(ui().Lbl_TestQ), Colours::clWindowText);
    } else {
        QVERIFY(opened);
        // The full count was already back when the window opened, not merely after it closed.
        QCOMPARE(counterInWindow, QStringLiteral("%1 of 12").arg(Form1->ItemNo));
        // The window was closed without an answer: the Automatic layout stays, without timer.
        QCOMPARE(Form1->CurrentMode(), QStringLiteral("Automatic"));
        QVERIFY(ui().Panel->isHidden());
        QCOMPARE(ui().Btn_next->height(), TForm1::FullNextHeight);
    }
}

void TestPracticeTest::testChosenAgainStartsAfresh()
{
    choose("Twelve");
    startTest("5");
    answerTest(true);
    answerTest(true);
    // The third question is left revealed but unanswered, to show that a restart also covers an
    // answer in view.
    QTest::mouseClick(ui().Panel, Qt::LeftButton);
    chooseMode("Test");
    // The source size must still read 12. If the running test were not ended first, its own 5
    // would be saved as the count to go back to.
    verifyTestRunning(5, 12);
    QCOMPARE(Form1->Total, 0);
    QCOMPARE(Form1->RandomItemsTillNow(), 1);
    QCOMPARE(ui().Lbl_TestProg->text(), QStringLiteral("1 of 5"));
    QCOMPARE(ui().Pnl_right->text(), QStringLiteral("0"));
}

void TestPracticeTest::enterInTestBox_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("questions"); // 0: rejected, -1: nothing happens
    QTest::newRow("Regular, 3") << "Regular"
                                << "3" << 3;
    QTest::newRow("Practice, 4") << "Practice"
                                 << "4" << 4;
    QTest::newRow("Regular, 1") << "Regular"
                                << "1" << 0;
    QTest::newRow("Regular, empty") << "Regular"
                                    << "" << -1;
}

void TestPracticeTest::enterInTestBox()
{
    QFETCH(QString, from);
    QFETCH(QString, box);
    QFETCH(int, questions);
    choose("Twelve");
    chooseMode(from);
    ui().EdtTestQ->setText(box);
    ui().EdtTestQ->setFocus();
    QTest::keyClick(ui().EdtTestQ, Qt::Key_Return);
    // Chosen from code: the mode switch has not run.
    QCOMPARE(Form1->PreviousMode, from);
    // Enter in an empty box is ignored, unlike choosing Test from the list with an empty box,
    // which starts a test of the default length.
    if (questions < 0) {
        QCOMPARE(Form1->CurrentMode(), from);
        return;
    }
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Test"));
    if (questions == 0) {
        QVERIFY(!Form1->WorkingCount_PrevTest_Set);
        // The refused text is left selected, so the next digit typed replaces it.
        QCOMPARE(ui().EdtTestQ->selectedText(), box);
        return;
    }
    verifyTestRunning(questions, 12);
    // The keyboard moves from the box, which is now disabled, to the panel, so the answer can be
    // revealed without the mouse.
    QCOMPARE(Form1->focusWidget(), ui().Panel);
    QCOMPARE(ui().Btn_next->height(), TForm1::HalfNextHeight);
}

void TestPracticeTest::keyboardStaysWithTheAnswerDuringATest_data()
{
    QTest::addColumn<bool>("revealByKey");
    QTest::newRow("\"?\" clicked") << false;
    QTest::newRow("\"?\" by Enter") << true;
}

void TestPracticeTest::keyboardStaysWithTheAnswerDuringATest()
{
    QFETCH(bool, revealByKey);
    choose("Twelve");
    ui().EdtTestQ->setFocus();
    QTest::keyClicks(ui().EdtTestQ, "3");
    QTest::keyClick(ui().EdtTestQ, Qt::Key_Return);
    verifyTestRunning(3, 12);
    // Two of the three questions are answered; the third would end the test and open the result
    // window.
    for (int question = 1; question <= 2; ++question) {
        QCOMPARE(Form1->focusWidget(), ui().Panel);
        if (revealByKey)
            QTest::keyClick(ui().Panel, Qt::Key_Return);
        else
            QTest::mouseClick(ui().Panel, Qt::LeftButton);
        QVERIFY(ui().Panel->isHidden());
        // The answer is shown; Enter now says "Correct", and opens no other window.
        QCOMPARE(Form1->focusWidget(), ui().Btn_correct);
        QVERIFY(ui().Btn_correct->isVisible() && ui().Btn_correct->isEnabled());
        // The key goes to whatever has the focus, not to a named button, as it would for a real
        // user.
        QTest::keyClick(Form1->focusWidget(), Qt::Key_Return);
        QCOMPARE(Form1->RightSoFar, question);
        QVERIFY(Form8->isHidden());
        QVERIFY(Form1->focusWidget()->isVisible());
    }
}

void TestPracticeTest::greekOnTopStaysWhenPreviousModeIsEmpty()
{
    choose("Five");
    ui().Check_top->setChecked(true);
    chooseMode("Practice");
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    // Leaving Practice by Esc puts English back on top and empties PreviousMode, which is the
    // starting state this test needs.
    QCOMPARE(Form1->OnTop, QStringLiteral("English"));
    QCOMPARE(Form1->PreviousMode, QString());

    // No activation since: a test started from the box and left with Esc keeps Greek on top.
    ui().Check_top->setChecked(true);
    ui().EdtTestQ->setText("3");
    ui().EdtTestQ->setFocus();
    // Enter in the box starts the test without running the mode switch, so PreviousMode is still
    // empty when Esc ends it.
    QTest::keyClick(ui().EdtTestQ, Qt::Key_Return);
    QVERIFY(Form1->WorkingCount_PrevTest_Set);
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    verifyRegularMode(5);
    QVERIFY(ui().Check_top->isChecked());
    QCOMPARE(Form1->OnTop, QStringLiteral("Greek"));
    // The sides are still swapped: the Greek text "1" is on top and the English "a" below, and row
    // 5 shows that this holds for items beyond the three of the test.
    QCOMPARE(shown(), QStringLiteral("1 / a"));
    QCOMPARE(Form1->Arr_work.row(5).top, QStringLiteral("5"));
}

void TestPracticeTest::pageDownAnswersInPracticeOnly()
{
    choose("Twelve");
    chooseMode("Practice");
    QTest::keyClick(ui().Btn_next, Qt::Key_PageDown);
    QCOMPARE(Form1->RightSoFar, 1);
    QCOMPARE(Form1->Total, 1);
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);

    startTest("5");
    // The answer is revealed first, so the test is in the one state where an answer would be
    // accepted; PgDn still must not give it.
    QTest::mouseClick(ui().Panel, Qt::LeftButton);
    const int itemNo = Form1->ItemNo;
    QTest::keyClick(ui().Btn_next, Qt::Key_PageDown);
    QCOMPARE(Form1->Total, 0);
    QCOMPARE(Form1->ItemNo, itemNo);
    QVERIFY(ui().Btn_correct->isEnabled());
}

void TestPracticeTest::twoItemsInPracticeAndTest()
{
    choose("Two");
    chooseMode("Practice");
    // x was on display before the start, so with two items the first question can only be y, and
    // the second is then x.
    QCOMPARE(shown().left(1), QStringLiteral("y"));
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(shown().left(1), QStringLiteral("x"));
    Platform::Testing::setNextConfirm(false);
    QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    QCOMPARE(Platform::Testing::shown().last().text, QStringLiteral("You scored 50%. Another practice round?"));
    verifyRegularMode(2);

    // The empty box asks for ten questions but only two items exist, so the test uses both. Here
    // the saved count and the number of questions are the same, and the flag alone tells that a
    // test is running.
    startTest("");
    verifyTestRunning(2, 2);
    answerTest(true);
    bool opened = false;
    onNextModal(
        [](QDialog& dialog) {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(ui3().Pnl_result->text(), QStringLiteral("2 out of 2"));
            dialog.close();
        },
        &opened);
    answerTest(true);
    QVERIFY(opened);
    verifyRegularMode(2);
}

QTEST_MAIN(TestPracticeTest)
#include "tst_practicetest.moc"
