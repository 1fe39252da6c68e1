// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kept answers and the review: answers from Practice and Test reach the progress store, "Review"
// (F9) runs the items due like a search runs its results, and the progress window (F8).
#include "StudyModes.h"
#include "app/Platform.h"
#include "app/Windows.h"
#include "data/Clock.h"
#include "data/ProgressStore.h"
#include "data/Random.h"
#include "support/TestSupport.h"
#include "ui_TFormProgress.h"
#include "windows/TFormProgress.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QAbstractBarSeries>
#include <QChartView>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace StudyModes;
using TestSupport::Program;

namespace {
// Ten items in three sources. In Five the number of each item follows from its letter, a to 1 up
// to e to 5, which lets a test work out the second text from the first.
const QByteArray Vocabulary = "*Animals\r\nLion*le&wn\r\nFox*a)lw&phc\r\nDog*ku&wn\r\n"
                              "*Five\r\na*1\r\nb*2\r\nc*3\r\nd*4\r\ne*5\r\n"
                              "*Two\r\nx*10\r\ny*20\r\n";
// One day is 86,400,000 milliseconds. Due times in the store are compared in this unit, so "three
// days later" is exactly 72 hours after the answer.
constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;
// A local time, so the hint's date and hour read the same in every time zone.
const qint64 start = QDateTime(QDate(2026, 12, 13), QTime(14, 30)).toMSecsSinceEpoch();

// What the store holds now, by its texts: each item the store knows, with the card that a
// store of the test's own finds under that item's key.
QHash<ItemKey, CardState> kept(const Program& program)
{
    // Reads the file behind the program's back, through a store object and a connection of its
    // own, so the checks see what has really been written and not what the program holds in
    // memory.
    const QString path = program.file(QStringLiteral("Progress.db"));
    ProgressStore store(path);
    store.open();
    const QHash<quint64, CardState> cards = store.cards();
    QHash<ItemKey, CardState> byText;
    {
        // The connection and the query live in this inner block because Qt wants both gone before
        // removeDatabase is called below; a connection still in use would be reported and its
        // queries would stop working.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kept"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT source, english, greek FROM items"), db);
            while (q.next()) {
                const ItemKey key{ q.value(0).toString(), q.value(1).toString(), q.value(2).toString() };
                // The store gives its cards by a hash of the key, not by text. If the hash of the
                // texts read here matched no card, a default card would be entered, and the checks
                // on due times and counts would fail.
                byText.insert(key, cards.value(itemKeyHash(key)));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kept"));
    return byText;
}

ItemKey key(const QString& source, const QString& english, const QString& greek)
{
    return { source, english, greek };
}

// The same button starts a review and ends a running one, so calling this twice goes in and out
// again.
void pressReview()
{
    QVERIFY(ui().Btn_review->isEnabled());
    QTest::mouseClick(ui().Btn_review, Qt::LeftButton);
}

// Answers the next `answers.size()` Practice items a minute apart: true right (Next), false
// "Oops!"; returns the English texts answered.
QStringList practise(const QList<bool>& answers)
{
    QStringList english;
    for (bool right : answers) {
        // The text is read before the click, because the answer moves on to another item.
        english << Form1->Arr_work.row(Form1->ItemNo).top;
        // The clock moves before the answer, so the first one is stamped one minute after the
        // start. Different times give the answers a definite order, on which "most overdue first"
        // depends.
        Clock::advanceForTesting(60000);
        QTest::mouseClick(right ? ui().Btn_next : ui().Btn_oops, Qt::LeftButton);
    }
    return english;
}
} // namespace

// Every test has a program and a folder of its own and a clock that moves only when the test moves
// it. Days can therefore pass at once, and due times can be compared exactly.
class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersAreKeptFromPracticeAndTest();
    void missedItemsComeBackTwoDaysLater();
    void nothingDue();
    void waysOutRestoreTheWorkingList_data();
    void waysOutRestoreTheWorkingList();
    void randomOrderWhenRandomiseIsChecked();
    void reviewEndsASearchFirst();
    void itemsGoneFromTheFileAreNotDue();
    void badStoreSaysWhyOnceOnReview_data();
    void badStoreSaysWhyOnceOnReview();
    void progressWindow();
    void progressWindowWithManySources();
    void reviewButtonLeavesTheStripFree();

private:
    std::unique_ptr<Program> m_program;
};

void TestReview::init()
{
    Random::seed(25);
    // The clock is set before the program starts, so that nothing the program does at its start
    // sees the real time.
    Clock::setForTesting(start);
    m_program = TestSupport::startShown(Vocabulary);
    QVERIFY(m_program);
}

void TestReview::cleanup()
{
    // The program goes first, while the test clock still holds; anything it does on closing is
    // still stamped with test time.
    m_program.reset();
    Clock::resetForTesting();
}

void TestReview::answersAreKeptFromPracticeAndTest()
{
    choose("Five");
    chooseMode("Practice");
    // The answers fall one, two and three minutes after the start, and the due times below are
    // counted from those moments.
    const QStringList answered = practise({ true, false, true });
    // PgDn counts as right too.
    const QString byKey = Form1->Arr_work.row(Form1->ItemNo).top;
    QTest::keyClick(ui().Btn_next, Qt::Key_PageDown);
    QHash<ItemKey, CardState> cards = kept(*m_program);
    QCOMPARE(cards.size(), 4);
    // Finds a card by its English text alone, which is unique within Five. It looks at the hash by
    // reference, so it follows each later reading of the store.
    const auto card = [&](const QString& english) {
        for (auto it = cards.cbegin(); it != cards.cend(); ++it)
            if (it.key().english == english)
                return it.value();
        return CardState{};
    };
    // A first right answer brings the item back after three days and a first miss after one, each
    // counted from the minute of that answer.
    QCOMPARE(card(answered[0]).dueMs, start + 60000 + 3 * dayMs);
    QCOMPARE(card(answered[1]).dueMs, start + 120000 + dayMs);
    QCOMPARE(card(answered[2]).reps, 1);
    QCOMPARE(card(byKey).reps, 1);
    // The Greek text is worked out from the letter: for "c" it is 3, the distance from "a" plus
    // one.
    QVERIFY(cards.contains(key("Five", answered[0], QString::number(answered[0].at(0).unicode() - 'a' + 1))));
    // Four of the five items are answered, so the round is not over and no question has come up.
    QVERIFY(Platform::Testing::shown().isEmpty());

    // With Greek on top the item is still known by its English and Greek texts.
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    // Check_top swaps the two texts of each row, so from here on the row's top is the Greek text
    // and its bottom the English.
    ui().Check_top->setChecked(true);
    chooseMode("Practice");
    const Item shownItem = Form1->Arr_work.row(Form1->ItemNo);
    // An item that was not answered before has no card yet, and the default card stands in for it.
    // The count is taken first, so that the check works for either kind of item.
    const int reps = kept(*m_program).value(key("Five", shownItem.bottom, shownItem.top)).reps;
    QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    cards = kept(*m_program);
    QVERIFY(cards.contains(key("Five", shownItem.bottom, shownItem.top)));
    // A miss adds to the number of answers just as a right one does.
    QCOMPARE(cards.value(key("Five", shownItem.bottom, shownItem.top)).reps, reps + 1);
    // If the key were built from what is on top, the item would be stored a second time under
    // swapped texts and its earlier answers would be lost to it.
    QVERIFY(!cards.contains(key("Five", shownItem.top, shownItem.bottom)));
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);

    // A test records the answers it scores, and only those.
    choose("Animals");
    ui().EdtTestQ->setText("3");
    chooseMode("Test");
    Form1->Btn_NextClick(); // not revealed: not scored
    QCOMPARE(kept(*m_program).size(), cards.size());
    const QString first = Form1->Arr_work.row(Form1->ItemNo).top;
    QTest::mouseClick(ui().Panel, Qt::LeftButton);
    QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    const int before = cards.size();
    cards = kept(*m_program);
    QCOMPARE(cards.size(), before + 1);
    bool found = false;
    for (auto it = cards.cbegin(); it != cards.cend(); ++it)
        found = found || (it.key().english == first && it.key().source == "Animals" && it.value().lapses == 0
                && it.value().dueMs == Clock::now() + dayMs);
    QVERIFY(found);
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
}

void TestReview::missedItemsComeBackTwoDaysLater()
{
    // Practise five items, miss two, close; start again two days later.
    choose("Five");
    chooseMode("Practice");
    // The second and fourth items are missed. The fifth answer ends the round, and as no reply was
    // set, its question is answered No.
    const QStringList english = practise({ true, false, true, false, true });
    QCOMPARE(Platform::Testing::shown().size(), 1); // the end-of-round question, answered No
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    // The windows are taken down and built again in the same folder, so what the review finds can
    // only have come from the file.
    DestroyWindows();
    // Two days on, the misses, due after one day, are overdue, while the right answers, due after
    // three, are not. That leaves exactly two items.
    Clock::setForTesting(start + 2 * dayMs);
    TestSupport::createWindowsIn(m_program->folder());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // A source without any due item is chosen, to show that a review takes items from the whole
    // file.
    choose("Two");

    QCOMPARE(Form1->ReviewHint(), QStringLiteral("2 items due for review"));
    pressReview();
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Practice"));
    QCOMPARE(ui().Btn_review->text(), QStringLiteral("End review"));
    QCOMPARE(ui().Lbl_source->text(), QStringLiteral("Review"));
    QVERIFY(!ui().Lbl_source->isHidden());
    QVERIFY(!ui().Combo_src->isEnabled());
    QVERIFY(!ui().Combo_mode->isEnabled());
    QVERIFY(!ui().Panel->isHidden());
    // In a review the counter gives the place in the list of due items, not in a source.
    QCOMPARE(counter(), QStringLiteral("1 of 2"));
    // The most overdue first: the first miss was answered first.
    QCOMPARE(ui().Red_Eng->toPlainText(), english[1]);

    // A miss comes once more at the end of the round; the total grows by one.
    QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("2 of 3"));
    QCOMPARE(ui().Red_Eng->toPlainText(), english[3]);
    // A right answer adds nothing to the list, so the total stays at three and the repeat of the
    // first miss is next.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("3 of 3"));
    QCOMPARE(ui().Red_Eng->toPlainText(), english[1]);
    // Missed again, the repeat does not come a third time: the round ends with its question.
    Platform::Testing::setNextConfirm(true);
    QTest::mouseClick(ui().Btn_oops, Qt::LeftButton);
    // The repeat counts as a question of its own: one right of three answers is 33%.
    QCOMPARE(Platform::Testing::shown().last().text, QStringLiteral("You scored 33%. Another practice round?"));
    // Yes keeps the list at three, repeat included; the review goes on until it is ended.
    QCOMPARE(Form1->WorkingCount, 3);
    QCOMPARE(ui().Btn_review->text(), QStringLiteral("End review"));

    pressReview();
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QCOMPARE(ui().Btn_review->text(), QStringLiteral("Review"));
    // Ending the review brings back the source that was chosen before, with its own count and its
    // first item.
    QCOMPARE(ui().Combo_src->currentText(), QStringLiteral("Two"));
    QCOMPARE(Form1->WorkingCount, 2);
    QCOMPARE(counter(), QStringLiteral("1 of 2"));
    QCOMPARE(shown(), QStringLiteral("x / 10"));
    QVERIFY(ui().Combo_src->isEnabled());
    QVERIFY(ui().Combo_mode->isEnabled());
    // The item missed twice today is due tomorrow; nothing is due now.
    QVERIFY(Form1->ReviewHint().startsWith(QStringLiteral("Nothing due until ")));
}

void TestReview::nothingDue()
{
    choose("Animals");
    QCOMPARE(Form1->ReviewHint(), QStringLiteral("Nothing due for review yet"));
    // With nothing due the press changes neither mode nor item; the reason is given in the
    // button's tooltip.
    pressReview();
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QCOMPARE(ui().Btn_review->text(), QStringLiteral("Review"));
    QCOMPARE(shown(), QStringLiteral("Lion / le&wn"));
    QVERIFY(ui().Btn_review->toolTip().startsWith(QStringLiteral("Nothing due for review yet")));
    // Asking for the hint and pressing the button must not create the store; it first comes into
    // being with an answer.
    QVERIFY(!QFile::exists(m_program->file(QStringLiteral("Progress.db"))));

    chooseMode("Practice");
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    // The one right answer was given at the start time, 13 December at 14:30, and is due three
    // days later to the minute.
    QCOMPARE(Form1->ReviewHint(), QStringLiteral("Nothing due until 16 Dec, 14:30"));
    const int count = Form1->WorkingCount;
    QTest::keyClick(ui().Btn_next, Qt::Key_F9);
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QCOMPARE(Form1->WorkingCount, count);
    // The description may go on after the hint, so its first 31 characters are compared, which is
    // the length of the expected text.
    QCOMPARE(ui().Btn_review->accessibleDescription().left(31), QStringLiteral("Nothing due until 16 Dec, 14:30"));
}

void TestReview::waysOutRestoreTheWorkingList_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("End review") << "button";
    QTest::newRow("F9") << "F9";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("No at the end of the round") << "No";
}

void TestReview::waysOutRestoreTheWorkingList()
{
    QFETCH(QString, way);
    choose("Two");
    chooseMode("Practice");
    // One miss in another source provides the item to review. The round is then left with Esc, as
    // one of its two items is still open.
    practise({ false });
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    choose("Animals");
    // The user is put on the second item, so that going back to the first one after the review
    // would show up as an error.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    QCOMPARE(shown(), QStringLiteral("Fox / a)lw&phc"));
    Clock::setForTesting(start + 2 * dayMs);

    pressReview();
    QCOMPARE(counter(), QStringLiteral("1 of 1"));
    if (way == "button") {
        pressReview();
    } else if (way == "F9") {
        QTest::keyClick(ui().Btn_next, Qt::Key_F9);
    } else if (way == "Esc") {
        QTest::keyClick(ui().Btn_next, Qt::Key_Escape);
    } else {
        Platform::Testing::setNextConfirm(false);
        // Next, not Oops, because a miss would add a repeat to the list and the round of one item
        // would not end here.
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    }
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    QCOMPARE(ui().Btn_review->text(), QStringLiteral("Review"));
    QCOMPARE(ui().Combo_src->currentText(), QStringLiteral("Animals"));
    QCOMPARE(Form1->WorkingCount, 3);
    QCOMPARE(counter(), QStringLiteral("2 of 3"));
    QCOMPARE(shown(), QStringLiteral("Fox / a)lw&phc"));
    QVERIFY(ui().Panel->isHidden());
    QVERIFY(ui().Combo_mode->isEnabled());
    QVERIFY(ui().Btn_prev->isEnabled());
    // The step goes on through the source as before.
    QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
    // The place in the source is really restored and not merely shown: from item 2 of 3 the step
    // leads to the third.
    QCOMPARE(shown(), QStringLiteral("Dog / ku&wn"));
}

void TestReview::randomOrderWhenRandomiseIsChecked()
{
    choose("Five");
    chooseMode("Practice");
    // All five are missed, so that all five are due later; the last answer ends the round and its
    // question is answered No.
    practise({ false, false, false, false, false });
    QCOMPARE(Form1->CurrentMode(), QStringLiteral("Regular"));
    Clock::setForTesting(start + 2 * dayMs);
    ui().Check_random->setChecked(true);
    pressReview();
    QVERIFY(ui().Check_random->isChecked());
    // Four steps after the first item must show the other four. Random order changes the sequence
    // but may not repeat or leave out an item.
    QSet<QString> seen{ ui().Red_Eng->toPlainText() };
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(ui().Btn_next, Qt::LeftButton);
        seen.insert(ui().Red_Eng->toPlainText());
    }
    QCOMPARE(seen.size(), 5);
    pressReview();
    // Ending the review leaves the box unticked, although it was ticked before the review began.
    QVERIFY(!ui().Check_random->isChecked());
}

void TestReview::reviewEndsASearchFirst()
{
    choose("Two");
    chooseMode("Practice");
    // Both items of Two are missed, which gives the review a list whose length, 2, differs from
    // the three items of Animals.
    practise({ false, false });
    Clock::setForTesting(start + 2 * dayMs);
    choose("Animals");
    ui().Edt_search->setText("o");
    QTest::mouseClick(ui().Btn_search, Qt::LeftButton);
    QVERIFY(Form1->SearchActive());
    pressReview();
    QVERIFY(!Form1->SearchActive());
    QCOMPARE(Form1->WorkingCount, 2);
    pressReview();
    // The way back leads to the source itself with its three items, not to the search that the
    // review ended.
    QCOMPARE(ui().Combo_src->currentText(), QStringLiteral("Animals"));
    QCOMPARE(Form1->WorkingCount, 3);
}

void TestReview::itemsGoneFromTheFileAreNotDue()
{
    {
        // The store is opened in a block of its own, so that it is closed again before the program
        // reads the same file.
        ProgressStore store(m_program->file(QStringLiteral("Progress.db")));
        QVERIFY(store.record(key("Animals", "Lion", "le&wn"), false, start));
        QVERIFY(store.record(key("Animals", "Wolf", "lu/kos"), false, start)); // not in the file
        QVERIFY(store.record(key("Beasts", "Lion", "le&wn"), false, start)); // under another heading
    }
    // Exactly one day after the misses: an item is due from the very moment its time is reached.
    Clock::setForTesting(start + dayMs);
    // Three cards are due, but an item counts only if heading and both texts are in the loaded
    // file. Wolf is not there, and Lion is not found under Beasts.
    QCOMPARE(Form1->ReviewHint(), QStringLiteral("1 item due for review"));
    pressReview();
    QCOMPARE(counter(), QStringLiteral("1 of 1"));
    QCOMPARE(shown().left(4), QStringLiteral("Lion"));
    pressReview();

    // Moved in the file, the item is found where it now stands: what the last load's rows were
    // known by is not used again.
    QByteArray moved = Vocabulary;
    // Swaps the first two items, so Lion moves from row 1 to row 2. A row number remembered from
    // the first load would now lead to Fox.
    moved.replace("Lion*le&wn\r\nFox*a)lw&phc", "Fox*a)lw&phc\r\nLion*le&wn");
    Program::writeFile(m_program->file(QStringLiteral("Sources.txt")), moved);
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    pressReview();
    QCOMPARE(counter(), QStringLiteral("1 of 1"));
    QCOMPARE(shown().left(4), QStringLiteral("Lion"));
}

void TestReview::badStoreSaysWhyOnceOnReview_data()
{
    QTest::addColumn<bool>("startAfresh");
    QTest::newRow("kept as it is") << false;
    QTest::newRow("started afresh") << true;
}

void TestReview::badStoreSaysWhyOnceOnReview()
{
    QFETCH(bool, startAfresh);
    const QString path = m_program->file(QStringLiteral("Progress.db"));
    Program::writeFile(path, "not a database\r\n");
    // A plain Practice says nothing and goes on.
    choose("Five");
    chooseMode("Practice");
    practise({ true, false });
    QVERIFY(Platform::Testing::shown().isEmpty());
    // The two answers were not written anywhere: a file that cannot be read as a store is left
    // byte for byte as it was.
    QCOMPARE(Program::readFile(path), QByteArray("not a database\r\n"));
    QTest::keyClick(ui().Btn_next, Qt::Key_Escape);

    // The reply has to be set beforehand, as the question opens during the press of the button.
    Platform::Testing::setNextConfirm(startAfresh);
    pressReview();
    QCOMPARE(Platform::Testing::shown().size(), startAfresh ? 2 : 1); // and, on Yes, where the old file went
    QCOMPARE(Platform::Testing::shown().first().kind, Platform::Testing::Kind::Confirm);
    QVERIFY(Platform::Testing::shown().first().text.contains(QStringLiteral("Progress.db is damaged")));
    // This list hides the function of the same name for the rest of the test, which is why the
    // last line calls it with a leading scope operator.
    const QStringList kept = QDir(m_program->folder()).entryList({ QStringLiteral("Progress.db.damaged-*") });
    if (!startAfresh) {
        QVERIFY(kept.isEmpty());
        QCOMPARE(Program::readFile(path), QByteArray("not a database\r\n"));
        // After No, neither another press nor the progress window asks again; the number of
        // messages stays at one.
        pressReview();
        QTest::keyClick(ui().Btn_next, Qt::Key_F8);
        QCOMPARE(Platform::Testing::shown().size(), 1); // said once
        return;
    }
    QVERIFY(Platform::Testing::shown().last().text.contains(kept.value(0)));
    QCOMPARE(kept.size(), 1);
    // On Yes the old file is moved aside under a new name with its content unchanged, not deleted.
    QCOMPARE(Program::readFile(m_program->file(kept.first())), QByteArray("not a database\r\n"));
    chooseMode("Practice");
    practise({ false });
    // The new store holds the one answer given since. The two given while the file was unusable
    // are not added to it later.
    QCOMPARE(::kept(*m_program).size(), 1);
}

void TestReview::progressWindow()
{
    // A new user's window says what it is for.
    QTest::keyClick(ui().Btn_next, Qt::Key_F8);
    QVERIFY(FormProgress);
    QTRY_VERIFY(FormProgress->isVisible());
    QVERIFY(!FormProgress->ui->Lbl_empty->isHidden());
    QVERIFY(FormProgress->ui->Pnl_charts->isHidden());
    QTest::keyClick(FormProgress, Qt::Key_Escape);
    // Esc hides the window but keeps the object, which is opened again further down.
    QVERIFY(!FormProgress->isVisible());

    choose("Five");
    chooseMode("Practice");
    practise({ true, false, true, false, true });
    Clock::setForTesting(start + 2 * dayMs);
    // A null source means the figures for the whole file; a pointer to a name limits them to that
    // source.
    const ProgressFigures figures = TFormProgress::Figures(*Form1, nullptr, Clock::now());
    QCOMPARE(figures.duePerDay.size(), size_t(ProgressFigures::DueDays));
    QCOMPARE(figures.duePerDay[0], 2); // the two misses, overdue since yesterday
    // The three right answers were due three days after the start, and that is tomorrow, since two
    // days have passed.
    QCOMPARE(figures.duePerDay[1], 3);
    QCOMPARE(figures.answersPerDay.size(), size_t(ProgressFigures::HistoryDays));
    // The last place in the history stands for today, so the answers of two days ago are three
    // places from its end.
    QCOMPARE(figures.answersPerDay[ProgressFigures::HistoryDays - 3], 5);
    QCOMPARE(figures.rightPerDay[ProgressFigures::HistoryDays - 3], 3);
    QCOMPARE(figures.totalAnswers(), 5);
    QCOMPARE(figures.perSource.size(), size_t(3));
    QCOMPARE(figures.perSource[1].source, QStringLiteral("Five"));
    // An item counts as learning once it has been answered, right or wrong, so all five are here.
    // The sources come in file order, with Animals before Five.
    QCOMPARE(figures.perSource[1].learning, 5);
    QCOMPARE(figures.perSource[0].fresh, 3);
    const QString animals = QStringLiteral("Animals");
    const ProgressFigures one = TFormProgress::Figures(*Form1, &animals, Clock::now());
    QCOMPARE(one.perSource.size(), size_t(1));
    QCOMPARE(one.totalAnswers(), 0);

    // A right-click on "Review" opens it with the charts.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), ui().Btn_review->mapToGlobal(QPoint(5, 5)));
    // The event is sent by hand, with the position given both within the button and on the screen,
    // so the button handles it like a real right-click.
    QApplication::sendEvent(ui().Btn_review, &menu);
    QTRY_VERIFY(FormProgress->isVisible());
    QVERIFY(FormProgress->ui->Lbl_empty->isHidden());
    QVERIFY(!FormProgress->ui->Pnl_charts->isHidden());
    // The new items are the three of Animals and the two of Two. "Due today" includes what is
    // overdue, here the two misses.
    QCOMPARE(FormProgress->ui->Lbl_summary->text(), QStringLiteral("5 new, 5 learning, 0 known; 2 due today"));
    const auto views = FormProgress->findChildren<QChartView*>();
    QCOMPARE(views.size(), 3);
    for (QChartView* view : views)
        QVERIFY(!view->chart()->series().isEmpty());
}

void TestReview::progressWindowWithManySources()
{
    // 25 sources of two items; the last and the third are the only ones studied.
    QByteArray file;
    // The number is padded to two digits, so the third source is S03 with the items a03 and b03,
    // and the names sort in the same order as they stand in the file.
    for (int n = 1; n <= 25; ++n)
        file += QStringLiteral("*S%1\r\na%1*a\r\nb%1*b\r\n").arg(n, 2, 10, QLatin1Char('0')).toLatin1();
    Program::writeFile(m_program->file(QStringLiteral("Sources.txt")), file);
    QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    QCOMPARE(Form1->ItemCount, 50);
    {
        ProgressStore store(m_program->file(QStringLiteral("Progress.db")));
        QVERIFY(store.record(key("S25", "a25", "a"), false, start));
        QVERIFY(store.record(key("S25", "b25", "b"), true, start));
        QVERIFY(store.record(key("S03", "a03", "a"), true, start));
    }
    QTest::keyClick(ui().Btn_next, Qt::Key_F8);
    QTRY_VERIFY(FormProgress && FormProgress->isVisible());
    // The 25 sources and one more entry, the one for all of them together.
    QCOMPARE(FormProgress->ui->Combo_progsrc->count(), 26);

    // A bar for each of the 20 most studied, in file order.
    auto* view = FormProgress->findChild<QChartView*>(QStringLiteral("Chart_items"));
    QVERIFY(view);
    const auto axes = view->chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    const QStringList bars = qobject_cast<QBarCategoryAxis*>(axes.first())->categories();
    QStringList expected;
    // S25 with two studied items and S03 with one are in by merit. The other 18 places go to
    // sources with none, taken from the front of the file, which makes S01 to S19 and then S25.
    for (int n = 1; n <= 19; ++n)
        expected << QStringLiteral("S%1").arg(n, 2, 10, QLatin1Char('0'));
    expected << QStringLiteral("S25");
    QCOMPARE(bars, expected);
    int total = 0;
    for (QBarSet* set : qobject_cast<QAbstractBarSeries*>(view->chart()->series().first())->barSets()) {
        for (int i = 0; i < set->count(); ++i)
            total += int(set->at(i));
    }
    // Twenty bars of two items each. The stacked parts of a bar add up to the size of its source,
    // whether studied or not.
    QCOMPARE(total, 40);
    // The summary still covers all 50 items, including the five sources without a bar. Nothing is
    // due, as the clock has not moved and even the miss comes back only tomorrow.
    QCOMPARE(FormProgress->ui->Lbl_summary->text(), QStringLiteral("47 new, 3 learning, 0 known; 0 due today"));

    // Each source can still be chosen on its own.
    FormProgress->ui->Combo_progsrc->setFocus();
    // End goes to the last entry, S25, which has to be in the list in file order like the others.
    QTest::keyClick(FormProgress->ui->Combo_progsrc, Qt::Key_End);
    QCOMPARE(FormProgress->ui->Combo_progsrc->currentText(), QStringLiteral("S25"));
    QCOMPARE(FormProgress->ui->Lbl_summary->text(), QStringLiteral("0 new, 2 learning, 0 known; 0 due today"));
}

void TestReview::reviewButtonLeavesTheStripFree()
{
    // Over no other control, and a long source name is cut short before it.
    const QRect button = ui().Btn_review->geometry();
    for (QWidget* other : Form1->findChildren<QWidget*>()) {
        // Positions are relative to the parent, so only direct children of the form can be
        // compared with the button. Hidden ones are checked as well, since another mode may show
        // them.
        if (other == ui().Btn_review || other->parentWidget() != Form1)
            continue;
        QVERIFY2(!other->geometry().intersects(button), qPrintable(other->objectName()));
    }
    ui().Lbl_source->setText(QStringLiteral("A very long source name that would run under the button"));
    // This would normally make the label as wide as its text; the check below shows that its width
    // stays limited and ends before the button.
    ui().Lbl_source->adjustSize();
    QVERIFY(ui().Lbl_source->geometry().right() < button.left());
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
