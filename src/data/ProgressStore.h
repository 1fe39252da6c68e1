// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/Fsrs.h"
#include "data/Items.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

#include <functional>
#include <memory>
#include <vector>

// An item as the progress store knows it: by its three texts, so an edited item starts afresh
// and one that leaves Sources.txt and comes back finds its history again.
struct ItemKey
{
    QString source;
    QString english;
    QString greek;
    bool operator==(const ItemKey& other) const
    {
        return english == other.english && greek == other.greek && source == other.source;
    }
};
size_t qHash(const ItemKey& key, size_t seed = 0) noexcept;

// A fixed 64-bit digest of an item's three texts (XXH3 over their UTF-8), kept in the store
// beside them: a million rows of Sources.txt are matched against the store by number, not by
// reading and hashing every text. The same on every machine and in every version.
quint64 itemKeyHash(QAnyStringView source, QAnyStringView english, QAnyStringView greek);
inline quint64 itemKeyHash(const ItemKey& key)
{
    return itemKeyHash(key.source, key.english, key.greek);
}
// itemKeyHash of every row of a full table (English on top), by row: element 0 is row 1.
// A large table is shared out among the processor's cores.
std::vector<quint64> itemKeyHashes(const ItemTable& table);

// What the scheduler keeps of one item.
struct CardState
{
    Fsrs::Memory memory;
    qint64 lastReviewMs = 0;
    qint64 dueMs = 0;
    int reps = 0;
    int lapses = 0;
};

// The answers of one local calendar day.
struct AnswerDay
{
    int answers = 0;
    int right = 0;
};

// Every answer, kept in an SQLite file in the working folder. Each answer is written in one
// short transaction, so a crash loses at most the answer being written. A store that cannot
// be used leaves recording off and says why (problemText) without ever overwriting the file.
class ProgressStore
{
public:
    enum class Problem
    {
        None,
        Damaged, // not SQLite, corrupt, or another program's database
        Locked,
        ReadOnly,
        Full,
        Unusable, // cannot be opened or created for another reason
    };

    explicit ProgressStore(const QString& path);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    QString path() const { return m_path; }
    // Opens the store once (creating the file at the first answer only); false with a problem.
    bool open();
    Problem problem() const { return m_problem; }
    QString problemText() const;

    // Schedules and writes one answer; false (with a problem set) when it could not be kept.
    bool record(const ItemKey& key, bool right, qint64 nowMs);

    struct Due
    {
        quint64 key; // itemKeyHash
        qint64 dueMs;
    };
    // The items due at nowMs, the most overdue first; then, through nextDue, the first items
    // to fall due later, in order, until `wanted` says stop (returns true).
    std::vector<Due> dueItems(qint64 nowMs);
    bool nextDue(qint64 nowMs, const std::function<bool(const Due&)>& wanted);

    // Every item the store knows, by itemKeyHash, read once and then kept current by record().
    const QHash<quint64, CardState>& cards();
    // What the charts need of every item, read afresh each time: known (Fsrs::isKnown) and due.
    struct Brief
    {
        bool known = false;
        qint64 dueMs = 0;
    };
    QHash<quint64, Brief> briefs();
    // Answers per local day over the `days` days up to nowMs, oldest day first; of one
    // source's items when `source` is given.
    std::vector<AnswerDay> answersPerDay(qint64 nowMs, int days, const QString* source = nullptr);

    // Keeps the damaged file beside the store under a new name and starts an empty store.
    // Returns the name the old file was given, empty when that failed.
    QString startAfresh();

private:
    bool exists() const;
    bool connect(bool create);
    bool upgradeFrom1();
    bool rollBack(QSqlDatabase& db, const QSqlQuery& query);
    bool fail(Problem problem, const QString& detail);
    // Runs `query`, whose one parameter is nowMs, over (key, due) rows until `take` says stop.
    bool eachDue(const char* query, qint64 nowMs, const std::function<bool(const Due&)>& take);
    Problem classify(const QString& nativeCode) const;
    void close();

    QString m_path;
    QString m_connection;
    bool m_opened = false;
    Problem m_problem = Problem::None;
    QString m_detail;
    bool m_cardsLoaded = false;
    QHash<quint64, CardState> m_cards;
};
