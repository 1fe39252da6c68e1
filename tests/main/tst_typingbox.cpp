// The Greek typing box with its buttons, keys and label, the key-map window, the top and
// bottom boxes under the mouse, Greek lines that break only between words, and Enter on a
// focused button.
#include "StudyModes.h"
#include "main/TFrmSPIonic.h"
#include "support/TestSupport.h"
#include "ui_TForm6.h"
#include "ui_TFrmSPIonic.h"

#include <QDir>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// Greek in its keyboard form, plain ASCII throughout, so toLatin1 loses nothing and keyClicks can
// type it one key at a time. The doubled backslashes are C++ escapes for single ones. It is long
// enough to wrap over several lines in the boxes.
const QString John = QStringLiteral("0En a)rxh~| h}n o9 lo/gov, kai\\ o9 lo/gov h}n pro\\v to\\n qeo/n, "
                                    "kai\\ qeo\\v h}n o9 lo/gov.");
// The tests lean on these counts. Animals has three items, so one step from the first gives "2 of
// 3". Each animal name contains an "o", so searching for it gives several results, while "lion"
// gives one. One holds a single item, which leaves a click nowhere to step. Each item line puts an
// asterisk between prompt and answer.
const QByteArray Vocabulary = "*Animals\r\nLion*le&wn\r\nFox*a)lw&phc\r\nDog*ku&wn\r\n"
                              "*Word\r\nIn the beginning was the word*"
    + John.toLatin1() + "\r\n*One\r\nx*10\r\n";

// Read from the box's own font, so it reports what is in effect whether a button, a key or
// setTypingSize put it there.
int typingSize()
{
    return ui().RedSPIonic->font().pointSize();
}

// Changes a copy of the font and sets it back, so family and style stay as they were. This goes
// round the buttons, so their tooltips are not brought up to date by the click code.
void setTypingSize(int points)
{
    QFont font = ui().RedSPIonic->font();
    font.setPointSize(points);
    ui().RedSPIonic->setFont(font);
}

// Delivers the event at once, without moving a real pointer. sendEvent does not take ownership, so
// an event on the stack is enough.
void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Sends the context-menu event itself instead of pressing the right button. The widget gets the
// local point and the handler can also use the matching screen position.
void rightClick(QWidget* widget)
{
    const QPoint point = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
}

// The frame includes title bar and borders, so two windows are compared by what the user sees of
// them, not by their client areas.
QPoint centre(const QWidget* window)
{
    return window->frameGeometry().center();
}
} // namespace

// Each test function, and each row of its data, runs between init and cleanup. It therefore gets a
// freshly built set of windows and its own folder, and a font size, mode or focus left by one row
// cannot reach the next.
class TestTypingBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fontButtonsStopAtTheirLimits_data();
    void fontButtonsStopAtTheirLimits();
    void hintsShowTheSizeWhenTheMouseEnters();
    void sizeIsWrittenBackToSettings();
    void keyMapOpensCentredAndEscClosesIt_data();
    void keyMapOpensCentredAndEscClosesIt();
    void keyMapGivesTheTypingFocusBack_data();
    void keyMapGivesTheTypingFocusBack();
    void keyMapNotOpenedWhileSourcesFileHasAProblem();
    void keyMapChartFillsTheWindow();
    void labelOffersTheKeyMapOnlyWhileTheBoxIsUsable();
    void boxUsableOnlyInRegularMode_data();
    void boxUsableOnlyInRegularMode();
    void itemBoxClick_data();
    void itemBoxClick();
    void itemBoxesNeverKeepTheFocus();
    void handOnlyWhenAClickSteps_data();
    void handOnlyWhenAClickSteps();
    void greekBreaksOnlyBetweenWords_data();
    void greekBreaksOnlyBetweenWords();
    void enterClicksTheFocusedButtonOnce_data();
    void enterClicksTheFocusedButtonOnce();
    void enterInTheIntervalWindowIsAlwaysOk();

private:
    // Owns the running program. Resetting it destroys the windows, so the global form pointers
    // must not be used after that.
    std::unique_ptr<Program> m_program;
};

// startShown gives null when the main window does not become active. Failing here keeps the test
// function from running, since the focus checks need an active window.
void TestTypingBox::init()
{
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
}

// The key-map window is not modal and a failed check can leave it open, so it is closed before the
// program is torn down.
void TestTypingBox::cleanup()
{
    if (FrmSPIonic)
        FrmSPIonic->close();
    m_program.reset();
}

// "size" and "hint" are the expected results. The range is 12 to 30 points. A step that changes
// the size puts the new size in the hint, so 29 going up gives "[30]". A step refused at a limit
// leaves the hint without a number, so 30 going up gives plain "Font increase".
void TestTypingBox::fontButtonsStopAtTheirLimits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("hint");
    QTest::newRow("up") << 16 << true << false << 17 << "Font increase [17]";
    QTest::newRow("up to the top") << 29 << true << false << 30 << "Font increase [30]";
    QTest::newRow("up at the top") << 30 << true << false << 30 << "Font increase";
    QTest::newRow("down") << 16 << false << false << 15 << "Font decrease [15]";
    QTest::newRow("down to the bottom") << 13 << false << false << 12 << "Font decrease [12]";
    QTest::newRow("down at the bottom") << 12 << false << false << 12 << "Font decrease";
    QTest::newRow("Ctrl+Up") << 20 << true << true << 21 << "Font increase [21]";
    QTest::newRow("Ctrl+Up at the top") << 30 << true << true << 30 << "Font increase";
    QTest::newRow("Ctrl+Down") << 20 << false << true << 19 << "Font decrease [19]";
    QTest::newRow("Ctrl+Down at the bottom") << 12 << false << true << 12 << "Font decrease";
}

void TestTypingBox::fontButtonsStopAtTheirLimits()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(bool, byKey);
    QFETCH(int, size);
    QFETCH(QString, hint);
    setTypingSize(start);
    QPushButton* button = up ? ui().BtnUp : ui().BtnDown;
    // Puts the focus elsewhere first, so finding it in the typing box afterwards shows that the
    // size step moved it there. keyClick names its widget and does not need the focus to be in the
    // box.
    ui().Btn_next->setFocus();
    if (byKey)
        QTest::keyClick(ui().RedSPIonic, up ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(typingSize(), size);
    QCOMPARE(button->toolTip(), hint);
    // The focus is checked only when the size changed. In the rows that start at a limit, this
    // test asks nothing about where it ends up.
    if (size != start)
        QCOMPARE(QApplication::focusWidget(), ui().RedSPIonic);
}

void TestTypingBox::hintsShowTheSizeWhenTheMouseEnters()
{
    // The size is set behind the buttons' backs, so the 23 in both hints can only have been picked
    // up when the mouse entered.
    setTypingSize(23);
    send(ui().BtnUp, QEvent::Enter);
    send(ui().BtnDown, QEvent::Enter);
    QCOMPARE(ui().BtnUp->toolTip(), QStringLiteral("Font increase [23]"));
    QCOMPARE(ui().BtnDown->toolTip(), QStringLiteral("Font decrease [23]"));
    // Ctrl+Up does nothing while its button is disabled.
    ui().BtnUp->setEnabled(false);
    QTest::keyClick(ui().RedSPIonic, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(typingSize(), 23);
}

void TestTypingBox::sizeIsWrittenBackToSettings()
{
    // The two clicks must both count, so the starting size has to be at most 28; above that the
    // upper limit would swallow one.
    const int start = typingSize();
    QTest::mouseClick(ui().BtnUp, Qt::LeftButton);
    QTest::mouseClick(ui().BtnUp, Qt::LeftButton);
    // Closing the main window is what writes the settings, so the file is read only after it.
    Form1->close();
    const QList<QByteArray> lines = Program::readFile(m_program->file("Settings.ini")).split('\n');
    // Guards the index below. readFile gives empty bytes for an unreadable file, and splitting
    // those yields one line, which fails here instead of reading past the end.
    QVERIFY(lines.size() >= 5);
    // The typing size is the fifth line. trimmed drops the carriage return that splitting at the
    // newline can leave behind. A start of 16 must be stored as 18.
    QCOMPARE(lines.at(4).trimmed(), QByteArray::number(start + 2));
}

void TestTypingBox::keyMapOpensCentredAndEscClosesIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+G") << "Ctrl+G";
    QTest::newRow("right-click in the box") << "box";
    QTest::newRow("click on the label") << "label";
    QTest::newRow("right-click on the label") << "label right";
}

// Each way of opening must lead to the same window, with the same position, title and way out. The
// first isHidden check makes sure that the action in the row is what opened it.
void TestTypingBox::keyMapOpensCentredAndEscClosesIt()
{
    QFETCH(QString, how);
    // Near the top left corner a tall window centred on this one would stick out of the screen, so
    // the position also exercises the correction that keeps it on.
    Form1->move(40, 30);
    QVERIFY(FrmSPIonic->isHidden());
    if (how == "Ctrl+G")
        QTest::keyClick(ui().RedSPIonic, Qt::Key_G, Qt::ControlModifier);
    else if (how == "box")
        rightClick(ui().RedSPIonic->viewport());
    else if (how == "label")
        QTest::mouseClick(ui().Lbl_GkEditor, Qt::LeftButton);
    else
        rightClick(ui().Lbl_GkEditor);
    QVERIFY(FrmSPIonic->isVisible());
    // The user must be able to go on working in the main window while the chart is up.
    QVERIFY(!FrmSPIonic->isModal());
    // Centred, as far as the screen allows: a window taller than the screen keeps its title bar on it.
    QCOMPARE(centre(FrmSPIonic).x(), centre(Form1).x());
    const QRect area = FrmSPIonic->screen()->availableGeometry();
    if (FrmSPIonic->frameGeometry().height() <= area.height())
        QVERIFY(area.contains(FrmSPIonic->frameGeometry()));
    else
        QCOMPARE(FrmSPIonic->frameGeometry().top(), area.top());
    QCOMPARE(FrmSPIonic->windowTitle(), QStringLiteral("SPIonic Keyboard Mapping"));
    QTest::keyClick(FrmSPIonic, Qt::Key_Escape);
    QVERIFY(FrmSPIonic->isHidden());
    QVERIFY(Form1->isVisible());
}

void TestTypingBox::keyMapGivesTheTypingFocusBack_data()
{
    QTest::addColumn<bool>("byCtrlG"); // else a right-click in the box
    QTest::addColumn<bool>("byEsc"); // else its close button
    QTest::newRow("Ctrl+G, Esc") << true << true;
    QTest::newRow("Ctrl+G, close button") << true << false;
    QTest::newRow("right-click, Esc") << false << true;
    QTest::newRow("right-click, close button") << false << false;
}

// Follows the focus from the typing box to the other window and back. The waits matter: activation
// arrives through the event loop, and without them the focus could be checked before it had moved.
void TestTypingBox::keyMapGivesTheTypingFocusBack()
{
    QFETCH(bool, byCtrlG);
    QFETCH(bool, byEsc);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Kept to detect a stray step. If the space typed later reached Next, the item counter would
    // change.
    const QString counterBefore = ui().Panel_itemno->text();
    // A real click on the viewport, where the text edit receives its mouse events, gives the box
    // the focus as a user would.
    QTest::mouseClick(ui().RedSPIonic->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui().RedSPIonic);
    if (byCtrlG)
        QTest::keyClick(ui().RedSPIonic, Qt::Key_G, Qt::ControlModifier);
    else
        rightClick(ui().RedSPIonic->viewport());
    QVERIFY(QTest::qWaitForWindowActive(FrmSPIonic));
    if (byEsc)
        QTest::keyClick(FrmSPIonic, Qt::Key_Escape);
    else
        FrmSPIonic->close();
    QVERIFY(FrmSPIonic->isHidden());
    // The main window becomes active again, which runs its activation step.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), ui().RedSPIonic);
    // Typing goes on in the box; Space is a space there, not a click on Next.
    QTest::keyClicks(QApplication::focusWidget(), "a b");
    QCOMPARE(ui().RedSPIonic->toPlainText(), QStringLiteral("a b"));
    QCOMPARE(ui().Panel_itemno->text(), counterBefore);
}

void TestTypingBox::keyMapNotOpenedWhileSourcesFileHasAProblem()
{
    // The second line has no asterisk to part prompt from answer, which makes the reload report a
    // problem with the file. The path lies in the program's own folder, so the file written at
    // startup is simply replaced.
    Program::writeFile(m_program->file("Sources.txt"), "*A\r\nno asterisk\r\n");
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(Form1->FileProbFlag);
    for (QWidget* disabled : std::initializer_list<QWidget*>{ ui().RedSPIonic, ui().BtnUp, ui().BtnDown })
        QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    // Tries the shortcut and the label, two separate routes to the window. Both have to respect
    // the disabled box.
    QTest::keyClick(ui().RedSPIonic, Qt::Key_G, Qt::ControlModifier);
    QTest::mouseClick(ui().Lbl_GkEditor, Qt::LeftButton);
    QVERIFY(FrmSPIonic->isHidden());
}

void TestTypingBox::keyMapChartFillsTheWindow()
{
    // Loads the chart on its own first, so a missing or broken resource is told apart from a fault
    // in showing it.
    QSvgRenderer chart(TFrmSPIonic::ChartResource);
    QVERIFY(chart.isValid());
    QTest::keyClick(ui().RedSPIonic, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(FrmSPIonic));
    QCOMPARE(FrmSPIonic->size(), QSize(600, 600));
    QCOMPARE(ui().RedSPIonic->toolTip(), QString());
    QCOMPARE(FrmSPIonic->ui->Image1->toolTip(), QStringLiteral("Esc to quit"));
    // The second size is not square, so the chart has to take on the window's shape and not keep
    // its own proportions. Sizes are compared in device-independent units: on a screen with a
    // scale of 2, a pixmap 1200 pixels wide counts as 600. The comparison is retried because the
    // redraw may come after the resize call returns.
    for (const QSize size : { QSize(600, 600), QSize(900, 500) }) {
        FrmSPIonic->resize(size);
        QTRY_COMPARE(FrmSPIonic->ui->Image1->pixmap().deviceIndependentSize().toSize(), size);
    }
}

// The hand cursor is set on the main window, not on the label, so Leave has to put the arrow back
// or the hand would stay over the whole form.
void TestTypingBox::labelOffersTheKeyMapOnlyWhileTheBoxIsUsable()
{
    const QString hint = QStringLiteral("SPIonic Key Mapping  (Ctrl+G or Right-click)");
    send(ui().Lbl_GkEditor, QEvent::Enter);
    QCOMPARE(Form1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui().Lbl_GkEditor->toolTip(), hint);
    send(ui().Lbl_GkEditor, QEvent::Leave);
    QCOMPARE(Form1->cursor().shape(), Qt::ArrowCursor);

    // The box is disabled only after the mouse has left, so the next Enter must judge its state
    // afresh. It must also clear the hint set the first time.
    ui().RedSPIonic->setEnabled(false);
    send(ui().Lbl_GkEditor, QEvent::Enter);
    QCOMPARE(Form1->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ui().Lbl_GkEditor->toolTip(), QString());
    QTest::mouseClick(ui().Lbl_GkEditor, Qt::LeftButton);
    rightClick(ui().Lbl_GkEditor);
    QVERIFY(FrmSPIonic->isHidden());
}

void TestTypingBox::boxUsableOnlyInRegularMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("Practice") << "Practice";
    QTest::newRow("Test") << "Test";
    QTest::newRow("Automatic") << "Automatic";
}

void TestTypingBox::boxUsableOnlyInRegularMode()
{
    QFETCH(QString, mode);
    // Text is typed first so that the empty box found after the mode change shows it was cleared.
    QTest::keyClicks(ui().RedSPIonic, QStringLiteral("lo/gov"));
    bool opened = false;
    // Automatic opens the interval window as a modal dialog, which holds up chooseMode until it is
    // answered. The handler therefore has to be in place before the call.
    if (mode == "Automatic")
        onNextModal([](QDialog&) { QTest::mouseClick(Form6->ui->BtnOK, Qt::LeftButton); }, &opened);
    if (mode == "Test")
        ui().EdtTestQ->setText(QStringLiteral("2"));
    chooseMode(mode);
    QCOMPARE(Form1->CurrentMode(), mode);
    QCOMPARE(ui().RedSPIonic->toPlainText(), QString());
    for (QWidget* disabled : std::initializer_list<QWidget*>{ ui().RedSPIonic, ui().BtnUp, ui().BtnDown })
        QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    QVERIFY(ui().Lbl_GkEditor->isHidden());

    // Escape ends the mode and must undo everything the mode switched off: the box, both size
    // buttons and the label.
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    for (QWidget* enabled : std::initializer_list<QWidget*>{ ui().RedSPIonic, ui().BtnUp, ui().BtnDown })
        QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
    QVERIFY(!ui().Lbl_GkEditor->isHidden());
}

// A click steps only in Regular mode with no search results up. The last row uses "o", which all
// three animals match.
void TestTypingBox::itemBoxClick_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("steps");
    QTest::newRow("top, Regular") << "Regular" << false << "Animals"
                                  << "" << true;
    QTest::newRow("bottom, Regular") << "Regular" << true << "Animals"
                                     << "" << true;
    QTest::newRow("top, Practice") << "Practice" << false << "Animals"
                                   << "" << false;
    QTest::newRow("bottom, Practice") << "Practice" << true << "Animals"
                                      << "" << false;
    QTest::newRow("top, several search results") << "Regular" << false << "Animals"
                                                 << "o" << false;
}

void TestTypingBox::itemBoxClick()
{
    QFETCH(QString, mode);
    QFETCH(bool, bottom);
    QFETCH(QString, source);
    QFETCH(QString, search);
    QFETCH(bool, steps);
    choose(source);
    if (mode != "Regular")
        chooseMode(mode);
    if (!search.isEmpty()) {
        ui().Edt_search->setText(search);
        QTest::mouseClick(ui().Btn_search, Qt::LeftButton);
        QVERIFY(Form1->SearchActive());
        // With only one result the row would test a different case, the one covered in
        // itemBoxesNeverKeepTheFocus.
        QVERIFY(Form1->WorkingCount > 1);
    }
    const int before = Form1->ItemNo;
    const int total = Form1->Total;
    // The focus starts on a control that the click does not touch, so landing on Next is the work
    // of the click. This holds in every row, including the ones where nothing steps.
    ui().Combo_src->setFocus();
    QTextEdit* box = bottom ? ui().Red_Gk : ui().Red_Eng;
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QCOMPARE(Form1->ItemNo, steps ? before + 1 : before);
    QCOMPARE(Form1->Total, total); // a click never answers in Practice
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);
}

// The boxes hand the focus on however they get it, by setFocus or by a click. The search is for
// "lion", which matches a single item; with several results itemBoxClick expects Next instead.
void TestTypingBox::itemBoxesNeverKeepTheFocus()
{
    // With search results up, the focus goes on to the search button; otherwise to Next.
    ui().Red_Eng->setFocus();
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);
    ui().Edt_search->setText(QStringLiteral("lion"));
    QTest::mouseClick(ui().Btn_search, Qt::LeftButton);
    QVERIFY(Form1->ResultsCurrent());
    ui().Red_Gk->setFocus();
    QCOMPARE(QApplication::focusWidget(), ui().Btn_search);
    // A single result: a click on a box goes to the search button and does not step.
    const int item = Form1->ItemNo;
    QTest::mouseClick(ui().Red_Eng->viewport(), Qt::LeftButton);
    QCOMPARE(Form1->ItemNo, item);
    QCOMPARE(QApplication::focusWidget(), ui().Btn_search);
}

// The hand must promise only what a click does. Practice and search results rule it out, and so
// does a source with one item, where there is no other item to go to.
void TestTypingBox::handOnlyWhenAClickSteps_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("searching");
    QTest::addColumn<bool>("hand");
    QTest::newRow("Regular, three items") << "Animals"
                                          << "Regular" << false << true;
    QTest::newRow("Regular, one item") << "One"
                                       << "Regular" << false << false;
    QTest::newRow("Practice") << "Animals"
                              << "Practice" << false << false;
    QTest::newRow("search results") << "Animals"
                                    << "Regular" << true << false;
}

void TestTypingBox::handOnlyWhenAClickSteps()
{
    QFETCH(QString, source);
    QFETCH(QString, mode);
    QFETCH(bool, searching);
    QFETCH(bool, hand);
    choose(source);
    if (mode != "Regular")
        chooseMode(mode);
    if (searching) {
        ui().Edt_search->setText(QStringLiteral("o"));
        QTest::mouseClick(ui().Btn_search, Qt::LeftButton);
        QVERIFY(Form1->WorkingCount > 1);
    }
    const Qt::CursorShape expected = hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    for (QTextEdit* box : { ui().Red_Eng, ui().Red_Gk }) {
        // Starts from the opposite of the expected shape. An Enter that left the cursor alone
        // would otherwise pass whenever the right shape was already there.
        box->viewport()->setCursor(hand ? Qt::ArrowCursor : Qt::PointingHandCursor);
        send(box->viewport(), QEvent::Enter);
        QCOMPARE(box->viewport()->cursor().shape(), expected);
    }
}

void TestTypingBox::greekBreaksOnlyBetweenWords_data()
{
    QTest::addColumn<bool>("greekOnTop");
    QTest::addColumn<bool>("typed");
    QTest::newRow("bottom box") << false << false;
    QTest::newRow("top box, Greek on top") << true << false;
    QTest::newRow("typing box") << false << true;
}

// The same sentence is laid out by three routes: as an answer, as a prompt when Greek is on top,
// and typed key by key.
void TestTypingBox::greekBreaksOnlyBetweenWords()
{
    QFETCH(bool, greekOnTop);
    QFETCH(bool, typed);
    QTextEdit* box = ui().Red_Gk;
    if (typed) {
        box = ui().RedSPIonic;
        QTest::keyClicks(box, John);
    } else {
        choose("Word");
        if (greekOnTop) {
            ui().Check_top->setChecked(true);
            box = ui().Red_Eng;
        }
    }
    QCOMPARE(box->toPlainText(), John);
    // More than two lines means at least two breaks to examine. If the text fitted on one line,
    // the check below would pass without testing anything.
    QVERIFY(TestSupport::visualLines(box).size() > 2);
    // Empty when each break is acceptable; otherwise it names the word and the place of the split,
    // which then serves as the failure message.
    const QString split = TestSupport::lineSplittingAWord(box);
    QVERIFY2(split.isEmpty(), qPrintable(split));
}

// Keys and modifiers travel as plain int and are cast back in the test. The keypad key carries a
// modifier of its own and must still click, whereas Ctrl with Return must not.
void TestTypingBox::enterClicksTheFocusedButtonOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("steps");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
}

void TestTypingBox::enterClicksTheFocusedButtonOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, steps);
    choose("Animals");
    ui().Btn_next->setFocus();
    QTest::keyClick(ui().Btn_next, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Three items make a double click visible: one step gives item 2, two would give item 3. With
    // Ctrl the item stays at 1.
    QCOMPARE(Form1->ItemNo, 1 + steps);
    QCOMPARE(counter(), QStringLiteral("%1 of 3").arg(1 + steps));

    // Any push button: Enter on Previous steps back to where it started.
    ui().Btn_prev->setFocus();
    // From item 2 this returns to 1. In the Ctrl row it was never left, so the same expectation
    // fits all rows.
    QTest::keyClick(ui().Btn_prev, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Form1->ItemNo, 1);
}

void TestTypingBox::enterInTheIntervalWindowIsAlwaysOk()
{
    // That window's own rule: Enter applies the interval, whichever of its buttons has the focus.
    bool opened = false;
    // The handler runs while the modal window is open. It focuses the cancelling button on
    // purpose, since Enter there would normally be expected to press that one.
    onNextModal(
        [](QDialog&) {
            Form6->ui->Rad1sec->setChecked(true);
            Form6->ui->BtnEsc->setFocus();
            QTest::keyClick(Form6->ui->BtnEsc, Qt::Key_Return);
        },
        &opened);
    chooseMode("Automatic");
    // Without this check, a window that never opened would leave the handler and its key press
    // untested.
    QVERIFY(opened);
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Automatic"));
    // The one-second choice must arrive as 1000 milliseconds, and the running timer shows that it
    // was applied and not just stored.
    QCOMPARE(Form6->Timer1->interval(), 1000);
    QVERIFY(Form6->Timer1->isActive());
}

// Supplies main with a QApplication and runs the private slots. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTypingBox)
#include "tst_typingbox.moc"
