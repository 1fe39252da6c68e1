// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Automatic mode: the set-up, the Automatic advance window, the timer's steps and every way
// back to Regular mode. The timer's ticks are driven by calling the tick handler.
#include "StudyModes.h"
#include "app/Controls.h"
#include "data/Random.h"
#include "main/TForm6.h"
#include "support/TestSupport.h"
#include "ui_TForm6.h"

#include <QEnterEvent>
#include <QTest>

#include <set>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// A line that starts with an asterisk names a source; the lines after it are its items, with an
// asterisk between the two sides. The items of Five pair a letter with its position, so a display
// such as "b / 2" also tells that item 2 is showing.
const QByteArray Vocabulary = "*Animals\r\nLion*le&wn\r\nFox*a)lw&phc\r\nDog*ku&wn\r\n"
                              "*Five\r\na*1\r\nb*2\r\nc*3\r\nd*4\r\ne*5\r\n"
                              "*Two\r\nx*10\r\ny*20\r\n";

Ui::TForm6& ui6()
{
    return *Form6->ui;
}

// Chooses "Automatic" and lets `answer` act on the Automatic advance window once it is active.
void startAutomatic(const std::function<void(QDialog&)>& answer)
{
    // The modal handler is armed before the mode is chosen, because choosing it does not return
    // until the window closes. The handler therefore runs inside chooseMode and can write to this
    // local. A check that fails in the handler or in this helper returns only from there, and the
    // calling test goes on.
    bool opened = false;
    onNextModal(
        [answer](QDialog& dialog) {
            QCOMPARE(&dialog, static_cast<QDialog*>(Form6));
            // Key clicks and the focus checks in the answers need an active window.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            answer(dialog);
        },
        &opened);
    chooseMode("Automatic");
    QVERIFY(opened);
    QVERIFY(Form6->isHidden());
}

// Starts Automatic with the radio button of that object name, or with the window's own
// preselection when `radio` is null, and confirms with the OK button.
void applyWith(const char* radio)
{
    startAutomatic([radio](QDialog&) {
        if (radio)
            QTest::mouseClick(Form6->findChild<QRadioButton*>(radio), Qt::LeftButton);
        QTest::mouseClick(ui6().BtnOK, Qt::LeftButton);
    });
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and around each row of its _data
// function, so every row starts with a newly started program on Vocabulary.
class TestAutomatic : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void applyAndStartSetsInterval_data();
    void applyAndStartSetsInterval();
    void setUpPreparesWindow();
    void ticksStepInListOrder();
    void ticksFollowRandomOrder();
    void intervalOffersTwoAndAHalfEachTime();
    void cancellingReturnsWithoutStep_data();
    void cancellingReturnsWithoutStep();
    void stoppingReturnsToRegularMode_data();
    void stoppingReturnsToRegularMode();
    void otherModeStopsTimer();
    void closedOtherwiseKeepsLayoutWithTimerOff();
    void stopPanelIsWhiteOnRed_data();
    void stopPanelIsWhiteOnRed();
    void radioCaptionBoldUnderMouse();
    void twoItemsStepInAutomaticMode();

private:
    std::unique_ptr<Program> m_program;
};

void TestAutomatic::init()
{
    // A fixed seed makes the random orders the same in every run.
    Random::seed(99);
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
}

void TestAutomatic::cleanup()
{
    m_program.reset();
}

// An empty name leaves the preselected 2½ seconds, which is 2500 ms. The suffix "+Enter" is not
// part of a button's name: the test strips it and confirms by key instead of by mouse.
void TestAutomatic::applyAndStartSetsInterval_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("interval");
    QTest::newRow("default") << QString() << 2500;
    QTest::newRow("1") << "Rad1sec" << 1000;
    QTest::newRow("1½") << "Rad15sec" << 1500;
    QTest::newRow("2") << "Rad2sec" << 2000;
    QTest::newRow("3") << "Rad3sec" << 3000;
    QTest::newRow("4") << "Rad4sec" << 4000;
    QTest::newRow("5") << "Rad5sec" << 5000;
    QTest::newRow("Enter after 4") << "Rad4sec+Enter" << 4000;
}

void TestAutomatic::applyAndStartSetsInterval()
{
    QFETCH(QString, radio);
    QFETCH(int, interval);
    const bool enter = radio.endsWith("+Enter");
    radio.remove("+Enter");
    startAutomatic([radio, enter](QDialog& dialog) {
        QVERIFY(ui6().Rad25sec->isChecked());
        if (!radio.isEmpty()) {
            auto* button = dialog.findChild<QRadioButton*>(radio);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isChecked());
            // Picking an interval hands the focus to the OK button.
            QCOMPARE(QApplication::focusWidget(), ui6().BtnOK);
        }
        // The key goes to the 1 second button although 4 seconds is selected. The expected 4000 ms
        // shows that Enter confirms the selection made and does not pick the button that receives
        // the key.
        if (enter)
            QTest::keyClick(ui6().Rad1sec, Qt::Key_Return);
        else
            QTest::mouseClick(ui6().BtnOK, Qt::LeftButton);
    });
    QVERIFY(Form6->Timer1->isActive());
    QCOMPARE(Form6->Timer1->interval(), interval);
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Automatic"));
    QVERIFY(!ui().PnlEsc->isHidden());
    // Later tests send PgUp, PgDn and Esc to the Next button, which is where the focus lies while
    // the mode runs.
    QCOMPARE(Form1->focusWidget(), ui().Btn_next);
}

// Starts from item 2 with text in the Greek editor and in the test-question box, so that a jump to
// item 1, an extra step or a wrongly kept or emptied field would show.
void TestAutomatic::setUpPreparesWindow()
{
    choose("Five");
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    ui().RedSPIonic->setPlainText("a)gge/llw");
    ui().EdtTestQ->setText("3");
    applyWith(nullptr);

    QCOMPARE(Form1->PreviousMode, QStringLiteral("Automatic"));
    QCOMPARE(shown(), QStringLiteral("b / 2"));
    QCOMPARE(counter(), QStringLiteral("2 of 5"));
    QCOMPARE(ui().Lbl_TestQTotal->text(), QStringLiteral("5"));
    QCOMPARE(ui().Btn_next->height(), TForm1::FullNextHeight);
    for (QWidget* disabled : std::initializer_list<QWidget*>{ ui().Edt_search, ui().Btn_search, ui().RedSPIonic,
             ui().BtnUp, ui().BtnDown, ui().Btn_editfile, ui().Btn_reload, ui().Btn_prev, ui().EdtTestQ, ui().Combo_src,
             ui().Btn_list, ui().ChkWholeWord })
        QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    // The mode list stays usable, since choosing another mode is one way out of Automatic.
    for (QWidget* enabled :
        std::initializer_list<QWidget*>{ ui().Check_top, ui().Check_random, ui().Btn_next, ui().Combo_mode })
        QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
    for (QWidget* hidden : std::initializer_list<QWidget*>{ ui().Lbl_GkEditor, ui().Panel, ui().Pnl_right,
             ui().Btn_correct, ui().Btn_oops, ui().Gauge, ui().Lbl_pc, ui().Lbl_TestProg, ui().BtnPrincPart })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(!ui().Panel_itemno->isHidden());
    QCOMPARE(ui().EdtTestQ->text(), QString());
    QCOMPARE(ui().RedSPIonic->toPlainText(), QStringLiteral("a)gge/llw")); // locked, not emptied
    QCOMPARE(ControlColours::text(ui().Lbl_TestQ), Colours::clGrayText);
    QCOMPARE(ControlColours::text(ui().Lbl_TestQTotal), Colours::clGrayText);
}

void TestAutomatic::ticksStepInListOrder()
{
    choose("Five");
    // Three steps from item 1 lead to item 4, one before the last, so that two ticks cover both a
    // plain step and the wrap from item 5 to item 1.
    for (int step = 0; step < 3; ++step)
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("4 of 5"));
    applyWith("Rad1sec");
    QCOMPARE(counter(), QStringLiteral("4 of 5"));
    Form6->Timer1Timer();
    QCOMPARE(shown(), QStringLiteral("e / 5"));
    QCOMPARE(counter(), QStringLiteral("5 of 5"));
    Form6->Timer1Timer();
    QCOMPARE(shown(), QStringLiteral("a / 1"));
    // Next by hand still steps, and the timer keeps running.
    QTest::keyClick(ui().Btn_next, Qt::Key_PageDown);
    QCOMPARE(counter(), QStringLiteral("2 of 5"));
    QVERIFY(Form6->Timer1->isActive());
}

void TestAutomatic::ticksFollowRandomOrder()
{
    choose("Five");
    ui().Check_random->setChecked(true);
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    const int onDisplay = Form1->ItemNo;
    applyWith(nullptr);
    // The order restarts without a draw: the item on display stays and may come again.
    QCOMPARE(Form1->ItemNo, onDisplay);
    QCOMPARE(Form1->RandomItemsTillNow(), 0);
    QVERIFY(ui().Check_random->isChecked());
    std::set<int> cycle;
    for (int tick = 0; tick < 5; ++tick) {
        Form6->Timer1Timer();
        cycle.insert(Form1->ItemNo);
    }
    // Five ticks gave five different items, so the random order goes through the whole list before
    // it repeats one. The item that was on display at the start is among them.
    QCOMPARE(cycle.size(), size_t(5));

    // Randomise off while running: the display jumps to item 1 and the ticks go in order.
    ui().Check_random->setChecked(false);
    QCOMPARE(counter(), QStringLiteral("1 of 5"));
    Form6->Timer1Timer();
    QCOMPARE(counter(), QStringLiteral("2 of 5"));
    // Previous stays out of use while Automatic runs, by button and by PgUp alike.
    QVERIFY(!ui().Btn_prev->isEnabled());
    // The key is sent to Next because Previous is disabled.
    QTest::keyClick(ui().Btn_next, Qt::Key_PageUp);
    QCOMPARE(counter(), QStringLiteral("2 of 5"));
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    verifyRegularMode(5);
}

void TestAutomatic::intervalOffersTwoAndAHalfEachTime()
{
    applyWith("Rad5sec");
    QCOMPARE(Form6->Timer1->interval(), 5000);
    // Automatic is already the current mode here. chooseMode emits the combo box's signal itself,
    // so choosing the same entry again still opens the window.
    startAutomatic([](QDialog&) {
        QVERIFY(ui6().Rad25sec->isChecked());
        QVERIFY(!ui6().Rad5sec->isChecked());
        // The timer steps behind the window until it is answered.
        QVERIFY(Form6->Timer1->isActive());
        QTest::mouseClick(ui6().Rad4sec, Qt::LeftButton);
        QTest::mouseClick(ui6().BtnOK, Qt::LeftButton);
    });
    QCOMPARE(Form6->Timer1->interval(), 4000);
}

void TestAutomatic::cancellingReturnsWithoutStep_data()
{
    QTest::addColumn<bool>("escKey");
    QTest::newRow("<Esc> to cancel") << false;
    QTest::newRow("Esc") << true;
}

void TestAutomatic::cancellingReturnsWithoutStep()
{
    QFETCH(bool, escKey);
    choose("Five");
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    // Two steps lead to item 3, so the return to item 1 after cancelling is a visible change.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    ui().Edt_search->clear();
    startAutomatic([escKey](QDialog& dialog) {
        if (escKey)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(ui6().BtnEsc, Qt::LeftButton);
    });
    verifyRegularMode(5);
    QCOMPARE(shown(), QStringLiteral("a / 1"));
    // No step ran: a step would have put the search prompt back into the emptied box.
    QCOMPARE(ui().Edt_search->text(), QString());
    QCOMPARE(Form1->focusWidget(), ui().Btn_next);
}

void TestAutomatic::stoppingReturnsToRegularMode_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("<Esc> Stop") << "panel";
}

void TestAutomatic::stoppingReturnsToRegularMode()
{
    QFETCH(QString, how);
    choose("Five");
    // Both boxes are ticked first, so that the checks below prove the return to Regular mode
    // clears them. verifyRegularMode covers only the random box, hence the separate check of
    // Check_top.
    ui().Check_random->setChecked(true);
    ui().Check_top->setChecked(true);
    applyWith("Rad2sec");
    Form6->Timer1Timer();
    Form6->Timer1Timer();
    if (how == "Esc")
        QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    else
        QTest::mouseClick(ui().PnlEsc, Qt::LeftButton);
    verifyRegularMode(5);
    QCOMPARE(shown(), QStringLiteral("a / 1"));
    QVERIFY(!ui().Check_top->isChecked());
}

void TestAutomatic::otherModeStopsTimer()
{
    choose("Five");
    applyWith(nullptr);
    chooseMode("Regular");
    verifyRegularMode(5);

    applyWith(nullptr);
    chooseMode("Practice");
    // Only the traces of Automatic are checked, as verifyRegularMode accepts no mode but Regular.
    QVERIFY(!Form6->Timer1->isActive());
    QVERIFY(ui().PnlEsc->isHidden());
}

void TestAutomatic::closedOtherwiseKeepsLayoutWithTimerOff()
{
    choose("Five");
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    // reject() closes the window without its cancel button or the Esc key. Unlike those, it leaves
    // the mode at Automatic with the item kept, and Esc in the main window is then needed to get
    // back to Regular.
    startAutomatic([](QDialog& dialog) { dialog.reject(); });
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Automatic"));
    QVERIFY(!Form6->Timer1->isActive());
    QVERIFY(!ui().PnlEsc->isHidden());
    QVERIFY(!ui().Combo_src->isEnabled());
    QCOMPARE(counter(), QStringLiteral("2 of 5"));
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    verifyRegularMode(5);
}

void TestAutomatic::stopPanelIsWhiteOnRed_data()
{
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("text");
    // The panel's text is red unless the form itself is pure red, where it turns white. The maroon
    // row shows that another dark red does not count as red.
    QTest::newRow("button face") << Colours::clBtnFace << Colours::clRed;
    QTest::newRow("pure red") << Colours::clRed << Colours::clWhite;
    QTest::newRow("maroon") << Colours::clMaroon << Colours::clRed;
}

void TestAutomatic::stopPanelIsWhiteOnRed()
{
    QFETCH(TColor, background);
    QFETCH(TColor, text);
    ControlColours::setBackground(Form1, background);
    applyWith(nullptr);
    QCOMPARE(ControlColours::text(ui().PnlEsc), text);
}

void TestAutomatic::radioCaptionBoldUnderMouse()
{
    QRadioButton* radio = ui6().Rad15sec;
    QCOMPARE(radio->text(), QStringLiteral("1½"));
    const QPointF inside(5, 5);
    QEnterEvent enter(inside, inside, radio->mapToGlobal(inside));
    // sendEvent delivers the event before it returns and does not take ownership, so the event can
    // live on the stack and the font can be checked at once. The mouse pointer need not move.
    QApplication::sendEvent(radio, &enter);
    QVERIFY(radio->font().bold());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(radio, &leave);
    QVERIFY(!radio->font().bold());
}

// In a list of two, the second tick already wraps: x, then y, then x again.
void TestAutomatic::twoItemsStepInAutomaticMode()
{
    choose("Two");
    applyWith(nullptr);
    Form6->Timer1Timer();
    QCOMPARE(shown(), QStringLiteral("y / 20"));
    Form6->Timer1Timer();
    QCOMPARE(shown(), QStringLiteral("x / 10"));
    QCOMPARE(counter(), QStringLiteral("1 of 2"));
}

// Widgets need the QApplication that this macro creates. The include below it brings in the
// meta-object code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestAutomatic)
#include "tst_automatic.moc"
