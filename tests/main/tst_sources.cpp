// The sources file and the source box on the main window: notices, Reload and Edit, choosing
// a source, "Randomise", "Greek on top" and the too-few-items state.
#include "StudyModes.h"
#include "app/Platform.h"
#include "data/Random.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "windows/TForm5.h"

#include <QFile>
#include <QStringListModel>
#include <QTest>

#include <set>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// Drives the running main window through mouse clicks, check boxes and source choices, then
// compares what it shows with the tables behind it. Most tests start from this vocabulary: 7
// headings and 13 items, 1 above the first heading, then 2, 1, 2, 1, 1, 0 and 5. "Animals" stands
// twice and "animals" once, to tell exact matching from sorting that ignores case, while "Single"
// and "Empty" fall below the two items needed to study. Tests of Reload overwrite the file in the
// program's folder and click the button. Changing a line here shifts counts and row numbers
// expected throughout.
const QByteArray Vocabulary = "above*a1nw\r\n"
                              "*Colours\r\nWhite*leuko&v\r\nBlack*me&lav\r\n"
                              "*animals\r\nCat*ai1louroj\r\n"
                              "*Animals\r\nLion*le&wn\r\nFox*a)lw&phc\r\n"
                              "*Single\r\nOne*ei[v\r\n"
                              "*Animals\r\nDog*ku&wn\r\n"
                              "*Empty\r\n"
                              "*Five\r\na*1\r\nb*2\r\nc*3\r\nd*4\r\ne*5\r\n";

// Returns the entries in the order the box holds them, so that one comparison covers order,
// duplicates and number together. An emptied box gives an empty list.
QStringList sourceBox()
{
    QStringList entries;
    for (int i = 0; i < ui().Combo_src->count(); ++i)
        entries << ui().Combo_src->itemText(i);
    return entries;
}

} // namespace

// Qt Test runs init and cleanup around every test function and, where a function has a matching
// _data slot, around every row of it. Each case therefore gets a new program and a newly written
// vocabulary, and a test may damage or delete the file without affecting the next.
class TestSources : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sourceBoxIsSortedWithoutRegardToCase();
    void choosingGathersHeadingsOfTheSameExactName();
    void tooFewItemsNotices_data();
    void tooFewItemsNotices();
    void asteriskNoticeThenReloadAfterFix_data();
    void asteriskNoticeThenReloadAfterFix();
    void reloadAfterFileDisappearedWritesSampleAgain();
    void unreadableFileIsReportedAndNothingWritten();
    void editOpensFileOnlyWhenItExists();
    void randomiseFirstDrawAndCycle();
    void randomiseOverTwoItems();
    void greekOnTopSwapsAndIsUndoneBySourceChange();
    void emptyFileLoadsNoItems();
    void reloadLeavesNoStaleLabels();
    void firstDrawIsNeverTheItemOnDisplay_data();
    void firstDrawIsNeverTheItemOnDisplay();

private:
    std::unique_ptr<Program> m_program;
};

void TestSources::init()
{
    // Seeded before the program starts, so a failing random test fails the same way when run
    // again.
    Random::seed(12345);
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
}

void TestSources::cleanup()
{
    // The old program has to go before the next init. The assignment there builds the new program
    // first and only then releases the old one, so without this reset two would exist at once.
    m_program.reset();
}

void TestSources::sourceBoxIsSortedWithoutRegardToCase()
{
    // Both "Animals" headings keep an entry of their own: 7 headings and "ALL SOURCES" make 8
    // entries. Choosing either name still gathers the items of both, as the next test shows.
    QCOMPARE(sourceBox(),
        (QStringList{ "ALL SOURCES", "animals", "Animals", "Animals", "Colours", "Empty", "Five", "Single" }));
    QCOMPARE(ui().Combo_src->currentText(), QStringLiteral("ALL SOURCES"));
    // Items above the first heading belong to the empty source and show an empty label.
    QCOMPARE(shown(), QStringLiteral("above / a1nw"));
    QCOMPARE(ui().Lbl_source->text(), QString());
}

void TestSources::choosingGathersHeadingsOfTheSameExactName()
{
    choose("Animals");
    QCOMPARE(Form1->WorkingCount, 3);
    QStringList names;
    // Rows of the working table count from 1, so the loop includes WorkingCount itself. The order
    // matters too: Lion and Fox come from the first "Animals" heading and Dog from the later one,
    // in file order.
    for (int row = 1; row <= Form1->WorkingCount; ++row)
        names << Form1->Arr_work.row(row).top;
    QCOMPARE(names, (QStringList{ "Lion", "Fox", "Dog" }));
    QCOMPARE(shown(), QStringLiteral("Lion / le&wn"));
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 3"));
    QCOMPARE(ui().Lbl_TestQTotal->text(), QStringLiteral("3"));
    QVERIFY(ui().Lbl_source->isHidden());
    QCOMPARE(Form5->ListEngModel->stringList(), (QStringList{ "Lion", "Fox", "Dog" }));
    QCOMPARE(Form5->ListGkModel->stringList(), (QStringList{ "le&wn", "a)lw&phc", "ku&wn" }));

    choose("animals");
    // Only Cat stands under the lower-case heading. A match that ignored case would give 4.
    QCOMPARE(Form1->WorkingCount, 1);

    choose("ALL SOURCES");
    QCOMPARE(Form1->WorkingCount, 13);
    QCOMPARE(Form5->ListEngModel->rowCount(), 13);
    // The source label is of use only while items of several sources are mixed, so it is hidden
    // for a single source and has to come back here.
    QVERIFY(!ui().Lbl_source->isHidden());
    QVERIFY(ui().Red_fileprob->isHidden());
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);
}

void TestSources::tooFewItemsNotices_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("counter");
    QTest::newRow("one item") << "Single"
                              << "\nOnly 1 item found.\n\nAdd more items then reload, or change\nsource."
                              << "One / ei[v"
                              << "1 of 1";
    // With no items both boxes are empty, and only the " / " that joins their texts is left. A
    // lone item, in the row above, is still displayed although it cannot be studied.
    QTest::newRow("no item") << "Empty"
                             << "\nNo items found.\n\nAdd items then reload, or change source."
                             << " / "
                             << "0 of 0";
}

void TestSources::tooFewItemsNotices()
{
    QFETCH(QString, source);
    QFETCH(QString, notice);
    QFETCH(QString, item);
    QFETCH(QString, counter);

    choose(source);
    QVERIFY(!ui().Red_fileprob->isHidden());
    QCOMPARE(ui().Red_fileprob->toPlainText(), notice);
    QCOMPARE(shown(), item);
    QCOMPARE(ui().Panel_itemno->text(), counter);
    // The casts give the list one element type, which the compiler cannot deduce from different
    // widget classes. The message names the control, since a failure inside the loop would
    // otherwise not tell which one it was.
    for (QWidget* control : { static_cast<QWidget*>(ui().Btn_prev), static_cast<QWidget*>(ui().Btn_next),
             static_cast<QWidget*>(ui().Combo_mode), static_cast<QWidget*>(ui().Check_random),
             static_cast<QWidget*>(ui().Btn_search), static_cast<QWidget*>(ui().RedSPIonic) })
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    // These controls stay usable because they lead out of the state: another source can be chosen,
    // or the file edited and reloaded.
    QVERIFY(ui().Combo_src->isEnabled());
    QVERIFY(ui().Btn_reload->isEnabled());
    QVERIFY(ui().BtnQuotes->isEnabled());
    QVERIFY(ui().Img_GearsGreen->isHidden());
    QCOMPARE(ControlColours::text(ui().Lbl_TestQ), Colours::clGrayText);
    QCOMPARE(QApplication::focusWidget(), ui().Btn_editfile);

    // "Colours" has exactly two items, the smallest number that lifts the notice, so this also
    // pins the limit.
    choose("Colours");
    QVERIFY(ui().Red_fileprob->isHidden());
    QVERIFY(ui().Btn_next->isEnabled());
    QVERIFY(ui().Btn_prev->isEnabled());
    QVERIFY(!ui().Img_GearsGreen->isHidden());
    QCOMPARE(ControlColours::text(ui().Lbl_TestQ), Colours::clWindowText);
}

void TestSources::asteriskNoticeThenReloadAfterFix_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty line at the end")
        << QByteArray("*A\r\nfine*ok\r\n\r\n") << "Line 3 of file <Sources.txt> is empty.";
    QTest::newRow("line without asterisk")
        << QByteArray("*A\r\nfine*ok\r\nnot fine\r\n") << "Asterisk [*] missing from line 3 of file <Sources.txt>.";
}

void TestSources::asteriskNoticeThenReloadAfterFix()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    Program::writeFile(m_program->file("Sources.txt"), file);
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(Form1->FileProbFlag);
    QCOMPARE(ui().Red_fileprob->toPlainText(), "\n" + problem + "\n\nCorrect the problem (Edit), then Reload.");
    // The problem is reported in the notice box alone, with no message window.
    QVERIFY(Platform::Testing::shown().isEmpty());
    // The tables keep their content while the file is faulty; the source box is emptied.
    QCOMPARE(Form1->ItemCount, 13);
    QCOMPARE(ui().Combo_src->count(), 0);
    QVERIFY(!ui().Btn_next->isEnabled());

    // The click goes to the viewport because that is the widget which receives mouse events in a
    // scrolling text box.
    QTest::mouseClick(ui().Red_fileprob->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui().Btn_editfile);

    Program::writeFile(m_program->file("Sources.txt"), "*A\r\nfine*ok\r\nalso*fine\r\n*A\r\n");
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(!Form1->FileProbFlag);
    // Headings are counted, not distinct names: "*A" stands twice, the second time without items,
    // which gives 2 sources and 2 items.
    QCOMPARE(Platform::Testing::shown().last().text, QStringLiteral("Success: 2 Sources reloaded. Total items: 2"));
    QCOMPARE(sourceBox(), (QStringList{ "A", "A", "ALL SOURCES" }));
    // "A" now sorts before "ALL SOURCES", so the selection must be made by text; taking the first
    // entry would choose "A".
    QCOMPARE(ui().Combo_src->currentText(), QStringLiteral("ALL SOURCES"));
    QVERIFY(ui().Btn_next->isEnabled());
    QVERIFY(ui().Red_fileprob->isHidden());
}

void TestSources::reloadAfterFileDisappearedWritesSampleAgain()
{
    Program::writeFile(m_program->file("Sources.txt"), "no asterisk\r\n");
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(ui().Red_fileprob->toPlainText().contains("line 1"));

    QVERIFY(QFile::remove(m_program->file("Sources.txt")));
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    // The sample is written but not loaded by this Reload, so the problem flag stays set until the
    // next one reads it. Its 17 lines are the 3 headings and 14 items counted below.
    QVERIFY(Form1->FileProbFlag);
    QVERIFY(ui().Red_fileprob->toPlainText().startsWith("File <SOURCES.TXT> was not found."));
    QCOMPARE(Program::readFile(m_program->file("Sources.txt")).count("\r\n"), 17);

    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QCOMPARE(Form1->ItemCount, 14);
    QCOMPARE(Platform::Testing::shown().last().text, QStringLiteral("Success: 3 Sources reloaded. Total items: 14"));
}

void TestSources::unreadableFileIsReportedAndNothingWritten()
{
    QVERIFY(QFile::remove(m_program->file("Sources.txt")));
    // A folder of the same name exists but cannot be read as a file. That separates this case from
    // a missing file, which would have the sample written.
    QVERIFY(QDir(m_program->folder()).mkdir("Sources.txt"));
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(Form1->FileProbFlag);
    QVERIFY(ui().Red_fileprob->toPlainText().startsWith("\nFile <Sources.txt> could not be read: "));
    QVERIFY(QFileInfo(m_program->file("Sources.txt")).isDir());
    QVERIFY(Platform::Testing::shown().isEmpty());
}

void TestSources::editOpensFileOnlyWhenItExists()
{
    QTest::mouseClick(ui().Btn_editfile, Qt::LeftButton);
    QCOMPARE(Platform::Testing::opened(), QStringList{ m_program->file("Sources.txt") });
    QCOMPARE(QApplication::focusWidget(), ui().Btn_reload);

    QVERIFY(QFile::remove(m_program->file("Sources.txt")));
    QTest::mouseClick(ui().Btn_editfile, Qt::LeftButton);
    // Still 1, from the first click: with the file gone, nothing more is opened.
    QCOMPARE(Platform::Testing::opened().size(), 1);
    QVERIFY(Platform::Testing::shown().isEmpty());
}

void TestSources::randomiseFirstDrawAndCycle()
{
    choose("Five");
    QCOMPARE(shown(), QStringLiteral("a / 1"));
    ui().Check_random->setChecked(true);
    QVERIFY(!ui().Btn_prev->isEnabled());
    QVERIFY(Form1->ItemNo != 1);
    QCOMPARE(Form1->RandomItemsTillNow(), 1);
    // The first draw already belongs to the cycle, so four more steps complete the five. The set
    // reaches size 5 only if no row was repeated.
    std::set<int> cycle{ Form1->ItemNo };
    for (int step = 0; step < 4; ++step) {
        Form1->RandomStep();
        cycle.insert(Form1->ItemNo);
    }
    QCOMPARE(cycle.size(), size_t(5));
    // The cycle is complete: the record starts afresh and any row may come next.
    QCOMPARE(Form1->RandomItemsTillNow(), 0);
    Form1->RandomStep();
    QCOMPARE(Form1->RandomItemsTillNow(), 1);

    ui().Check_random->setChecked(false);
    QVERIFY(ui().Btn_prev->isEnabled());
    QCOMPARE(Form1->ItemNo, 1);
    QCOMPARE(shown(), QStringLiteral("a / 1"));
}

void TestSources::randomiseOverTwoItems()
{
    choose("Colours");
    ui().Check_random->setChecked(true);
    QCOMPARE(shown(), QStringLiteral("Black / me&lav"));
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("2 of 2"));
    // Item 2 was the only possible first draw with item 1 on display. This step must then give the
    // remaining item 1, which completes the cycle and empties the record.
    Form1->RandomStep();
    QCOMPARE(Form1->ItemNo, 1);
    QCOMPARE(Form1->RandomItemsTillNow(), 0);
    std::set<int> next;
    // Each pass is one whole cycle: the first step draws freely and the second takes what is left.
    // If a new cycle avoided the item on display, item 1 would be followed by 2, then 1, then 2
    // again, and the set would hold only 2.
    for (int i = 0; i < 40; ++i) {
        Form1->RandomStep();
        next.insert(Form1->ItemNo);
        Form1->RandomStep();
    }
    QCOMPARE(next.size(), size_t(2));
}

void TestSources::greekOnTopSwapsAndIsUndoneBySourceChange()
{
    choose("Colours");
    ui().Check_top->setChecked(true);
    QCOMPARE(Form1->OnTop, QStringLiteral("Greek"));
    QCOMPARE(shown(), QStringLiteral("leuko&v / White"));
    QCOMPARE(ui().Red_Eng->font().family(), QStringLiteral("SPIonic"));
    QCOMPARE(ui().Red_Gk->font().family(), Form1->FontType);
    // Only the working table is swapped. Row 2 there is Black, while row 2 of the full table is
    // White, because "above" takes row 1, and it keeps its English on top. Choosing a source again
    // can therefore restore the usual order.
    QCOMPARE(Form1->Arr_work.row(2).top, QStringLiteral("me&lav"));
    QCOMPARE(Form1->Arr_full.row(2).top, QStringLiteral("White"));

    choose("Animals");
    QVERIFY(!ui().Check_top->isChecked());
    QCOMPARE(Form1->OnTop, QStringLiteral("English"));
    QCOMPARE(shown(), QStringLiteral("Lion / le&wn"));
    QCOMPARE(ui().Red_Eng->font().family(), Form1->FontType);
    QCOMPARE(ui().Red_Gk->font().family(), QStringLiteral("SPIonic"));

    choose("Colours");
    QCOMPARE(shown(), QStringLiteral("White / leuko&v"));
}

void TestSources::emptyFileLoadsNoItems()
{
    Program::writeFile(m_program->file("Sources.txt"), QByteArray());
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(!Form1->FileProbFlag);
    QCOMPARE(sourceBox(), QStringList{ "ALL SOURCES" });
    QCOMPARE(Form1->ItemCount, 0);
    QCOMPARE(shown(), QStringLiteral(" / "));
    // An empty working list has no item on display, as choosing an empty source shows.
    QCOMPARE(Form1->ItemNo, 0);
    QCOMPARE(counter(), QStringLiteral("0 of 0"));
    QCOMPARE(Platform::Testing::shown().last().text, QStringLiteral("Success: 0 Sources reloaded. Total items: 0"));
    // Randomise over no items ends at once and shows nothing.
    ui().Check_random->setChecked(true);
    // Row numbers start at 1, so 0 stands for no item and must survive the attempt to draw.
    QCOMPARE(Form1->ItemNo, 0);
    QCOMPARE(shown(), QStringLiteral(" / "));
}

void TestSources::reloadLeavesNoStaleLabels()
{
    // Out of the too-few-items state by a Reload: the test-question group has its colours back.
    choose("Single");
    QCOMPARE(ControlColours::text(ui().Label1), Colours::clGrayText);
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(ui().Red_fileprob->isHidden());
    for (QWidget* label : std::initializer_list<QWidget*>{ ui().Lbl_TestQ, ui().Label1, ui().Lbl_TestQTotal })
        QCOMPARE(ControlColours::text(label), Colours::clWindowText);

    // A Reload that fails leaves no source name under the notice; the next good one shows it again.
    QVERIFY(!ui().Lbl_source->isHidden());
    Program::writeFile(m_program->file("Sources.txt"), "*A\r\nno asterisk\r\n");
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(Form1->FileProbFlag);
    QVERIFY(ui().Lbl_source->isHidden());
    Program::writeFile(m_program->file("Sources.txt"), "*A\r\nan*asterisk\r\n");
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QVERIFY(!Form1->FileProbFlag);
    QVERIFY(!ui().Lbl_source->isHidden());
    QCOMPARE(ui().Lbl_source->text(), QStringLiteral("A"));
}

void TestSources::firstDrawIsNeverTheItemOnDisplay_data()
{
    QTest::addColumn<QString>("draw");
    QTest::newRow("Randomise") << "Randomise";
    QTest::newRow("Practice") << "Practice";
    QTest::newRow("Test") << "Test";
}

void TestSources::firstDrawIsNeverTheItemOnDisplay()
{
    QFETCH(QString, draw);
    // A no-break space, which the box's plain text gives back as a space, in the first item.
    Program::writeFile(m_program->file("Sources.txt"),
        "*NB\r\nno\xC2\xA0"
        "break*1\r\nother*2\r\n");
    // The literal above is split after \xA0 because the "b" of "break" is a hex digit and would be
    // read as part of the escape. The no-break space makes the text on display differ from the
    // stored item, so a draw that recognised the current item by its text would fail to exclude
    // it.
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    choose("NB");
    for (int attempt = 0; attempt < 30; ++attempt) {
        // Confirms that leaving the previous draw brought item 1 back. With two items, item 2 is
        // then the only correct draw, and 30 attempts make a lucky pass very unlikely.
        QCOMPARE(Form1->ItemNo, 1);
        if (draw == "Randomise") {
            ui().Check_random->setChecked(true);
            QCOMPARE(Form1->ItemNo, 2);
            ui().Check_random->setChecked(false);
        } else {
            ui().EdtTestQ->clear();
            chooseMode(draw);
            QCOMPARE(Form1->ItemNo, 2);
            QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
        }
    }
}

QTEST_MAIN(TestSources)
#include "tst_sources.moc"
