// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/ProgressStore.h"

#include "data/Parallel.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <type_traits>

#include <sqlite3.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {
// Marks the file as this program's store ("MNMR"), so another program's database is never
// taken for it and written into.
constexpr int applicationId = 0x4D4E4D52;
constexpr int schemaVersion = 2;
// Answers are counted per quarter of an hour, for the charts.
const char* const AnswerCountsTable = "CREATE TABLE answer_counts(quarter INTEGER NOT NULL, source TEXT NOT NULL,"
                                      " answers INTEGER NOT NULL, right INTEGER NOT NULL,"
                                      " PRIMARY KEY(quarter, source)) WITHOUT ROWID";
constexpr qint64 QuarterMs = 15 * 60 * 1000;
static_assert(QuarterMs == 900000, "the upgrade counts by the same quarter");

// An empty text, never NULL: a source name may be an empty string without data behind it.
QString text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QString connectionName()
{
    static std::atomic<int> next { 0 };
    return QStringLiteral("progress-%1").arg(next++);
}
} // namespace

size_t qHash(const ItemKey& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.english, key.greek, key.source);
}

namespace {
// Appends text as UTF-8 at `to` when it fits before `end` and needs no conversion (ASCII, or
// UTF-8 already); false otherwise. The item tables hand out their texts as Latin-1 in place.
bool appendPlain(char*& to, const char* end, QAnyStringView text)
{
    if (text.size() > end - to)
        return false;
    return text.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            to = std::copy(view.begin(), view.end(), to);
            return true;
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            // Copied whole, then checked in one sweep the compiler can widen: the common case.
            unsigned char high = 0;
            for (const char c : view)
                high |= static_cast<unsigned char>(c);
            if (high & 0x80)
                return false;
            to = std::copy(view.begin(), view.end(), to);
            return true;
        } else {
            for (const auto c : view) {
                unsigned code = 0;
                if constexpr (std::is_same_v<View, QStringView>)
                    code = c.unicode();
                else
                    code = static_cast<unsigned char>(c);
                if (code >= 0x80)
                    return false;
                *to++ = char(code);
            }
            return true;
        }
    });
}
} // namespace

quint64 itemKeyHash(QAnyStringView source, QAnyStringView english, QAnyStringView greek)
{
    // The texts joined with NUL, which no text of Sources.txt holds, so no two keys join alike.
    // Items are short and ASCII: they are joined on the stack, the rest through QByteArray.
    char buffer[512];
    char* to = buffer;
    const char* end = buffer + sizeof buffer;
    if (appendPlain(to, end - 1, source) && (*to++ = '\0', appendPlain(to, end - 1, english))
        && (*to++ = '\0', appendPlain(to, end, greek)))
        return XXH3_64bits(buffer, size_t(to - buffer));
    const QByteArray bytes = source.toString().toUtf8() + '\0' + english.toString().toUtf8() + '\0'
        + greek.toString().toUtf8();
    return XXH3_64bits(bytes.constData(), size_t(bytes.size()));
}

std::vector<quint64> itemKeyHashes(const ItemTable& table)
{
    const int count = table.count();
    std::vector<quint64> keys(static_cast<size_t>(count));
    // Each source's name made UTF-8 once, not once for each of its rows.
    std::vector<QByteArray> sources(table.sourceCount());
    for (std::uint32_t n = 0; n < sources.size(); ++n)
        sources[n] = table.sourceName(n).toUtf8();
    const auto digest = [&](int first, int last) {
        for (int row = first; row <= last; ++row)
            keys[size_t(row - 1)] = itemKeyHash(
                QUtf8StringView(sources[table.sourceNumberOf(row)]), table.top(row), table.bottom(row));
    };
    // A million rows take tens of milliseconds on one core; a few thousand are not worth a thread.
    Parallel::forEachPart(count, Parallel::partsFor(count, 20000), 1,
        [&](int, int first, int last) { digest(first, last); });
    return keys;
}

ProgressStore::ProgressStore(const QString& path)
    : m_path(path)
    , m_connection(connectionName())
{
}

ProgressStore::~ProgressStore()
{
    close();
}

void ProgressStore::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_opened = false;
}

bool ProgressStore::exists() const
{
    return QFileInfo::exists(m_path);
}

ProgressStore::Problem ProgressStore::classify(const QString& nativeCode) const
{
    // Extended codes carry the primary code in their low byte.
    const int code = nativeCode.toInt() & 0xff;
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Problem::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Problem::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Problem::Damaged;
    case SQLITE_FULL:
        return Problem::Full;
    case SQLITE_IOERR:
        // In WAL mode a full disk shows as a failed write of the log or its index, not as
        // SQLITE_FULL; with next to nothing left on the disk, that is what it is.
        return QStorageInfo(QFileInfo(m_path).absolutePath()).bytesAvailable() < (1 << 20) ? Problem::Full
                                                                                            : Problem::Unusable;
    case SQLITE_CANTOPEN:
        return QFileInfo(m_path).exists() && !QFileInfo(m_path).isWritable() ? Problem::ReadOnly : Problem::Unusable;
    default:
        return Problem::Unusable;
    }
}

bool ProgressStore::fail(Problem problem, const QString& detail)
{
    // The connection is closed later (close()), once no query of it is left.
    m_problem = problem;
    m_detail = detail;
    m_opened = false;
    return false;
}

QString ProgressStore::problemText() const
{
    const QString name = QFileInfo(m_path).fileName();
    switch (m_problem) {
    case Problem::None:
        return QString();
    case Problem::Damaged:
        return QStringLiteral("The progress file %1 is damaged or is not Mnemora's (%2). Answers are not being kept.")
            .arg(name, m_detail);
    case Problem::Locked:
        return QStringLiteral("The progress file %1 is in use by another program. Answers are not being kept until "
                              "Mnemora is started again.")
            .arg(name);
    case Problem::ReadOnly:
        return QStringLiteral("The progress file %1 cannot be written: it or its folder is read-only. Answers are not "
                              "being kept.")
            .arg(name);
    case Problem::Full:
        return QStringLiteral("The disk is full: the progress file %1 cannot take more answers. Answers are not "
                              "being kept.")
            .arg(name);
    case Problem::Unusable:
        return QStringLiteral("The progress file %1 cannot be used (%2). Answers are not being kept.").arg(name, m_detail);
    }
    return QString();
}

bool ProgressStore::open()
{
    return connect(false);
}

bool ProgressStore::connect(bool create)
{
    if (m_opened)
        return true;
    if (m_problem != Problem::None)
        return false;
    const QFileInfo info(m_path);
    if (!info.exists() && !create)
        return false;
    if (info.exists() && !info.isFile())
        return fail(Problem::Unusable, QStringLiteral("it is not a file"));
    if (info.exists() && info.size() > 0) {
        // SQLite would take a short file of any content for an empty database and write over it.
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(Problem::Unusable, file.errorString());
        if (file.read(16) != QByteArray("SQLite format 3", 16))
            return fail(Problem::Damaged, QStringLiteral("not an SQLite file"));
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
    if (!db.open())
        return fail(classify(db.lastError().nativeErrorCode()), db.lastError().databaseText());

    QSqlQuery q(db);
    const auto failed = [&](QSqlQuery& query) {
        const QSqlError e = query.lastError();
        return fail(classify(e.nativeErrorCode()), e.databaseText());
    };
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next())
        return failed(q);
    const int id = q.value(0).toInt();
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
        return failed(q);
    const bool empty = q.value(0).toInt() == 0;
    if (id != applicationId && !empty)
        return fail(Problem::Damaged, QStringLiteral("another program's database"));

    if (empty) {
        const char* schema[] = {
            "PRAGMA journal_mode=WAL",
            "BEGIN IMMEDIATE",
            "CREATE TABLE items(id INTEGER PRIMARY KEY, source TEXT NOT NULL, english TEXT NOT NULL,"
            " greek TEXT NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL,"
            " last_review INTEGER NOT NULL, due INTEGER NOT NULL, reps INTEGER NOT NULL,"
            " lapses INTEGER NOT NULL, key INTEGER NOT NULL DEFAULT 0, UNIQUE(english, greek, source))",
            // The review and the charts read these indexes alone, never the rows' texts.
            "CREATE INDEX items_due_key ON items(due, key)",
            "CREATE TABLE answers(item INTEGER NOT NULL REFERENCES items(id), at INTEGER NOT NULL,"
            " right INTEGER NOT NULL)",
            AnswerCountsTable,
            "PRAGMA application_id=1296977234",
            "PRAGMA user_version=2",
            "COMMIT",
        };
        static_assert(applicationId == 1296977234, "the schema names the same id");
        for (const char* statement : schema) {
            if (!q.exec(QString::fromLatin1(statement))) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                return failed(q);
            }
        }
    } else {
        // No check of the whole file here: it reads every page, seconds for a year of answers.
        // A damaged page is reported (SQLITE_CORRUPT) by the first statement that reads it,
        // before anything is written, and the store is then left alone.
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            return failed(q);
        const int version = q.value(0).toInt();
        if (version > schemaVersion)
            return fail(Problem::Unusable, QStringLiteral("made by a newer Mnemora"));
        // Write-ahead logging keeps each answer's commit short; a reader of the old journal
        // mode is converted once.
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return failed(q);
        q.finish(); // an open statement would keep the schema from changing
        if (version < 2 && !upgradeFrom1())
            return false;
    }
    // A commit that survives the program being killed; only a power cut may lose the last ones.
    if (!q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return failed(q);
    m_opened = true;
    return true;
}

// Ends the transaction that `query` failed in, leaving the file as it was before it.
bool ProgressStore::rollBack(QSqlDatabase& db, const QSqlQuery& query)
{
    const QSqlError e = query.lastError();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return fail(classify(e.nativeErrorCode()), e.databaseText());
}

// A store of the first version gains each item's key and the indexes that the review and the
// charts read, in one transaction: a failure leaves it as it was.
bool ProgressStore::upgradeFrom1()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    const auto failed = [&](QSqlQuery& query) { return rollBack(db, query); };
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed(q);
    for (const char* statement : { "ALTER TABLE items ADD COLUMN key INTEGER NOT NULL DEFAULT 0",
             "DROP INDEX IF EXISTS items_due", "DROP INDEX IF EXISTS answers_at" }) {
        if (!q.exec(QString::fromLatin1(statement)))
            return failed(q);
    }
    std::vector<std::pair<qint64, quint64>> keys;
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, source, english, greek FROM items")))
        return failed(q);
    while (q.next())
        keys.emplace_back(q.value(0).toLongLong(),
            itemKeyHash(q.value(1).toString(), q.value(2).toString(), q.value(3).toString()));
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE items SET key = ? WHERE id = ?"));
    for (const auto& [id, key] : keys) {
        update.addBindValue(qint64(key));
        update.addBindValue(id);
        if (!update.exec())
            return failed(update);
    }
    for (const char* statement : { "CREATE INDEX items_due_key ON items(due, key)", AnswerCountsTable,
             "INSERT INTO answer_counts SELECT a.at / 900000, i.source, count(*), sum(a.right) FROM answers a"
             " JOIN items i ON i.id = a.item GROUP BY 1, 2",
             "PRAGMA user_version=2", "COMMIT" }) {
        if (!q.exec(QString::fromLatin1(statement)))
            return failed(q);
    }
    return true;
}

bool ProgressStore::record(const ItemKey& key, bool right, qint64 nowMs)
{
    if (!connect(true))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    const auto failed = [&](QSqlQuery& query) { return rollBack(db, query); };
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed(q);
    q.prepare(QStringLiteral("SELECT id, stability, difficulty, last_review, reps, lapses FROM items"
                             " WHERE english = ? AND greek = ? AND source = ?"));
    q.addBindValue(text(key.english));
    q.addBindValue(text(key.greek));
    q.addBindValue(text(key.source));
    if (!q.exec())
        return failed(q);
    CardState card;
    qint64 id = -1;
    if (q.next()) {
        id = q.value(0).toLongLong();
        card.memory = { q.value(1).toDouble(), q.value(2).toDouble() };
        card.lastReviewMs = q.value(3).toLongLong();
        card.reps = q.value(4).toInt();
        card.lapses = q.value(5).toInt();
    }
    const int elapsed = Fsrs::elapsedDays(card.lastReviewMs, nowMs);
    const bool lapse = !right && !card.memory.isNew();
    const Fsrs::Outcome outcome = Fsrs::review(card.memory, elapsed, right ? Fsrs::Grade::Good : Fsrs::Grade::Again);
    card.memory = outcome.memory;
    card.lastReviewMs = nowMs;
    card.dueMs = nowMs + qint64(outcome.intervalDays) * 24 * 60 * 60 * 1000;
    card.reps += 1;
    card.lapses += lapse ? 1 : 0;

    if (id < 0) {
        q.prepare(QStringLiteral("INSERT INTO items(key, source, english, greek, stability, difficulty, last_review,"
                                 " due, reps, lapses) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(qint64(itemKeyHash(key)));
        q.addBindValue(text(key.source));
        q.addBindValue(text(key.english));
        q.addBindValue(text(key.greek));
    } else {
        q.prepare(QStringLiteral("UPDATE items SET stability = ?, difficulty = ?, last_review = ?, due = ?, reps = ?,"
                                 " lapses = ? WHERE id = ?"));
    }
    q.addBindValue(card.memory.stability);
    q.addBindValue(card.memory.difficulty);
    q.addBindValue(card.lastReviewMs);
    q.addBindValue(card.dueMs);
    q.addBindValue(card.reps);
    q.addBindValue(card.lapses);
    if (id >= 0)
        q.addBindValue(id);
    if (!q.exec())
        return failed(q);
    if (id < 0)
        id = q.lastInsertId().toLongLong();
    q.prepare(QStringLiteral("INSERT INTO answers(item, at, right) VALUES(?, ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(nowMs);
    q.addBindValue(right ? 1 : 0);
    if (!q.exec())
        return failed(q);
    q.prepare(QStringLiteral("INSERT INTO answer_counts(quarter, source, answers, right) VALUES(?, ?, 1, ?)"
                             " ON CONFLICT(quarter, source) DO UPDATE SET answers = answers + 1,"
                             " right = right + excluded.right"));
    q.addBindValue(nowMs / QuarterMs);
    q.addBindValue(text(key.source));
    q.addBindValue(right ? 1 : 0);
    if (!q.exec())
        return failed(q);
    if (!q.exec(QStringLiteral("COMMIT")))
        return failed(q);
    if (m_cardsLoaded)
        m_cards.insert(itemKeyHash(key), card);
    return true;
}

bool ProgressStore::eachRow(const char* query, std::optional<qint64> parameter, const std::function<bool(sqlite3_stmt*)>& take)
{
    if (!connect(false))
        return false;
    // Straight from the connection's own SQLite handle: a hundred thousand rows come several
    // times faster than as values through QSqlQuery.
    const QVariant handle = QSqlDatabase::database(m_connection, false).driver()->handle();
    sqlite3* db = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
        ? *static_cast<sqlite3* const*>(handle.constData())
        : nullptr;
    if (!db)
        return fail(Problem::Unusable, QStringLiteral("no SQLite connection"));
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, query, -1, &statement, nullptr);
    if (result == SQLITE_OK && parameter)
        result = sqlite3_bind_int64(statement, 1, *parameter);
    bool taken = false;
    while (result == SQLITE_OK || result == SQLITE_ROW) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW && take(statement)) {
            taken = true;
            break;
        }
    }
    if (!taken && result != SQLITE_DONE)
        fail(classify(QString::number(sqlite3_extended_errcode(db))), QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_finalize(statement);
    return taken;
}

namespace {
ProgressStore::Due dueOf(sqlite3_stmt* row)
{
    return { quint64(sqlite3_column_int64(row, 0)), sqlite3_column_int64(row, 1) };
}
} // namespace

std::vector<ProgressStore::Due> ProgressStore::dueItems(qint64 nowMs)
{
    std::vector<Due> due;
    eachRow("SELECT key, due FROM items WHERE due <= ?1 ORDER BY due", nowMs, [&](sqlite3_stmt* row) {
        due.push_back(dueOf(row));
        return false;
    });
    return due;
}

bool ProgressStore::nextDue(qint64 nowMs, const std::function<bool(const Due&)>& wanted)
{
    return eachRow("SELECT key, due FROM items WHERE due > ?1 ORDER BY due", nowMs,
        [&](sqlite3_stmt* row) { return wanted(dueOf(row)); });
}

const QHash<quint64, CardState>& ProgressStore::cards()
{
    if (m_cardsLoaded || !connect(false))
        return m_cards;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT key, stability, difficulty, last_review, due, reps, lapses FROM items"))) {
        fail(classify(q.lastError().nativeErrorCode()), q.lastError().databaseText());
        return m_cards;
    }
    while (q.next()) {
        CardState card;
        card.memory = { q.value(1).toDouble(), q.value(2).toDouble() };
        card.lastReviewMs = q.value(3).toLongLong();
        card.dueMs = q.value(4).toLongLong();
        card.reps = q.value(5).toInt();
        card.lapses = q.value(6).toInt();
        m_cards.insert(quint64(q.value(0).toLongLong()), card);
    }
    m_cardsLoaded = true;
    return m_cards;
}

QHash<quint64, ProgressStore::Brief> ProgressStore::briefs()
{
    QHash<quint64, Brief> briefs;
    // Known as Fsrs::isKnown has it: a new item has no stability at all.
    static_assert(Fsrs::KnownStabilityDays == 21.0, "the query asks the same");
    eachRow("SELECT key, due, stability >= 21.0 FROM items", std::nullopt, [&](sqlite3_stmt* row) {
        const Due due = dueOf(row);
        briefs.insert(due.key, { sqlite3_column_int(row, 2) != 0, due.dueMs });
        return false;
    });
    return briefs;
}

std::vector<AnswerDay> ProgressStore::answersPerDay(qint64 nowMs, int days, const QString* source)
{
    std::vector<AnswerDay> result(size_t(std::max(days, 0)));
    if (days <= 0 || !connect(false))
        return result;
    // Counted per quarter of an hour, which every time zone's offset is a multiple of, and
    // grouped here by local day with the offset of now: a change of summer time moves at most
    // an hour's answers.
    const qint64 offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(nowMs).offsetFromUtc()) * 1000;
    const qint64 dayMs = 24LL * 60 * 60 * 1000;
    const qint64 firstDay = (nowMs + offsetMs) / dayMs - days + 1;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    q.prepare(source ? QStringLiteral("SELECT quarter, answers, right FROM answer_counts"
                                      " WHERE quarter >= ? AND quarter <= ? AND source = ?")
                     : QStringLiteral("SELECT quarter, sum(answers), sum(right) FROM answer_counts"
                                      " WHERE quarter >= ? AND quarter <= ? GROUP BY quarter"));
    q.addBindValue((firstDay * dayMs - offsetMs) / QuarterMs);
    q.addBindValue(nowMs / QuarterMs);
    if (source)
        q.addBindValue(text(*source));
    if (!q.exec())
        return result;
    while (q.next()) {
        const qint64 index = (q.value(0).toLongLong() * QuarterMs + offsetMs) / dayMs - firstDay;
        if (index >= 0 && index < days) {
            result[size_t(index)].answers += q.value(1).toInt();
            result[size_t(index)].right += q.value(2).toInt();
        }
    }
    return result;
}

QString ProgressStore::startAfresh()
{
    close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (QFileInfo::exists(m_path) && !QFile::rename(m_path, kept))
        return QString();
    // The damaged file's journal belongs to it.
    for (const char* suffix : { "-wal", "-shm" }) {
        const QString side = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, kept + QLatin1String(suffix));
    }
    m_problem = Problem::None;
    m_detail.clear();
    m_cards.clear();
    m_cardsLoaded = false;
    return kept;
}
