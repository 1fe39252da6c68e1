// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Principal parts window: loading entries, the heading rule, hiding and revealing,
// the random jump and the background colour.
#include "app/Controls.h"
#include "app/Platform.h"
#include "app/Windows.h"
#include "collections/PrincipalPartsData.h"
#include "collections/TForm10.h"
#include "data/Random.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm10.h"

#include <QTextEdit>
#include <QTest>

#include <set>

using TestSupport::Program;

namespace {
// Reads the global Form10 on each call, so it stays right after the last test has destroyed the
// windows and created new ones.
Ui::TForm10& ui()
{
    return *Form10->ui;
}

void select(int row)
{
    ui().LstPrincPart->setCurrentRow(row); // as the user's click or arrow key does
}

// Collects the six boxes in order. Mem() counts from 1, so text i of the list belongs to Mem(i +
// 1).
QStringList boxes()
{
    QStringList texts;
    for (int i = 1; i <= 6; ++i)
        texts << Form10->Mem(i)->toPlainText();
    return texts;
}

// Activation is only a request to the window system, so the helper waits until it has happened. A
// failure returns from the helper alone; the calling test runs on with the failure recorded.
void activate(QWidget* window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}
} // namespace

// Each test starts with Form10 open and active on entry 0. The program is started anew for every
// test and data row, so hidden content, a chosen colour or a random round does not carry over.
class TestPrincipalParts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listHoldsTheHeadwordsInOrder();
    void openingShowsEntryZero();
    void entries_data();
    void entries();
    void headingChangesBackAndActivationResets();
    void hiddenContentRevealsOneBoxAndSurvivesReopening();
    void randomJumpsVisitEveryEntryOnce();
    void colourIsRecordedWhenChosen();
    void escClosesOnlyThisWindow();
    void clickIntoABoxGivesTheFocusBackToTheList();
    void lineTooWideBreaksOnlyBetweenForms();
    void chosenColourIsTheColourAtTheNextStart();

private:
    // Owns the running program and its folder until cleanup(). The last test relies on the folder
    // outliving the windows.
    std::unique_ptr<Program> m_program;
};

void TestPrincipalParts::init()
{
    m_program = TestSupport::startShown("*A\r\nx*y\r\nz*w\r\n");
    QVERIFY(m_program);
    QTest::mouseClick(Form1->ui->BtnPrincPart, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form10));
}

void TestPrincipalParts::cleanup()
{
    m_program.reset();
}

void TestPrincipalParts::listHoldsTheHeadwordsInOrder()
{
    // The count is written out as well as taken from EntryCount below, so an entry lost from the
    // table is noticed.
    QCOMPARE(ui().LstPrincPart->count(), 123);
    QCOMPARE(ui().LstPrincPart->item(0)->text(), QStringLiteral("a)gge/llw"));
    QCOMPARE(ui().LstPrincPart->item(13)->text(), QStringLiteral("au0ca&nw, au!cw"));
    QCOMPARE(ui().LstPrincPart->item(122)->text(), QStringLiteral("w)ne/omai"));
    for (int row = 0; row < PrincipalParts::EntryCount; ++row) {
        for (const char* part : PrincipalParts::Entries[row].parts) {
            const QString text = QString::fromLatin1(part);
            // A part may have at most two line breaks, so three lines, and must not end in one,
            // which would show as an empty line in its box. The message gives the row at fault.
            QVERIFY2(text.count("\r\n") <= 2 && !text.endsWith('\n'), qPrintable(QString::number(row)));
        }
    }
}

void TestPrincipalParts::openingShowsEntryZero()
{
    QCOMPARE(ui().LstPrincPart->currentRow(), 0);
    QCOMPARE(ui().LblEng->text(), QStringLiteral("announce"));
    QCOMPARE(boxes(), (QStringList{ "a)ggelw~", "h!ggeila", "h!ggelka", "h!ggelmai", "h)gge/lqhn", "a)ggelqh&somai" }));
    QCOMPARE(ui().Label2->text(), QStringLiteral("Aorist"));
    QCOMPARE(ui().BtnShowHide->text(), QStringLiteral("... Hide content ..."));
    QCOMPARE(ControlColours::background(Form10), Colours::clCream);
    QVERIFY(QRect(QPoint(), Form10->size()).width() == 671);
}

void TestPrincipalParts::entries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("heading");
    // Character i - 1 belongs to box i: "110100" means that boxes 1, 2 and 4 hold text and the
    // others are empty.
    QTest::addColumn<QString>("filled"); // which boxes hold text, 1 = filled
    QTest::addColumn<int>("futureLines");

    QTest::newRow("perceive") << 5 << "perceive"
                              << "Aorist"
                              << "110100" << 1;
    QTest::newRow("be") << 35 << "be"
                        << "Imperfect"
                        << "110000" << 1;
    QTest::newRow("drive") << 36 << "drive"
                           << "Aorist"
                           << "111110" << 1;
    QTest::newRow("go") << 41 << "go"
                        << "Aorist"
                        << "111000" << 3;
    QTest::newRow("weep") << 54 << "weep"
                          << "Aorist"
                          << "110100" << 3;
    QTest::newRow("steal") << 55 << "steal"
                           << "Aorist"
                           << "111110" << 1;
    QTest::newRow("swim") << 70 << "swim"
                          << "Aorist"
                          << "111000" << 1;
    // The first box is empty here, so the expected number of future lines is 0, and only boxes 5
    // and 6 are filled.
    QTest::newRow("be pleased") << 46 << "be pleased, enjoy"
                                << "Aorist"
                                << "000011" << 0;
    QTest::newRow("say") << 114 << "say"
                         << "Aorist / Imperfect"
                         << "110000" << 1;
    QTest::newRow("it is necessary") << 120 << "it is necessary"
                                     << "Imperfect"
                                     << "110000" << 1;
    // The meaning starts with the same words as that of row 120, yet the heading is "Aorist" here
    // and "Imperfect" there. The two rows together keep the heading rule from being tied to those
    // words.
    QTest::newRow("there is need") << 24 << "it is necessary, there is need"
                                   << "Aorist"
                                   << "110000" << 1;
}

void TestPrincipalParts::entries()
{
    QFETCH(int, row);
    QFETCH(QString, meaning);
    QFETCH(QString, heading);
    QFETCH(QString, filled);
    QFETCH(int, futureLines);

    select(row);
    QCOMPARE(ui().LblEng->text(), meaning);
    QCOMPARE(ui().Label2->text(), heading);
    for (int i = 1; i <= 6; ++i) {
        QTextEdit* box = Form10->Mem(i);
        const bool expected = filled.at(i - 1) == '1';
        QCOMPARE(!box->toPlainText().isEmpty(), expected);
        // Text, enabled state and background must agree in every box: an empty one is disabled and
        // takes clScrollBar, a filled one is enabled and takes clWindow.
        QCOMPARE(box->isEnabled(), expected);
        QCOMPARE(ControlColours::background(box), expected ? Colours::clWindow : Colours::clScrollBar);
        QVERIFY(!box->toPlainText().endsWith('\n'));
    }
    const QString future = Form10->Mem(1)->toPlainText();
    // Lines are counted as breaks plus one, so two breaks give 3. An empty box needs its own case,
    // since the same sum would give 1.
    QCOMPARE(future.isEmpty() ? 0 : future.count('\n') + 1, futureLines);
}

void TestPrincipalParts::headingChangesBackAndActivationResets()
{
    select(35);
    QCOMPARE(ui().Label2->text(), QStringLiteral("Imperfect"));
    // Steps from an "Imperfect" entry to an "Aorist" one, to show that the heading is set on every
    // load and does not stick.
    select(36);
    QCOMPARE(ui().Label2->text(), QStringLiteral("Aorist"));
    select(35);
    // Leaving and coming back goes to entry 0 and must take the heading along; row 35 was chosen
    // because its heading differs from that of row 0.
    activate(Form1);
    activate(Form10);
    QCOMPARE(ui().LstPrincPart->currentRow(), 0);
    QCOMPARE(ui().LblEng->text(), QStringLiteral("announce"));
    QCOMPARE(ui().Label2->text(), QStringLiteral("Aorist"));
}

void TestPrincipalParts::hiddenContentRevealsOneBoxAndSurvivesReopening()
{
    QTest::mouseClick(ui().BtnShowHide, Qt::LeftButton);
    QVERIFY(!Form10->ShowMemos);
    QCOMPARE(ui().BtnShowHide->text(), QStringLiteral("... Show content ..."));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(ControlColours::text(Form10->Mem(i)), Colours::clWhite);

    QEvent enter(QEvent::Enter);
    // The pointer entering a box reveals that box alone, and leaving hides it again. The event is
    // sent directly, so the real pointer plays no part.
    QApplication::sendEvent(ui().Mem3, &enter);
    QCOMPARE(ControlColours::text(ui().Mem3), Colours::clWindowText);
    QCOMPARE(ControlColours::text(ui().Mem2), Colours::clWhite);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui().Mem3, &leave);
    QCOMPARE(ControlColours::text(ui().Mem3), Colours::clWhite);

    // Loading another entry must not bring the text colour back while content is hidden.
    select(60);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(ControlColours::text(Form10->Mem(i)), Colours::clWhite);

    // The hidden state belongs to the form and not to one opening, so it must survive closing and
    // a new click on the main window's button.
    Form10->close();
    activate(Form1);
    QTest::mouseClick(Form1->ui->BtnPrincPart, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form10));
    QVERIFY(!Form10->ShowMemos);
    QCOMPARE(ui().BtnShowHide->text(), QStringLiteral("... Show content ..."));
    QCOMPARE(ControlColours::text(ui().Mem1), Colours::clWhite);

    QTest::mouseClick(ui().BtnShowHide, Qt::LeftButton);
    QCOMPARE(ControlColours::text(ui().Mem1), Colours::clWindowText);
    QCOMPARE(ui().BtnShowHide->text(), QStringLiteral("... Hide content ..."));
}

void TestPrincipalParts::randomJumpsVisitEveryEntryOnce()
{
    // A fixed seed makes the order of the jumps the same in each run, so a failure can be
    // repeated.
    Random::seed(99);
    QCOMPARE(ui().BtnRandom->toolTip(), QStringLiteral("Ctrl+R"));
    std::set<int> visited;
    for (int press = 0; press < 123; ++press) {
        QTest::keyClick(ui().LstPrincPart, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(ui().LstPrincPart->currentRow(), Form10->RandomPP);
        QCOMPARE(ui().LblEng->text(), QString::fromLatin1(PrincipalParts::Entries[Form10->RandomPP].meaning));
        visited.insert(Form10->RandomPP);
    }
    // The set drops duplicates, so 123 presses give 123 members only if no entry came twice. The
    // counter is then back at 0, and the next jump opens a new round with 1.
    QCOMPARE(visited.size(), size_t(123));
    QCOMPARE(Form10->RandomPPTillNow(), 0);
    QCOMPARE(ui().BtnRandom->toolTip(), QString());
    QTest::mouseClick(ui().BtnRandom, Qt::LeftButton);
    QCOMPARE(Form10->RandomPPTillNow(), 1);

    // The shortcut hint was gone after the round; closing the window brings it back.
    Form10->close();
    QCOMPARE(ui().BtnRandom->toolTip(), QStringLiteral("Ctrl+R"));
}

void TestPrincipalParts::colourIsRecordedWhenChosen()
{
    // The answer has to be set before the click that asks for a colour. With no colour given, the
    // background must stay as it was.
    Platform::Testing::setNextColour(std::nullopt);
    QTest::mouseClick(ui().ImgPP, Qt::LeftButton);
    QCOMPARE(ControlColours::background(Form10), Colours::clCream);

    Platform::Testing::setNextColour(QColor(10, 20, 30));
    QTest::mouseClick(ui().ImgPP, Qt::LeftButton);
    QCOMPARE(Platform::Testing::colourTitles().last(), QStringLiteral("Set background colour"));
    QCOMPARE(ControlColours::background(Form10), Colours::rgb(10, 20, 30));
    // The main form holds the new colour at once, before Form10 is closed.
    QCOMPARE(Form1->Form10Colour, Colours::rgb(10, 20, 30));

    // Going to the main window and back, the activation recolours with the chosen colour.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(ControlColours::background(Form10), Colours::rgb(10, 20, 30));
    Form10->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form10));
    QCOMPARE(ControlColours::background(Form10), Colours::rgb(10, 20, 30));
    Form10->close();
    QCOMPARE(Form1->Form10Colour, Colours::rgb(10, 20, 30));
}

void TestPrincipalParts::escClosesOnlyThisWindow()
{
    QTest::keyClick(ui().LstPrincPart, Qt::Key_Escape);
    QVERIFY(Form10->isHidden());
    QVERIFY(!Form1->isHidden());
}

void TestPrincipalParts::clickIntoABoxGivesTheFocusBackToTheList()
{
    // The focus is first moved off the list, so that finding it there afterwards is the work of
    // the click. The click goes to the viewport, the part of a text box that receives the mouse.
    ui().BtnRandom->setFocus();
    QTest::mouseClick(ui().Mem2->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui().LstPrincPart);
    QTest::keyClick(ui().LstPrincPart, Qt::Key_Down);
    QCOMPARE(ui().LblEng->text(), QStringLiteral("lead"));
}

void TestPrincipalParts::lineTooWideBreaksOnlyBetweenForms()
{
    select(76); // swear: two forms on one line, too wide for a box
    QCOMPARE(ui().Mem4->toPlainText(), QStringLiteral("o0mw&mosmai, o0mw&momai"));
    // The text itself has no line break; the box wraps it after the comma and space, between the
    // two forms. The entry 0 check below shows that a short form stays on one line.
    QCOMPARE(TestSupport::visualLines(ui().Mem4), QStringList({ "o0mw&mosmai, ", "o0mw&momai" }));
    select(0);
    QCOMPARE(TestSupport::visualLines(ui().Mem4), QStringList{ "h!ggelmai" });
    // Goes through all boxes of all entries, 123 times 6, because one long form anywhere could be
    // cut in the middle.
    for (int row = 0; row < PrincipalParts::EntryCount; ++row) {
        select(row);
        for (int i = 1; i <= 6; ++i) {
            const QString split = TestSupport::lineSplittingAWord(Form10->Mem(i));
            QVERIFY2(split.isEmpty(), qPrintable(QStringLiteral("row %1, box %2: %3").arg(row).arg(i).arg(split)));
        }
    }
}

void TestPrincipalParts::chosenColourIsTheColourAtTheNextStart()
{
    Platform::Testing::setNextColour(QColor(200, 220, 240));
    QTest::mouseClick(ui().ImgPP, Qt::LeftButton);
    Form10->close();
    Form1->close(); // writes Settings.ini
    // The order matters: the settings are written as the main window closes, then the old windows
    // go, and only then are new ones made. No form pointer may be used between this call and the
    // next.
    DestroyWindows();

    // Uses the same folder, so the new windows start from the settings just written. A new Program
    // is not started, and m_program still holds the folder.
    TestSupport::createWindowsIn(m_program->folder());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(Form1->Form10Colour, Colours::rgb(200, 220, 240));
    // Form10 has not been opened since the restart, so the colour must be applied at the start and
    // not first on opening.
    QCOMPARE(ControlColours::background(Form10), Colours::rgb(200, 220, 240));
}

QTEST_MAIN(TestPrincipalParts)
#include "tst_principalparts.moc"
