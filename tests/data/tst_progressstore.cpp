// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/ProgressStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {
// One day is 86,400,000 ms. The type is 64 bits wide because 25 days already exceed a 32-bit int.
constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;
// A fixed moment in UTC, passed to the store as the time of an answer, so that due times don't
// hang on the clock of the machine.
const qint64 noon = QDateTime::fromString(QStringLiteral("2026-12-16T12:00:00Z"), Qt::ISODate).toMSecsSinceEpoch();

// Gives empty bytes both for an empty file and for one that can't be opened.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content of the file. A failed check marks the running test as failed but
// returns only from this function.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs statements on a connection of the test's own, apart from the store's.
QStringList sql(const QString& path, const QStringList& statements, QSqlDatabase* keep = nullptr)
{
    // Qt keeps connections by name for the whole program, so a counter gives each call a name of
    // its own.
    static int next = 0;
    const QString name = QStringLiteral("test-%1").arg(next++);
    QStringList results;
    {
        // The handle and the query live in this inner block because both must be gone before
        // removeDatabase() is called below; otherwise Qt warns that the connection is still in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return { QStringLiteral("cannot open") };
        QSqlQuery q(db);
        for (const QString& s : statements) {
            // A failed statement adds its error text and the next ones still run. A statement with
            // rows adds the first column of its first row; one without rows adds nothing, so
            // results can be fewer than statements.
            if (!q.exec(s))
                results << QStringLiteral("error: ") + q.lastError().text();
            else if (q.next())
                results << q.value(0).toString();
        }
        // With keep, the connection stays open with whatever transaction or lock it holds, and the
        // caller has to close and remove it.
        if (keep) {
            *keep = db;
            return results;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return results;
}

// The item most tests answer. Its texts are the source, the English and the Greek, in that order.
const ItemKey dog{ QStringLiteral("Animals"), QStringLiteral("dog"), QStringLiteral("ku/wn") };
} // namespace

// Drives ProgressStore through real SQLite files, each test in a temporary folder of its own.
// Answers go in through record() with times chosen by the test, and come back through cards(),
// dueItems(), nextDue() and answersPerDay(). Where the file itself matters, the tests read its
// bytes or query it with sql() on a second connection, mostly after the store has gone out of
// scope and closed. The kill test also needs main() below, which can run this program as a writer
// that never stops by itself.
class TestProgressStore : public QObject
{
    Q_OBJECT

private slots:
    void schedulesEachAnswer();
    void keptAcrossRuns();
    void itemsAreKnownByAllThreeTexts();
    void dueItemsMostOverdueFirst();
    void answersPerDay();
    void noFileUntilTheFirstAnswer();
    void badStoreIsNeverWritten_data();
    void badStoreIsNeverWritten();
    void lockedByAnotherProgram();
    void readOnly();
    void fullDisk();
    void startAfreshKeepsTheDamagedFile();
    void killedWhileAnswering();
    void firstVersionUpgraded();
    void keyDigestAlikeInEveryForm();
    void rowDigestsOfATable();
};

void TestProgressStore::schedulesEachAnswer()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("Progress.db")));
    // A first right answer is due again in 3 days, a first miss the next day; a miss after a
    // right answer counts a lapse.
    QVERIFY(store.record(dog, true, noon));
    QCOMPARE(store.cards().value(itemKeyHash(dog)).dueMs, noon + 3 * dayMs);
    QCOMPARE(store.cards().value(itemKeyHash(dog)).reps, 1);
    // Answered exactly when due, so three whole days have passed since the first answer.
    QVERIFY(store.record(dog, false, noon + 3 * dayMs));
    const CardState card = store.cards().value(itemKeyHash(dog));
    QCOMPARE(card.reps, 2);
    QCOMPARE(card.lapses, 1);
    QCOMPARE(card.lastReviewMs, noon + 3 * dayMs);
    // Works out the same two reviews with the scheduler alone: Good with no memory and no days
    // gone by, then Again after 3 days. The store must come to the same stability, and its due
    // time must be the second answer plus the interval in whole days.
    const Fsrs::Outcome expected
        = Fsrs::review(Fsrs::review({}, 0, Fsrs::Grade::Good).memory, 3, Fsrs::Grade::Again);
    QCOMPARE(card.memory.stability, expected.memory.stability);
    QCOMPARE(card.dueMs, noon + 3 * dayMs + expected.intervalDays * dayMs);
}

void TestProgressStore::keptAcrossRuns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    {
        // The inner block ends the first store's life, so the next one can know the answers only
        // from the file.
        ProgressStore store(path);
        QVERIFY(store.record(dog, false, noon));
        QVERIFY(store.record(dog, true, noon + dayMs));
    }
    {
        ProgressStore again(path);
        QVERIFY(again.open());
        QCOMPARE(again.cards().size(), 1);
        QCOMPARE(again.cards().value(itemKeyHash(dog)).reps, 2);
    }
    // An answer adds a row to the answers table, while the item keeps one row with its count: two
    // answers, one card.
    QCOMPARE(sql(path, { QStringLiteral("SELECT count(*) FROM answers") }), QStringList{ "2" });
    // A clean close leaves no journal files beside the store.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
}

void TestProgressStore::itemsAreKnownByAllThreeTexts()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("Progress.db")));
    QVERIFY(store.record(dog, true, noon));
    // The first three differ from dog in a single text each, and the last has an empty source. All
    // are answered wrongly, so one mistaken for dog would raise its count and move its due time.
    const QList<ItemKey> others = { { QStringLiteral("Pets"), dog.english, dog.greek },
        { dog.source, QStringLiteral("hound"), dog.greek }, { dog.source, dog.english, QStringLiteral("ku/wn2") },
        { QString(), dog.english, dog.greek } };
    for (const ItemKey& other : others)
        QVERIFY(store.record(other, false, noon));
    QCOMPARE(store.cards().size(), 5);
    QCOMPARE(store.cards().value(itemKeyHash(dog)).reps, 1);
    QCOMPARE(store.cards().value(itemKeyHash(dog)).dueMs, noon + 3 * dayMs);
}

void TestProgressStore::dueItemsMostOverdueFirst()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("Progress.db")));
    const ItemKey cat{ QStringLiteral("Animals"), QStringLiteral("cat"), QStringLiteral("ai)/louros") };
    const ItemKey horse{ QStringLiteral("Animals"), QStringLiteral("horse"), QStringLiteral("i(/ppos") };
    QVERIFY(store.record(dog, true, noon)); // due day 3
    QVERIFY(store.record(cat, false, noon)); // due day 1
    QVERIFY(store.record(horse, false, noon + dayMs)); // due day 2
    // A first miss comes back after a day, so at the moment of the answers nothing is due yet.
    QCOMPARE(store.dueItems(noon).size(), size_t(0));
    // Two days on, the cat is a day late and the horse is due at this very moment, which already
    // counts. The dog waits until day 3.
    const auto due = store.dueItems(noon + 2 * dayMs);
    QCOMPARE(due.size(), size_t(2));
    QCOMPARE(due[0].key, itemKeyHash(cat));
    QCOMPARE(due[1].key, itemKeyHash(horse));
    quint64 next = 0;
    // nextDue() offers items to the function until it accepts one. This one takes the first
    // offered, which shows that items already due are passed over and the dog, due on day 3, comes
    // first.
    QVERIFY(store.nextDue(noon + 2 * dayMs, [&](const ProgressStore::Due& d) {
        next = d.key;
        return true;
    }));
    QCOMPARE(next, itemKeyHash(dog));
    // Skipping items (gone from the sources) finds none after the last.
    QVERIFY(!store.nextDue(noon + 2 * dayMs, [](const ProgressStore::Due&) { return false; }));
}

void TestProgressStore::answersPerDay()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("Progress.db")));
    // Ten in the morning in local time, unlike noon, so that a second more or less stays within
    // the same local day.
    const qint64 today = QDateTime(QDate(2026, 12, 16), QTime(10, 0)).toMSecsSinceEpoch();
    QVERIFY(store.record(dog, true, today - 2 * dayMs));
    QVERIFY(store.record(dog, false, today - 2 * dayMs + 1000));
    QVERIFY(store.record(dog, true, today));
    QVERIFY(store.record(dog, true, today - 10 * dayMs)); // before the window
    const ItemKey cat{ QStringLiteral("Pets"), QStringLiteral("cat"), QStringLiteral("ai)/louros") };
    QVERIFY(store.record(cat, false, today - dayMs));
    const QString pets = QStringLiteral("Pets");
    // With a source given, only its answers count. The last of the five entries is today, so index
    // 3 is yesterday with the cat's miss, and index 2 leaves out the two answers for the dog.
    const std::vector<AnswerDay> petDays = store.answersPerDay(today, 5, &pets);
    QCOMPARE(petDays[3].answers, 1);
    QCOMPARE(petDays[3].right, 0);
    QCOMPARE(petDays[2].answers, 0);
    // Without a source all answers count: index 2 holds a right answer and a miss from two days
    // ago, index 3 the cat's miss, index 4 today's right answer.
    const std::vector<AnswerDay> days = store.answersPerDay(today, 5);
    QCOMPARE(days.size(), size_t(5));
    QCOMPARE(days[2].answers, 2);
    QCOMPARE(days[2].right, 1);
    QCOMPARE(days[4].answers, 1);
    QCOMPARE(days[4].right, 1);
    QCOMPARE(days[3].answers, 1);
    // The answer from ten days ago is left out and not added to the oldest day of the window.
    QCOMPARE(days[0].answers + days[1].answers, 0);
}

void TestProgressStore::noFileUntilTheFirstAnswer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    ProgressStore store(path);
    // A missing file makes open() return false but is no problem to report: reading gives empty
    // results, and none of these calls creates the file.
    QVERIFY(!store.open());
    QVERIFY(store.dueItems(noon).empty());
    QVERIFY(store.cards().isEmpty());
    QCOMPARE(store.problem(), ProgressStore::Problem::None);
    QVERIFY(!QFile::exists(path));
    // The first answer creates the file through the same store object that could not open it
    // before.
    QVERIFY(store.record(dog, true, noon));
    QVERIFY(QFile::exists(path));
}

void TestProgressStore::badStoreIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("problem");
    QTest::newRow("text file") << "text" << int(ProgressStore::Problem::Damaged);
    QTest::newRow("another program's database") << "foreign" << int(ProgressStore::Problem::Damaged);
    QTest::newRow("pages overwritten") << "corrupt" << int(ProgressStore::Problem::Damaged);
    QTest::newRow("cut short") << "truncated" << int(ProgressStore::Problem::Damaged);
    // A folder can't be opened as a file at all, so it is reported apart from the four files whose
    // content is wrong.
    QTest::newRow("a folder") << "folder" << int(ProgressStore::Problem::Unusable);
}

void TestProgressStore::badStoreIsNeverWritten()
{
    QFETCH(QString, kind);
    QFETCH(int, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    if (kind == QLatin1String("text")) {
        writeBytes(path, "dog*ku/wn\r\nThis is not a database.\r\n");
    } else if (kind == QLatin1String("foreign")) {
        // This is a sound SQLite database, so it has to be refused for what it holds and not for
        // failing to open.
        sql(path, { QStringLiteral("CREATE TABLE notes(text)"), QStringLiteral("INSERT INTO notes VALUES('mine')") });
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Progress.db")));
    } else {
        {
            // A real store is made first and closed at the end of the block, so that its answers
            // are in the main file before the bytes are changed.
            ProgressStore good(path);
            for (int i = 0; i < 400; ++i)
                QVERIFY(good.record({ QString(), QStringLiteral("word %1").arg(i), QStringLiteral("lo/gos") }, true, noon));
        }
        QByteArray bytes = fileBytes(path);
        // Makes sure there is enough file to spoil: the overwritten part ends at byte 16384, well
        // inside the 32768 asked for here.
        QVERIFY(bytes.size() > 8 * 4096);
        // Overwrites bytes 4096 to 16383 and leaves the beginning alone, so the file still starts
        // like a database and the damage lies further in.
        if (kind == QLatin1String("corrupt"))
            bytes.replace(4096, 3 * 4096, QByteArray(3 * 4096, '\x5a'));
        else
            bytes.truncate(bytes.size() / 2);
        writeBytes(path, bytes);
    }
    // A folder has no bytes to compare, so only files are checked again at the end.
    const QByteArray before = QFileInfo(path).isFile() ? fileBytes(path) : QByteArray();

    ProgressStore store(path);
    QVERIFY(!store.record(dog, true, noon));
    QCOMPARE(int(store.problem()), problem);
    QVERIFY(store.problemText().contains(QStringLiteral("Progress.db")));
    QVERIFY(store.problemText().contains(QStringLiteral("not being kept")));
    // Later answers are refused at once, and nothing reaches the file.
    QVERIFY(!store.record(dog, false, noon + dayMs));
    // By day 9 all 400 words of the spoiled store would be due, so an empty list means that
    // nothing is taken from a refused file.
    QVERIFY(store.dueItems(noon + 9 * dayMs).empty());
    if (QFileInfo(path).isFile())
        QCOMPARE(fileBytes(path), before);
}

void TestProgressStore::lockedByAnotherProgram()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    {
        ProgressStore first(path);
        QVERIFY(first.record(dog, true, noon));
    }
    QSqlDatabase other;
    // The journal mode is changed first because in WAL mode an exclusive transaction still lets
    // others read; with a rollback journal it shuts out readers too. The connection is kept in
    // other so that the lock lasts after sql() returns.
    sql(path, { QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("BEGIN EXCLUSIVE"),
                  QStringLiteral("SELECT count(*) FROM items") },
        &other);
    ProgressStore store(path);
    QVERIFY(!store.record(dog, false, noon + dayMs));
    QCOMPARE(store.problem(), ProgressStore::Problem::Locked);
    QVERIFY(store.problemText().contains(QStringLiteral("in use by another program")));
    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    // The name is read while the handle still has one. The handle must then be closed and emptied
    // before removeDatabase(), or the connection would count as in use.
    const QString name = other.connectionName();
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    // Once the lock is gone a new store opens normally. The count is still 1, so the refused
    // answer left nothing behind.
    ProgressStore later(path);
    QVERIFY(later.open());
    QCOMPARE(later.cards().value(itemKeyHash(dog)).reps, 1);
}

void TestProgressStore::readOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    {
        ProgressStore first(path);
        QVERIFY(first.record(dog, true, noon));
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    // Root ignores permission bits, so the file is also made immutable where that is possible.
    const bool immutable = ::geteuid() == 0 && QProcess::execute("chattr", { "+i", path }) == 0;
    // Opening for reading and writing changes no content, so this only finds out whether the
    // permission holds. If it doesn't, the test has nothing to show and is skipped.
    QFile probe(path);
    if (probe.open(QIODevice::ReadWrite)) {
        probe.close();
        QSKIP("This file system lets the test write into a read-only file");
    }
    const QByteArray before = fileBytes(path);
    {
        // The store is closed before the bytes are compared, so a write made on closing would be
        // noticed as well.
        ProgressStore store(path);
        QVERIFY(!store.record(dog, false, noon + dayMs));
        QCOMPARE(store.problem(), ProgressStore::Problem::ReadOnly);
        QVERIFY(store.problemText().contains(QStringLiteral("read-only")));
    }
    QCOMPARE(fileBytes(path), before);
    // The immutable mark has to come off again, or the temporary folder could not be deleted.
    if (immutable)
        QProcess::execute("chattr", { "-i", path });
}

// A disk that fills as answers are written (a small disk of its own, filled up): the answer is
// refused, the user is told the disk is full, and the store keeps every earlier answer.
void TestProgressStore::fullDisk()
{
    QTemporaryDir dir;
    // The mount is tried only for root, as the second condition is not reached for other users.
    if (::geteuid() != 0
        || QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=256k", "tmpfs", dir.path() }) != 0)
        QSKIP("A small disk can be mounted only by root");
    // Runs on every way out of the test, and before dir is destroyed because it was declared after
    // it. The lazy unmount works even while a file on the disk is still open.
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", { "-l", dir.path() }); });
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    {
        // One answer is stored while there is still room; it must outlive the full disk.
        ProgressStore first(path);
        QVERIFY(first.record(dog, true, noon));
    }
    {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        // Without a buffer each write goes straight to the disk, so a full disk shows in the
        // result of write() and ends the loop below.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    bool recorded = true;
    ProgressStore::Problem problem = ProgressStore::Problem::None;
    QString text;
    {
        // The store may still have some room inside its file, so the first answers can succeed.
        // Long Greek texts use it up quickly, and the loop stops at the first refusal.
        ProgressStore store(path);
        // New items until the store must grow past what the disk holds.
        for (int i = 0; i < 2000 && recorded; ++i)
            recorded = store.record(
                ItemKey{ QStringLiteral("Animals"), QStringLiteral("word %1").arg(i), QString(200, u'a') }, true,
                noon + dayMs);
        // Copied out because the store is closed before the checks.
        problem = store.problem();
        text = store.problemText();
    }
    QVERIFY(!recorded);
    QVERIFY2(problem == ProgressStore::Problem::Full, qPrintable(text));
    QVERIFY2(text.startsWith(QStringLiteral("The disk is full")), qPrintable(text));
    // Gives the disk free space again before the store is reopened.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("filler"))));
    {
        ProgressStore later(path);
        QVERIFY(later.open());
        // The answers in the loop were for other items, so the dog must still have its single one.
        QCOMPARE(later.cards().value(itemKeyHash(dog)).reps, 1);
    }
    QCOMPARE(sql(path, { QStringLiteral("PRAGMA integrity_check") }), QStringList{ "ok" });
}

void TestProgressStore::startAfreshKeepsTheDamagedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    writeBytes(path, "garbage");
    ProgressStore store(path);
    QVERIFY(!store.record(dog, true, noon));
    // Returns the path under which the damaged file was kept. Its bytes must be unchanged, and the
    // same store object then takes answers again at the old path.
    const QString kept = store.startAfresh();
    QVERIFY(!kept.isEmpty());
    QCOMPARE(fileBytes(kept), QByteArray("garbage"));
    QCOMPARE(store.problem(), ProgressStore::Problem::None);
    QVERIFY(store.record(dog, true, noon));
    QCOMPARE(store.cards().size(), 1);
    // A second damaged file in the same second gets a name of its own.
    writeBytes(path + QStringLiteral("2"), "x");
    ProgressStore second(path + QStringLiteral("2"));
    // Opening is enough to find the damage; no answer has to be recorded first.
    QVERIFY(!second.open());
    const QString kept2 = second.startAfresh();
    QVERIFY(!kept2.isEmpty());
    QVERIFY(kept2 != kept);
}

void TestProgressStore::killedWhileAnswering()
{
    // Killing the program in the middle of answers never leaves a damaged store, and every
    // answer that was written belongs to one whole transaction.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    for (int round = 0; round < 12; ++round) {
        QProcess answering;
        // Starts this same program again in the writing mode of main(), with the one store shared
        // by all rounds.
        answering.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--answer-forever"), path });
        QVERIFY(answering.waitForStarted());
        // The writer prints a line once its first record() has succeeded, so each of the 12 rounds
        // leaves at least one answer. The count of at least 12 below rests on this.
        QVERIFY(answering.waitForReadyRead(10000)); // the first answer is written
        // Waits 20 ms in the first round and 97 ms in the last, so that the kills fall at
        // different points of the writing.
        QTest::qWait(20 + 7 * round);
        ::kill(pid_t(answering.processId()), SIGKILL);
        QVERIFY(answering.waitForFinished());
    }
    QCOMPARE(sql(path, { QStringLiteral("PRAGMA integrity_check") }), QStringList{ "ok" });
    const QStringList counts
        = sql(path, { QStringLiteral("SELECT count(*) FROM answers"), QStringLiteral("SELECT sum(reps) FROM items") });
    QCOMPARE(counts.size(), 2);
    QVERIFY(counts[0].toInt() >= 12);
    // An answer adds a row to answers and one to reps of its item. Equal totals show that neither
    // was ever written without the other.
    QCOMPARE(counts[0], counts[1]);
    ProgressStore store(path);
    QVERIFY(store.open());
}

// A store written by the first version (no keys beside the texts) gains them once, keeping
// every answer, and the review finds its items by them.
void TestProgressStore::firstVersionUpgraded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Progress.db"));
    // Builds the old layout by hand, without a column for keys and with user_version 1. The dog is
    // due on day 3 and the ox on day 2, each with one right answer at noon.
    const QStringList made = sql(path,
        { QStringLiteral("PRAGMA journal_mode=WAL"),
            QStringLiteral("CREATE TABLE items(id INTEGER PRIMARY KEY, source TEXT NOT NULL, english TEXT NOT NULL,"
                           " greek TEXT NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL,"
                           " last_review INTEGER NOT NULL, due INTEGER NOT NULL, reps INTEGER NOT NULL,"
                           " lapses INTEGER NOT NULL, UNIQUE(english, greek, source))"),
            QStringLiteral("CREATE INDEX items_due ON items(due)"),
            QStringLiteral("CREATE TABLE answers(item INTEGER NOT NULL REFERENCES items(id), at INTEGER NOT NULL,"
                           " right INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX answers_at ON answers(at)"),
            QStringLiteral("PRAGMA application_id=1296977234"), QStringLiteral("PRAGMA user_version=1"),
            QStringLiteral("INSERT INTO items VALUES(1, 'Animals', 'dog', 'ku/wn', 3.0, 5.0, %1, %2, 1, 0)")
                .arg(noon)
                .arg(noon + 3 * dayMs),
            QStringLiteral("INSERT INTO items VALUES(2, 'Ζῷα', 'ox', 'bou=v', 3.0, 5.0, %1, %2, 1, 0)")
                .arg(noon)
                .arg(noon + 2 * dayMs),
            QStringLiteral("INSERT INTO answers VALUES(1, %1, 1)").arg(noon),
            QStringLiteral("INSERT INTO answers VALUES(2, %1, 1)").arg(noon) });
    // sql() reports failures only as text among its results, so they are looked for here before
    // the upgrade is tried.
    QVERIFY2(!made.join(u' ').contains(QStringLiteral("error")), qPrintable(made.join(u' ')));
    const ItemKey ox{ QStringLiteral("Ζῷα"), QStringLiteral("ox"), QStringLiteral("bou=v") };
    {
        ProgressStore store(path);
        QVERIFY2(store.open(), qPrintable(store.problemText()));
        const auto due = store.dueItems(noon + 3 * dayMs);
        QCOMPARE(due.size(), size_t(2));
        // The ox is a day late and comes first. Its source is in Greek letters, so the keys added
        // must also be right for text outside Latin-1.
        QCOMPARE(due[0].key, itemKeyHash(ox));
        QCOMPARE(due[1].key, itemKeyHash(dog));
        QCOMPARE(store.cards().value(itemKeyHash(dog)).reps, 1);
        QVERIFY(store.record(dog, true, noon + 3 * dayMs));
        QCOMPARE(store.cards().value(itemKeyHash(dog)).reps, 2);
        // The seven days end on day 3 at index 6, so the answers from day 0 are three places
        // earlier, at index 3.
        const std::vector<AnswerDay> days = store.answersPerDay(noon + 3 * dayMs, 7);
        QCOMPARE(days.back().answers, 1);
        QCOMPARE(days[3].answers, 2); // the two answers kept before the upgrade
        QCOMPARE(days[3].right, 2);
        QCOMPARE(store.answersPerDay(noon + 3 * dayMs, 7, &ox.source)[3].answers, 1);
    }
    // The layout is now version 2, and the three answers are the two old ones and the one recorded
    // after the upgrade.
    QCOMPARE(sql(path, { QStringLiteral("PRAGMA user_version"), QStringLiteral("SELECT count(*) FROM answers"),
                           QStringLiteral("PRAGMA integrity_check") }),
        (QStringList{ "2", "3", "ok" }));
}

// The store keys an item from its strings, the review from the item table's texts in place
// (Latin-1 where they can be): every form of the same texts must give the same digest.
void TestProgressStore::keyDigestAlikeInEveryForm()
{
    const QString cafe = QStringLiteral("caf\u00e9");
    // The views used below don't own their bytes, so these arrays must stay alive. The é is one
    // byte in Latin-1 and two in UTF-8, so a digest of the raw bytes would differ.
    const QByteArray cafeLatin1 = cafe.toLatin1();
    const QByteArray cafeUtf8 = cafe.toUtf8();
    const QString longText(600, u'a');
    const QByteArray longLatin1(600, 'a');
    const quint64 plain = itemKeyHash(QStringLiteral("Animals"), QStringLiteral("dog"), QStringLiteral("ku/wn"));
    // The three texts may come in different forms within one call.
    QCOMPARE(itemKeyHash(QLatin1StringView("Animals"), QUtf8StringView("dog"), QLatin1StringView("ku/wn")), plain);
    QCOMPARE(itemKeyHash(dog), plain);
    QCOMPARE(itemKeyHash(QLatin1StringView(cafeLatin1), QLatin1StringView("dog"), QLatin1StringView("ku/wn")),
        itemKeyHash(cafe, QStringLiteral("dog"), QStringLiteral("ku/wn")));
    QCOMPARE(itemKeyHash(QUtf8StringView(cafeUtf8), QLatin1StringView("dog"), QLatin1StringView("ku/wn")),
        itemKeyHash(cafe, QStringLiteral("dog"), QStringLiteral("ku/wn")));
    QCOMPARE(itemKeyHash(QStringLiteral("x"), QLatin1StringView(longLatin1), QStringLiteral("y")),
        itemKeyHash(QStringLiteral("x"), longText, QStringLiteral("y")));
    // The texts stay apart: moving a character from one to the next changes the key.
    QVERIFY(itemKeyHash(QStringLiteral("ab"), QStringLiteral("c"), QStringLiteral("d"))
        != itemKeyHash(QStringLiteral("a"), QStringLiteral("bc"), QStringLiteral("d")));
}

void TestProgressStore::rowDigestsOfATable()
{
    // Large enough to be shared out among threads, with texts of every kind the table keeps:
    // plain, Latin-1, other Unicode, empty, and a source name in Greek letters.
    ItemTable table;
    const QString sources[] = { QStringLiteral("Animals"), QStringLiteral("\u1f4d\u03bc\u03b7\u03c1\u03bf\u03c2"),
        QString(), QStringLiteral("caf\u00e9") };
    const QString tops[] = { QStringLiteral("dog"), QStringLiteral("na\u00efve"), QStringLiteral("\u1f55\u03b4\u03c9\u03c1"), QString() };
    // The source changes every 1000 rows and the top text on every row. Row 5234, for example, has
    // source 5 % 4 = 1, the Greek name, and top 5234 % 4 = 2 with its number added. The number
    // keeps the top texts distinct, and the empty one becomes the number alone.
    for (int row = 0; row < 30011; ++row)
        table.append({ sources[(row / 1000) % 4], tops[row % 4] + QString::number(row), QStringLiteral("ku/wn") });
    const std::vector<quint64> keys = itemKeyHashes(table);
    QCOMPARE(keys.size(), size_t(table.count()));
    // Table rows count from 1 and the keys from 0, hence row - 1. Each key must equal the one
    // worked out from that row's texts alone.
    for (int row = 1; row <= table.count(); ++row) {
        const Item item = table.row(row);
        if (keys[size_t(row - 1)] != itemKeyHash(item.source, item.top, item.bottom))
            QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(row)));
    }
    QVERIFY(itemKeyHashes(ItemTable()).empty());
}

int main(int argc, char** argv)
{
    // Handled before Qt Test sees the arguments, since this mode is for the process started by
    // killedWhileAnswering() and runs no tests.
    if (argc == 3 && qstrcmp(argv[1], "--answer-forever") == 0) {
        QCoreApplication app(argc, argv);
        ProgressStore store(QString::fromLocal8Bit(argv[2]));
        for (qint64 n = 0;; ++n) {
            // Goes round 50 words, so answers soon repeat known items instead of only adding new
            // ones. n % 3 makes every third answer a miss, starting with the first, and each is a
            // minute after the last. A refused answer ends the process.
            if (!store.record({ QString(), QStringLiteral("word %1").arg(n % 50), QStringLiteral("lo/gos") }, n % 3,
                    noon + n * 60000))
                return 1;
            if (n == 0) {
                fputs("answered\n", stdout);
                // Output to a pipe is held in a buffer, so without the flush the waiting test
                // would not see the line in time.
                fflush(stdout);
            }
        }
    }
    QCoreApplication app(argc, argv);
    TestProgressStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_progressstore.moc"
