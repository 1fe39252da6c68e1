// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search on the main window: the search button, the results as the working list, marking,
// whole word, "End search", the search box's keys and the Esc rules.
#include "StudyModes.h"
#include "app/Controls.h"
#include "data/Random.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// Drives the real main window through a search over a small vocabulary and checks what the user
// would see. Each test starts its own program, takes a text snapshot of the working list, boxes
// and labels, searches, and compares the snapshot again once the search has ended. Some tests call
// the form's handlers directly to reach a state, others send mouse and key events so that the
// order of event handling is tested too. The expected rows, counters and colour patterns are
// worked out from this vocabulary, so changing an entry means recalculating them.
const QByteArray Vocabulary = "*Animals\r\n"
                              "The cat sat*o( ai1louroj\r\n"
                              "Concatenate; cat*sunapte/w\r\n"
                              "cat's whiskers*mu&stac\r\n"
                              "Dog*ku&wn\r\n"
                              "*Words\r\n"
                              "to go*i0e/nai\r\n"
                              "tomorrow*au1rion\r\n"
                              "into*ei0j\r\n"
                              "banana*mou=sa\r\n"
                              "\xc3\x89"
                              "COLE*sxolh/\r\n"
                              "*Colours\r\n"
                              "Red*e0ruqro/j\r\n"
                              "White*leuko&v\r\n"
                              "Black*me&lav\r\n";
// Entries with a word before the asterisk: four under Animals, five under Words, three under
// Colours. Lines that begin with an asterisk name a source and are not counted.
const int Items = 12;
// Rows count from 1 across all sources: Animals takes 1 to 4 and Words starts at 5 with "to go",
// which puts "banana" at 8.
const int BananaRow = 8;
const QString Prompt = QStringLiteral("Enter search text (English)");

// Fills the box and calls the button's handler, with no mouse event. The same handler ends a
// search whose results are current, so pass a text other than the one already searched for; tests
// call the handler on its own when they want the search ended.
void search(const QString& text)
{
    ui().Edt_search->setText(text);
    Form1->Btn_searchClick();
}

// What "End search" must give back, and what the user sees of the working list.
QStringList snapshot()
{
    // The rows are joined into one string, so a difference in content, order or number of rows
    // makes two snapshots unequal.
    QStringList rows;
    for (int row = 1; row <= Form1->WorkingCount; ++row) {
        const Item& item = Form1->Arr_work.row(row);
        rows << item.source + '|' + item.top + '|' + item.bottom;
    }
    // Keep "list=" as the last entry: one test compares only snapshot().last() when the position
    // is expected to differ but the list is not. The label's hidden state is recorded apart from
    // its text, so a hidden label and an empty one do not look the same.
    return { QStringLiteral("source=") + ui().Combo_src->currentText(),
        QStringLiteral("count=%1 item=%2").arg(Form1->WorkingCount).arg(Form1->ItemNo),
        QStringLiteral("boxes=") + ui().Red_Eng->toPlainText() + " / " + ui().Red_Gk->toPlainText(),
        QStringLiteral("counter=") + ui().Panel_itemno->text(),
        QStringLiteral("label=") + (ui().Lbl_source->isHidden() ? QStringLiteral("<hidden>") : ui().Lbl_source->text()),
        QStringLiteral("top=%1 random=%2").arg(ui().Check_top->isChecked()).arg(ui().Check_random->isChecked()),
        QStringLiteral("list=") + rows.join(';') };
}

QStringList englishOfResults()
{
    // Reads the top text of each row, which is the English only while English is on top.
    QStringList texts;
    for (int row = 1; row <= Form1->WorkingCount; ++row)
        texts << Form1->Arr_work.row(row).top;
    return texts;
}

// One letter per character of the box: '.' in the box's own colour, 'r' red, 'k' black.
QString marks(QTextEdit* box)
{
    QString pattern;
    QTextCursor cursor(box->document());
    // characterCount() includes the document's closing paragraph mark, so an empty box has length
    // 0 and gives an empty pattern.
    const int length = box->document()->characterCount() - 1;
    for (int position = 0; position < length; ++position) {
        cursor.setPosition(position + 1); // the format of the character before the cursor
        const QTextCharFormat format = cursor.charFormat();
        // The property has to be tested before the colour: a format without a foreground still
        // returns a brush whose colour is black, and unmarked text would be reported as 'k'.
        if (!format.hasProperty(QTextFormat::ForegroundBrush))
            pattern += '.';
        else if (format.foreground().color() == QColor(255, 0, 0))
            pattern += 'r';
        else if (format.foreground().color() == QColor(0, 0, 0))
            pattern += 'k';
        else
            pattern += '?';
    }
    return pattern;
}

// What a step does to the boxes, without the step routine: show row `row`, then mark.
void showRow(int row)
{
    // ShowItemNo has to come before SearchTextRed, because marking works on the text already in
    // the box. The item counter is not refreshed here; a test that takes a snapshot afterwards
    // calls ShowItemCounter first.
    Form1->ItemNo = row;
    Form1->ShowItemNo();
    Form1->SearchTextRed();
}

// A failing check returns from this helper only. The test is recorded as failed, but the calling
// function carries on with its next line.
void verifyLocked(bool locked)
{
    // The casts give the list a single element type, which the loop needs to deduce it. The
    // condition holds when a control is disabled while locked and enabled while not; the message
    // names the control that broke it.
    for (QWidget* control : { static_cast<QWidget*>(ui().Combo_src), static_cast<QWidget*>(ui().Check_random),
             static_cast<QWidget*>(ui().Btn_editfile), static_cast<QWidget*>(ui().Btn_reload),
             static_cast<QWidget*>(ui().EdtTestQ), static_cast<QWidget*>(ui().Combo_mode),
             static_cast<QWidget*>(ui().Check_top) })
        QVERIFY2(control->isEnabled() != locked, qPrintable(control->objectName()));
    // The two labels are checked by their text colour, grey while locked, and not by their enabled
    // state.
    const TColor labels = locked ? Colours::clGrayText : Colours::clWindowText;
    QCOMPARE(ControlColours::text(ui().Lbl_TestQ), labels);
    QCOMPARE(ControlColours::text(ui().Lbl_TestQTotal), labels);
}
} // namespace

// Qt Test runs the private slots as tests and calls init and cleanup around each one, and around
// each row where a matching _data slot supplies rows. A test can therefore rely on a freshly
// started program, with the prompt in the search box and no search active.
class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void searchCoversAllSourcesAndEndSearchRestores();
    void nextAndPreviousStepThroughResults();
    void hitCounts_data();
    void hitCounts();
    void noSearchText_data();
    void noSearchText();
    void chainOfSearchesEndsWhereTheFirstBegan();
    void greekOnTopAndRandomiseAreTurnedOff_data();
    void greekOnTopAndRandomiseAreTurnedOff();
    void wholeWordRerunsAnActiveSearch();
    void marking_data();
    void marking();
    void marksAreBlackOnRedText_data();
    void marksAreBlackOnRedText();
    void typedTextIsMarkedOnTheNextItemShown();
    void typingCapitalsGivesSmallLetters();
    void clickIntoThePromptEmptiesIt();
    void enterStartsASearch();
    void escRules();
    void escOnTheButtonsEndsTheSearchOnce();
    void escReachesTheWindowBeforeTheFocusedButton_data();
    void escReachesTheWindowBeforeTheFocusedButton();

private:
    // Owns the program under test from init to cleanup.
    std::unique_ptr<Program> m_program;
};

void TestSearch::init()
{
    // Seeded before the program starts, so that random numbers drawn during start-up or by
    // Randomise are the same on each run.
    Random::seed(4242);
    m_program = TestSupport::startShown(Vocabulary);
    // Must stay ahead of the next check: on failure QVERIFY returns, so Form1 is not used without
    // a running program.
    QVERIFY(m_program);
    QCOMPARE(Form1->ItemCount, Items);
}

void TestSearch::cleanup()
{
    // Ends the old program here and not by the assignment in init, which would build the new
    // program while the old one still existed.
    m_program.reset();
}

void TestSearch::searchCoversAllSourcesAndEndSearchRestores()
{
    QVERIFY(!Form1->SearchActive());
    QCOMPARE(ui().Edt_search->text(), Prompt);
    // Starting in a single source and away from its first row means that a lost source or a lost
    // position would show up in the comparison after "End search".
    choose("Colours");
    showRow(2);
    // showRow leaves the counter as it was, and the snapshot reads the counter's text.
    Form1->ShowItemCounter();
    const QStringList before = snapshot();

    search("cat");
    QVERIFY(Form1->SearchActive());
    QVERIFY(Form1->ResultsCurrent());
    QCOMPARE(ControlColours::background(ui().Edt_search), Colours::clInfoBk);
    QCOMPARE(ui().Btn_search->text(), QStringLiteral("End search"));
    // The hits come from the whole vocabulary in its own order, although only Colours was chosen
    // before. "Concatenate" counts because the text may stand inside a word.
    QCOMPARE(englishOfResults(), (QStringList{ "The cat sat", "Concatenate; cat", "cat's whiskers" }));
    QCOMPARE(Form1->Arr_search.count(), 3);
    QCOMPARE(ui().Combo_src->currentText(), QStringLiteral("ALL SOURCES"));
    verifyLocked(true);
    QCOMPARE(ui().Combo_mode->currentText(), QStringLiteral("Regular"));
    QCOMPARE(ui().Red_Eng->toPlainText(), QStringLiteral("The cat sat"));
    QCOMPARE(ui().Red_Gk->toPlainText(), QStringLiteral("o( ai1louroj"));
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral("....rrr...."));
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 3"));
    QVERIFY(!ui().Lbl_source->isHidden());
    QCOMPARE(ui().Lbl_source->text(), QStringLiteral("Animals"));
    QVERIFY(ui().Btn_next->isEnabled() && ui().Btn_prev->isEnabled() && ui().Btn_list->isEnabled());
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);

    // The word is marked in every result shown.
    showRow(2);
    // "Concatenate; cat" has 16 characters: "cat" sits at positions 3 to 5 inside the long word
    // and again at 13 to 15, with seven unmarked characters between.
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral("...rrr.......rrr"));

    // The box still holds the text searched for, so this press ends the search and does not start
    // another.
    Form1->Btn_searchClick(); // "End search"
    QCOMPARE(snapshot(), before);
    QVERIFY(!Form1->SearchActive());
    QCOMPARE(ControlColours::background(ui().Edt_search), Colours::clWindow);
    QCOMPARE(ui().Btn_search->text(), QStringLiteral("Search"));
    QCOMPARE(ui().Edt_search->text(), Prompt);
    verifyLocked(false);
    QVERIFY(ui().Btn_next->isEnabled() && ui().Btn_prev->isEnabled() && ui().Btn_list->isEnabled());
    QVERIFY(ui().Panel->isHidden());
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);
    // The results stay until the next search.
    QCOMPARE(Form1->Arr_search.count(), 3);
}

void TestSearch::nextAndPreviousStepThroughResults()
{
    choose("Words");
    const QStringList before = snapshot();
    search("a");
    // "to go" and "tomorrow" contain an "a" only in their Greek, so their absence shows that the
    // search looks at the English alone.
    QCOMPARE(
        englishOfResults(), (QStringList{ "The cat sat", "Concatenate; cat", "cat's whiskers", "banana", "Black" }));

    // Each result shows with its own source and the search text marked.
    const struct
    {
        QPushButton* button;
        const char* counter;
        const char* source;
        // One letter per character of the English, as marks() returns it. In "The cat sat" the
        // letter "a" is at positions 5 and 9, which gives ".....r...r.".
        const char* pattern;
    } steps[] = {
        { ui().Btn_next, "2 of 5", "Animals", "....r...r.....r." },
        { ui().Btn_next, "3 of 5", "Animals", ".r............" },
        { ui().Btn_next, "4 of 5", "Words", ".r.r.r" },
        { ui().Btn_next, "5 of 5", "Colours", "..r.." },
        { ui().Btn_next, "1 of 5", "Animals", ".....r...r." },
        { ui().Btn_prev, "5 of 5", "Colours", "..r.." },
        { ui().Btn_prev, "4 of 5", "Words", ".r.r.r" },
    };
    // Real clicks, unlike showRow, so the buttons' own stepping is tested. The table goes round
    // both ends: Next from 5 of 5 leads to 1 of 5, and Previous from there leads back to 5 of 5.
    for (const auto& step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        QCOMPARE(ui().Panel_itemno->text(), QString::fromLatin1(step.counter));
        QVERIFY(!ui().Lbl_source->isHidden());
        QCOMPARE(ui().Lbl_source->text(), QString::fromLatin1(step.source));
        QCOMPARE(marks(ui().Red_Eng), QString::fromLatin1(step.pattern));
        QVERIFY(Form1->ResultsCurrent());
    }

    // The box still holds the searched text, so Esc on a button ends the search just as the search
    // button would.
    QTest::keyClick(ui().Btn_prev, Qt::Key_Escape);
    QCOMPARE(snapshot(), before);
    // Next steps through the restored list again, with nothing marked.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("2 of 5"));
    QCOMPARE(ui().Red_Eng->toPlainText(), QStringLiteral("tomorrow"));
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral("........"));
}

void TestSearch::hitCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("counter");
    // Next and Previous need more than one result, while the list button needs at least one. One
    // hit therefore gives false and true, no hit gives false twice.
    QTest::addColumn<bool>("stepping");
    QTest::addColumn<bool>("list");

    QTest::newRow("one hit, accented capital found")
        << QString("école") << QString("ÉCOLE / sxolh/") << QString("1 of 1") << false << true;
    QTest::newRow("no hit") << QString("zebra") << QString(" / ") << QString("0 of 0") << false << false;
}

void TestSearch::hitCounts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, counter);
    QFETCH(bool, stepping);
    QFETCH(bool, list);

    const QStringList before = snapshot();
    // Puts the focus somewhere other than the search box, so that finding it in the box after a
    // search without hits proves that the search moved it.
    ui().Btn_search->setFocus();
    search(text);
    QVERIFY(Form1->SearchActive());
    QCOMPARE(ui().Btn_search->text(), QStringLiteral("End search"));
    // With no hit both boxes are empty and only the separator is left, hence the expected " / ".
    QCOMPARE(ui().Red_Eng->toPlainText() + " / " + ui().Red_Gk->toPlainText(), shown);
    QCOMPARE(ui().Panel_itemno->text(), counter);
    QCOMPARE(ui().Btn_next->isEnabled(), stepping);
    QCOMPARE(ui().Btn_prev->isEnabled(), stepping);
    QCOMPARE(ui().Btn_list->isEnabled(), list);
    // The accented capital is found but, outside a to z, not marked.
    QCOMPARE(marks(ui().Red_Eng), QString(ui().Red_Eng->toPlainText().size(), '.'));
    if (!list) {
        // Rows count from 1, so 0 stands for no item on display.
        QCOMPARE(Form1->ItemNo, 0);
        QCOMPARE(ui().Lbl_source->text(), QString());
        QCOMPARE(QApplication::focusWidget(), ui().Edt_search);
    }

    Form1->Btn_searchClick();
    QCOMPARE(snapshot(), before);
    QVERIFY(ui().Btn_next->isEnabled() && ui().Btn_prev->isEnabled() && ui().Btn_list->isEnabled());
}

void TestSearch::noSearchText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("prompt") << Prompt;
}

void TestSearch::noSearchText()
{
    QFETCH(QString, text);
    const QStringList before = snapshot();
    // Focus starts on Next so that the last check proves the refused search moved it to the box.
    ui().Btn_next->setFocus();
    // An empty box and the untouched prompt both count as no text: nothing is saved, locked or
    // listed, and the caption stays "Search".
    search(text);
    QCOMPARE(snapshot(), before);
    QVERIFY(!Form1->SearchActive());
    QCOMPARE(ui().Btn_search->text(), QStringLiteral("Search"));
    verifyLocked(false);
    QCOMPARE(QApplication::focusWidget(), ui().Edt_search);
}

void TestSearch::chainOfSearchesEndsWhereTheFirstBegan()
{
    choose("Words");
    showRow(3);
    Form1->ShowItemCounter();
    const QStringList before = snapshot();

    search("to");
    QCOMPARE(englishOfResults(), (QStringList{ "to go", "tomorrow", "into" }));
    // Editing the text leaves the search active with the old results.
    QTest::keyClicks(ui().Edt_search, "x");
    QCOMPARE(ui().Btn_search->text(), QStringLiteral("Search"));
    QVERIFY(Form1->SearchActive());
    QCOMPARE(Form1->WorkingCount, 3);

    // Runs a new search from within the active one, because the text differs. The place to return
    // to must stay the one saved by the search for "to".
    search("a");
    QCOMPARE(
        englishOfResults(), (QStringList{ "The cat sat", "Concatenate; cat", "cat's whiskers", "banana", "Black" }));
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 5"));
    search("dog");
    QCOMPARE(englishOfResults(), QStringList{ "Dog" });
    QCOMPARE(Form1->Arr_search.count(), 1);

    // One press goes straight back to row 3 of Words, not to the results of "a" or "to".
    Form1->Btn_searchClick();
    QCOMPARE(snapshot(), before);
}

void TestSearch::greekOnTopAndRandomiseAreTurnedOff_data()
{
    QTest::addColumn<bool>("greekOnTop");
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("counter");
    // Greek on top is turned off first, so the item on display is saved with English on top.
    QTest::newRow("Greek on top") << true << QString("into / ei0j") << QString("7 of 12");
    // Randomise is turned off first, which returns to item 1 in plain order.
    QTest::newRow("Randomise") << false << QString("The cat sat / o( ai1louroj") << QString("1 of 12");
}

void TestSearch::greekOnTopAndRandomiseAreTurnedOff()
{
    QFETCH(bool, greekOnTop);
    QFETCH(QString, restored);
    QFETCH(QString, counter);

    // Row 7 is "into". It tells the two cases apart: turning off Greek on top keeps the item,
    // turning off Randomise goes to item 1.
    showRow(7);
    Form1->ShowItemCounter();
    // Taken before the box is ticked, so it holds the plain list with English on top that both
    // cases must end with.
    const QStringList plain = snapshot();
    QCheckBox* box = greekOnTop ? ui().Check_top : ui().Check_random;
    box->setChecked(true);

    search("cat");
    QVERIFY(!box->isChecked());
    QVERIFY(!box->isEnabled());
    QCOMPARE(ui().Red_Eng->toPlainText(), QStringLiteral("The cat sat"));
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral("....rrr...."));
    QCOMPARE(Form1->OnTop, QStringLiteral("English"));

    Form1->Btn_searchClick();
    // Ending the search does not tick the option again; the user has to turn it back on.
    QVERIFY(!ui().Check_top->isChecked());
    QVERIFY(!ui().Check_random->isChecked());
    QCOMPARE(ui().Red_Eng->toPlainText() + " / " + ui().Red_Gk->toPlainText(), restored);
    QCOMPARE(ui().Panel_itemno->text(), counter);
    // Only the list entry is compared, since the Randomise case comes back to item 1 and its boxes
    // and counter differ from the earlier snapshot.
    QCOMPARE(snapshot().last(), plain.last()); // the working list in plain order, English on top
    QVERIFY(ui().Btn_prev->isEnabled());
}

void TestSearch::wholeWordRerunsAnActiveSearch()
{
    QCOMPARE(ui().ChkWholeWord->toolTip(), QStringLiteral("Whole word"));
    // The hint shows the ON or OFF state only after the pointer has entered the box or the box has
    // been toggled, so the event is sent by hand. sendEvent returns once it has been handled.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ui().ChkWholeWord, &enter);
    QCOMPARE(ui().ChkWholeWord->toolTip(), QStringLiteral("Whole word = OFF"));

    const QStringList before = snapshot();
    search("to");
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 3"));
    // The results are current, so the toggle repeats the search at once. Of the three hits only
    // "to go" has "to" as a word; in "tomorrow" and "into" it is part of a longer one.
    ui().ChkWholeWord->setChecked(true);
    QCOMPARE(englishOfResults(), QStringList{ "to go" });
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 1"));
    QCOMPARE(ui().Btn_search->text(), QStringLiteral("End search"));
    QCOMPARE(ui().ChkWholeWord->toolTip(), QStringLiteral("Whole word = ON"));
    ui().ChkWholeWord->setChecked(false);
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 3"));
    QCOMPARE(ui().ChkWholeWord->toolTip(), QStringLiteral("Whole word = OFF"));

    // With the text changed since the last search, toggling only changes the hint.
    ui().Edt_search->setText("cat");
    ui().ChkWholeWord->setChecked(true);
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 3"));
    QCOMPARE(englishOfResults(), (QStringList{ "to go", "tomorrow", "into" }));
    QCOMPARE(ui().ChkWholeWord->toolTip(), QStringLiteral("Whole word = ON"));
    // The text was changed to "cat" after the last search, so this press searches again and does
    // not end the search.
    Form1->Btn_searchClick();
    // An apostrophe ends a word, so "cat's whiskers" is a hit. "Concatenate; cat" is expected to
    // be left out of the results, whereas marking judges each occurrence by itself, as the marking
    // rows show.
    QCOMPARE(englishOfResults(), (QStringList{ "The cat sat", "cat's whiskers" }));
    showRow(2);
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral("rrr..........."));

    Form1->Btn_searchClick();
    QCOMPARE(snapshot(), before); // re-runs saved nothing
}

void TestSearch::marking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("pattern");

    const auto row = [](const char* name, const QString& text, const QString& search, bool wholeWord,
                         const QString& pattern) { QTest::newRow(name) << text << search << wholeWord << pattern; };
    // Looking resumes after the end of a match, so matches do not overlap: "ana" is marked at 1 to
    // 3 and the one starting at 3 is passed over. For "an" in "BANANA" the matches at 1 and 3
    // touch and give ".rrrr.".
    row("ana in banana, once", "banana", "ana", false, ".rrr..");
    row("a in banana, three times", "banana", "a", false, ".r.r.r");
    row("case of a to z ignored", "BANANA", "an", false, ".rrrr.");
    row("accented capital not marked", "ÉCOLE", "école", false, ".....");
    row("whole word, each by itself", "concatenate; cat", "cat", true, ".............rrr");
    row("empty search box marks nothing", "banana", "", false, "......");
}

void TestSearch::marking()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, wholeWord);
    QFETCH(QString, pattern);

    ui().ChkWholeWord->setChecked(wholeWord);
    ui().Edt_search->setText(search);
    // Written straight into the box, so the rows can use texts the vocabulary does not have,
    // without a search or a step.
    ui().Red_Eng->setPlainText(text);
    // Gives the box a selection, so the last check can prove that marking leaves none behind.
    ui().Red_Eng->selectAll();
    Form1->SearchTextRed();
    QCOMPARE(marks(ui().Red_Eng), pattern);
    // English is on top, so the bottom box must stay free of marks.
    QCOMPARE(marks(ui().Red_Gk), QString(ui().Red_Gk->toPlainText().size(), '.'));
    QVERIFY(!ui().Red_Eng->textCursor().hasSelection());
}

void TestSearch::marksAreBlackOnRedText_data()
{
    QTest::addColumn<bool>("asColourNumber");
    QTest::newRow("colour number clRed") << true;
    QTest::newRow("painted pure red") << false;
}

void TestSearch::marksAreBlackOnRedText()
{
    QFETCH(bool, asColourNumber);
    // Red marks could not be seen on red text, so marking has to switch to black. The two rows
    // make the text red by different routes, through the program's colour number and through the
    // palette alone, and both must be noticed.
    if (asColourNumber) {
        ControlColours::setText(ui().Red_Eng, Colours::clRed);
    } else {
        QPalette palette = ui().Red_Eng->palette();
        palette.setColor(QPalette::Text, QColor(255, 0, 0));
        ui().Red_Eng->setPalette(palette);
    }
    ui().Edt_search->setText("a");
    showRow(BananaRow);
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral(".k.k.k"));
}

void TestSearch::typedTextIsMarkedOnTheNextItemShown()
{
    // Removes the prompt, since keyClicks would add to the text in the box.
    ui().Edt_search->clear();
    QTest::keyClicks(ui().Edt_search, "an");
    QVERIFY(!Form1->SearchActive());
    // One row before "banana", so that the click on Next lands on it. The marks come from the text
    // in the box alone; no search is active.
    Form1->ItemNo = BananaRow - 1;
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(ui().Red_Eng->toPlainText(), QStringLiteral("banana"));
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral(".rrrr."));

    // With Greek on top the English, and the marks, are in the bottom box.
    ui().Check_top->setChecked(true);
    // Next has moved on to "banana", so the row is set back to reach the same item again.
    Form1->ItemNo = BananaRow - 1;
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(ui().Red_Gk->toPlainText(), QStringLiteral("banana"));
    QCOMPARE(marks(ui().Red_Gk), QStringLiteral(".rrrr."));
    // Red_Eng is the top box whatever language it shows. It now holds the Greek "mou=sa", whose
    // six characters all stay unmarked.
    QCOMPARE(marks(ui().Red_Eng), QStringLiteral("......"));
}

void TestSearch::typingCapitalsGivesSmallLetters()
{
    ui().Edt_search->clear();
    // Only the letters change: the apostrophe, space, digit and hyphen come through as typed.
    QTest::keyClicks(ui().Edt_search, "CAT's 9-Z");
    QCOMPARE(ui().Edt_search->text(), QStringLiteral("cat's 9-z"));
    // Pasted text keeps its capitals.
    ui().Edt_search->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Dog"));
    ui().Edt_search->paste();
    QCOMPARE(ui().Edt_search->text(), QStringLiteral("Dog"));

    // Typing during an active search makes the results out of date.
    search("cat");
    // After setText the cursor stands at the end, so the key adds to "cat". The capital is made
    // small here as well.
    QTest::keyClicks(ui().Edt_search, "S");
    QCOMPARE(ui().Edt_search->text(), QStringLiteral("cats"));
    QCOMPARE(ui().Btn_search->text(), QStringLiteral("Search"));
    QVERIFY(Form1->SearchActive());
}

void TestSearch::clickIntoThePromptEmptiesIt()
{
    QTest::mouseClick(ui().Edt_search, Qt::LeftButton);
    QCOMPARE(ui().Edt_search->text(), QString());
    // Only the prompt is emptied by a click; a text of the user's own must survive it.
    ui().Edt_search->setText("cat");
    QTest::mouseClick(ui().Edt_search, Qt::LeftButton);
    QCOMPARE(ui().Edt_search->text(), QStringLiteral("cat"));
}

void TestSearch::enterStartsASearch()
{
    ui().Edt_search->clear();
    QTest::keyClicks(ui().Edt_search, "cat");
    QTest::keyClick(ui().Edt_search, Qt::Key_Return);
    QVERIFY(Form1->ResultsCurrent());
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 3"));
    // While the caption reads "End search", Enter in the box does nothing.
    ui().Edt_search->setFocus();
    QTest::keyClick(ui().Edt_search, Qt::Key_Return);
    QVERIFY(Form1->ResultsCurrent());
    QCOMPARE(Form1->WorkingCount, 3);

    // Enter on the whole-word box searches for a changed text, then the focus is in the box.
    ui().Edt_search->setText("to");
    ui().ChkWholeWord->setFocus();
    QTest::keyClick(ui().ChkWholeWord, Qt::Key_Return);
    QVERIFY(Form1->ResultsCurrent());
    QVERIFY(!ui().ChkWholeWord->isChecked());
    QCOMPARE(ui().Panel_itemno->text(), QStringLiteral("1 of 3"));
    QCOMPARE(englishOfResults(), (QStringList{ "to go", "tomorrow", "into" }));
    QCOMPARE(QApplication::focusWidget(), ui().Edt_search);
}

void TestSearch::escRules()
{
    // Row 1: the typed text gives way to the prompt, focus to Next.
    ui().Edt_search->setFocus();
    ui().Edt_search->clear();
    QTest::keyClicks(ui().Edt_search, "ca");
    QTest::keyClick(ui().Edt_search, Qt::Key_Escape);
    QCOMPARE(ui().Edt_search->text(), Prompt);
    QCOMPARE(QApplication::focusWidget(), ui().Btn_next);

    // Row 2: Esc anywhere ends an active search.
    const QStringList before = snapshot();
    search("cat");
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    QVERIFY(!Form1->SearchActive());
    QCOMPARE(snapshot(), before);

    // With the text changed during a search, Esc only puts the prompt back.
    search("cat");
    // With a text that differs from the one searched for, Esc concerns only the box: the search
    // stays active and its three rows remain.
    ui().Edt_search->setText("dog");
    QTest::keyClick(ui().Edt_search, Qt::Key_Escape);
    QCOMPARE(ui().Edt_search->text(), Prompt);
    QVERIFY(Form1->SearchActive());
    QCOMPARE(Form1->WorkingCount, 3);
    // ... and a further Esc, with the prompt in the box and no current results, does nothing.
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    QVERIFY(Form1->SearchActive());
    QCOMPARE(Form1->WorkingCount, 3);
}

void TestSearch::escOnTheButtonsEndsTheSearchOnce()
{
    const QStringList before = snapshot();
    // The handlers are called directly, so the window does not see the key first and each one has
    // to end the search by itself.
    for (auto handler : { &TForm1::Btn_searchKeyDown, &TForm1::Btn_nextKeyDown, &TForm1::Btn_prevKeyDown }) {
        // Each round needs the previous one to have ended its search; otherwise "cat" would still
        // be in the box with current results, and this call would end the search.
        search("cat");
        (Form1->*handler)(Qt::Key_Return);
        // Other keys must be left alone: Return does not end the search in these handlers.
        QVERIFY(Form1->ResultsCurrent());
        (Form1->*handler)(Qt::Key_Escape);
        QCOMPARE(snapshot(), before);
        QVERIFY(!Form1->SearchActive());
        // The window's handler has usually ended the search already: nothing is left to do.
        (Form1->*handler)(Qt::Key_Escape);
        QCOMPARE(snapshot(), before);
        QCOMPARE(ui().Edt_search->text(), Prompt);
    }
}

namespace {
// Notes, when a key reaches the control, whether a search was still active: installed after
// the window's own hooks, it sees the key before the control's handler does.
class SeenByControl : public QObject
{
public:
    // Tells whether the key arrived at all. Without it, searchActiveThen would be false both when
    // the search had ended and when the control never got the key.
    bool seen = false;
    bool searchActiveThen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event type is checked before the cast, which is valid for key events only.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            seen = true;
            searchActiveThen = Form1->SearchActive();
        }
        // The filter only watches: returning false lets the event go on to the control's own
        // handler.
        return false;
    }
};
} // namespace

void TestSearch::escReachesTheWindowBeforeTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    // The column holds object names, by which the test looks up the button in the form.
    QTest::newRow("Search") << "Btn_search";
    QTest::newRow("Next") << "Btn_next";
    QTest::newRow("Previous") << "Btn_prev";
}

void TestSearch::escReachesTheWindowBeforeTheFocusedButton()
{
    QFETCH(QString, button);
    auto* control = Form1->findChild<QPushButton*>(button);
    QVERIFY(control);
    const QStringList before = snapshot();
    search("cat");
    // The three hits for "cat" keep Next and Previous enabled; a disabled button could not take
    // the focus or the key.
    QVERIFY(control->isEnabled());
    control->setFocus();
    SeenByControl seenByControl;
    // The filter is a local object that the button does not own, and it is removed as soon as the
    // key has been handled.
    control->installEventFilter(&seenByControl);

    // A real key press: the window sees it first and ends the search; the button, which gets
    // the key afterwards, finds nothing left to end.
    QTest::keyClick(control, Qt::Key_Escape);
    control->removeEventFilter(&seenByControl);
    // Both checks belong together: the key did reach the button, and by then the search was over.
    QVERIFY(seenByControl.seen);
    QVERIFY(!seenByControl.searchActiveThen);
    QCOMPARE(snapshot(), before);
    QVERIFY(!Form1->SearchActive());
    QCOMPARE(ui().Edt_search->text(), Prompt);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
