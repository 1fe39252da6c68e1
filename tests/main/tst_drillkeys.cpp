// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arrow keys of the drill: Down reveals, Right answers right or steps on, Left answers wrong
// or steps back, each only where the click it stands for is possible, never while the focus is
// in a control that moves with the arrows, and without moving the focus as well.
#include "StudyModes.h"
#include "app/Platform.h"
#include "data/Random.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace StudyModes;
using TestSupport::Program;

namespace {
const QByteArray Vocabulary = "*Five\r\na*1\r\nb*2\r\nc*3\r\nd*4\r\ne*5\r\n";

enum class Setup
{
    Regular,
    RegularRandom, // Randomise on: Previous is disabled
    Practice,
    PracticeRevealed,
    Test,
    TestRevealed,
    TestRefused, // "Test" chosen with a count the test refuses: no test runs
};

enum class Focus
{
    Next,
    Oops,
    TypingBox,
    SearchBox,
    TestBox,
    ModeList,
};

void setUp(Setup setup)
{
    choose("Five");
    switch (setup) {
    case Setup::Regular:
        break;
    case Setup::RegularRandom:
        ui().Check_random->setChecked(true);
        break;
    case Setup::Practice:
    case Setup::PracticeRevealed:
        chooseMode("Practice");
        break;
    case Setup::Test:
    case Setup::TestRevealed:
        ui().EdtTestQ->setText("4");
        chooseMode("Test");
        break;
    case Setup::TestRefused:
        ui().EdtTestQ->setText("9");
        chooseMode("Test");
        break;
    }
    if (setup == Setup::PracticeRevealed || setup == Setup::TestRevealed)
        QTest::mouseClick(ui().Panel, Qt::LeftButton);
}

QWidget* focusOn(Focus focus)
{
    switch (focus) {
    case Focus::Next:
        return ui().Btn_next;
    case Focus::Oops:
        return ui().Btn_oops;
    case Focus::TypingBox:
        return ui().RedSPIonic;
    case Focus::SearchBox:
        return ui().Edt_search;
    case Focus::TestBox:
        return ui().EdtTestQ;
    case Focus::ModeList:
        return ui().Combo_mode;
    }
    return nullptr;
}

// What a key did: where the item went, what was scored, whether the answer is in view.
struct State
{
    int itemNo;
    int right;
    int wrong;
    bool revealed;
    QString mode;
};

State now()
{
    return { Form1->ItemNo, Form1->RightSoFar, Form1->WrongSoFar, ui().Panel->isHidden(), Form1->CurrentMode() };
}
} // namespace

class TestDrillKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowKeys_data();
    void arrowKeys();
    void keysWorkThroughAWholeTest();
    void hintsNameTheKeys();

private:
    std::unique_ptr<Program> m_program;
};

void TestDrillKeys::init()
{
    Random::seed(7);
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
}

void TestDrillKeys::cleanup()
{
    Platform::Testing::setWhileShown(nullptr);
    m_program.reset();
}

void TestDrillKeys::arrowKeys_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // -1 back, 0 no step, 1 on; in Practice and Test the step is the draw of the next question.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<bool>("revealed");
    QTest::addColumn<bool>("acted"); // the window acted and the key went no further

    const int none = Qt::NoModifier;
    // Regular: Right and Left step like Next and Previous; Down means nothing.
    QTest::newRow("regular right") << Setup::Regular << Focus::Next << int(Qt::Key_Right) << none << 1 << 0 << 0
                                   << true << true;
    QTest::newRow("regular left") << Setup::Regular << Focus::Next << int(Qt::Key_Left) << none << -1 << 0 << 0
                                  << true << true;
    QTest::newRow("regular keypad right") << Setup::Regular << Focus::Next << int(Qt::Key_Right)
                                          << int(Qt::KeypadModifier) << 1 << 0 << 0 << true << true;
    QTest::newRow("regular down") << Setup::Regular << Focus::Next << int(Qt::Key_Down) << none << 0 << 0 << 0 << true
                                  << false;
    QTest::newRow("regular left, Previous disabled")
        << Setup::RegularRandom << Focus::Next << int(Qt::Key_Left) << none << 0 << 0 << 0 << true << false;
    QTest::newRow("regular shift+right") << Setup::Regular << Focus::Next << int(Qt::Key_Right)
                                         << int(Qt::ShiftModifier) << 0 << 0 << 0 << true << false;
    QTest::newRow("regular ctrl+left") << Setup::Regular << Focus::Next << int(Qt::Key_Left)
                                       << int(Qt::ControlModifier) << 0 << 0 << 0 << true << false;

    // The boxes and lists that move with the arrows keep them.
    QTest::newRow("typing box") << Setup::Regular << Focus::TypingBox << int(Qt::Key_Right) << none << 0 << 0 << 0
                                << true << false;
    QTest::newRow("search box") << Setup::Regular << Focus::SearchBox << int(Qt::Key_Left) << none << 0 << 0 << 0
                                << true << false;
    QTest::newRow("test-question box") << Setup::Regular << Focus::TestBox << int(Qt::Key_Right) << none << 0 << 0
                                       << 0 << true << false;
    QTest::newRow("mode list, practice") << Setup::Practice << Focus::ModeList << int(Qt::Key_Left) << none << 0 << 0
                                         << 0 << false << false;

    // Practice: Down reveals, Right is Next (right), Left is "Oops!" (wrong), revealed or not.
    QTest::newRow("practice down") << Setup::Practice << Focus::Next << int(Qt::Key_Down) << none << 0 << 0 << 0
                                   << true << true;
    QTest::newRow("practice down, revealed") << Setup::PracticeRevealed << Focus::Next << int(Qt::Key_Down) << none
                                             << 0 << 0 << 0 << true << false;
    QTest::newRow("practice right") << Setup::Practice << Focus::Next << int(Qt::Key_Right) << none << 1 << 1 << 0
                                    << false << true;
    QTest::newRow("practice left") << Setup::Practice << Focus::Next << int(Qt::Key_Left) << none << 1 << 0 << 1
                                   << false << true;
    QTest::newRow("practice left on Oops!") << Setup::PracticeRevealed << Focus::Oops << int(Qt::Key_Left) << none
                                            << 1 << 0 << 1 << false << true;

    // Test: "Correct" and "Oops!" only once the answer is revealed.
    QTest::newRow("test down") << Setup::Test << Focus::Next << int(Qt::Key_Down) << none << 0 << 0 << 0 << true
                               << true;
    QTest::newRow("test right, hidden") << Setup::Test << Focus::Next << int(Qt::Key_Right) << none << 0 << 0 << 0
                                        << false << false;
    QTest::newRow("test left, hidden") << Setup::Test << Focus::Next << int(Qt::Key_Left) << none << 0 << 0 << 0
                                       << false << false;
    QTest::newRow("test right, revealed") << Setup::TestRevealed << Focus::Next << int(Qt::Key_Right) << none << 1
                                          << 1 << 0 << false << true;
    QTest::newRow("test left, revealed") << Setup::TestRevealed << Focus::Next << int(Qt::Key_Left) << none << 1 << 0
                                         << 1 << false << true;
    QTest::newRow("refused test") << Setup::TestRefused << Focus::Next << int(Qt::Key_Down) << none << 0 << 0 << 0
                                  << true << false;
}

void TestDrillKeys::arrowKeys()
{
    QFETCH(Setup, setup);
    QFETCH(Focus, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(bool, revealed);
    QFETCH(bool, acted);

    setUp(setup);
    QWidget* target = focusOn(focus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    const State before = now();
    const int drawnBefore = Form1->RandomItemsTillNow();
    const int cursorBefore = ui().Edt_search->cursorPosition();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const State after = now();
    QCOMPARE(after.mode, before.mode);
    QCOMPARE(after.right, right);
    QCOMPARE(after.wrong, wrong);
    QCOMPARE(after.revealed, revealed);
    if (setup == Setup::Regular || setup == Setup::RegularRandom) {
        const int count = Form1->WorkingCount;
        const int expected = (before.itemNo - 1 + step + count) % count + 1;
        QCOMPARE(after.itemNo, expected);
    } else {
        // A question drawn is a step, whichever item it is.
        QCOMPARE(Form1->RandomItemsTillNow() - drawnBefore, step);
    }
    if (acted) {
        // The key is spent: it neither moved the focus from one button to the next nor reached
        // a box; in Practice and Test the focus is back on Next, where the Parts put it.
        QCOMPARE(QApplication::focusWidget(), ui().Btn_next);
    } else if (focus == Focus::SearchBox) {
        QVERIFY(ui().Edt_search->cursorPosition() != cursorBefore); // the caret moved instead
    }
}

void TestDrillKeys::keysWorkThroughAWholeTest()
{
    // Four questions by keys alone: reveal, then right, wrong, right, wrong; the result window
    // comes after the fourth answer, and its closing returns to Regular mode.
    setUp(Setup::Test);
    bool resultShown = false;
    QString result;
    for (int question = 1; question <= 4; ++question) {
        QCOMPARE(ui().Lbl_TestProg->text(), QStringLiteral("%1 of 4").arg(question));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(ui().Panel->isHidden());
        if (question == 4)
            onNextModal(
                [&result](QDialog&) { result = QStringLiteral("%1 of %2").arg(Form1->RightSoFar).arg(Form1->Total); },
                &resultShown);
        QTest::keyClick(QApplication::focusWidget(), question % 2 ? Qt::Key_Right : Qt::Key_Left);
    }
    QVERIFY(resultShown);
    QCOMPARE(result, QStringLiteral("2 of 4"));
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
}

void TestDrillKeys::hintsNameTheKeys()
{
    const QList<QPair<QWidget*, QString>> hints{ { ui().Btn_next, "Right arrow" }, { ui().Btn_prev, "Left arrow" },
        { ui().Panel, "Down arrow" }, { ui().Btn_correct, "Right arrow" }, { ui().Btn_oops, "Left arrow" } };
    for (const auto& [control, key] : hints)
        QVERIFY2(control->toolTip().contains(key), qPrintable(control->objectName() + ": " + control->toolTip()));
}

QTEST_MAIN(TestDrillKeys)
#include "tst_drillkeys.moc"
