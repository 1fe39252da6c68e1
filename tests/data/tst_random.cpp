// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Random.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void drawsWithinRange();
    void recordKeepsOrderAndMembership();
    void drawNewCoversEachNumberOnce_data();
    void drawNewCoversEachNumberOnce();
    void drawNewIsEvenAmongTheNumbersLeft();
    void shuffledRowsArePermutations_data();
    void shuffledRowsArePermutations();
    void shuffledRowsAreUniform();
};

void TestRandom::drawsWithinRange()
{
    Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::between(1, 5);
        QVERIFY(n >= 1 && n <= 5);
        seen.insert(n);
        const int b = Random::below(3);
        QVERIFY(b >= 0 && b <= 2);
    }
    QCOMPARE(seen.size(), size_t(5));
    QCOMPARE(Random::between(4, 4), 4);
}

void TestRandom::recordKeepsOrderAndMembership()
{
    RandomRecord record;
    QCOMPARE(record.tillNow(), 0);
    QVERIFY(!record.contains(3));
    record.add(3);
    record.add(70000);
    record.add(1);
    QCOMPARE(record.tillNow(), 3);
    QCOMPARE(record.entry(1), 3);
    QCOMPARE(record.entry(2), 70000);
    QCOMPARE(record.entry(3), 1);
    QCOMPARE(record.entry(4), 0);
    QVERIFY(record.contains(70000));
    QVERIFY(!record.contains(2));
    record.reset();
    QCOMPARE(record.tillNow(), 0);
    QVERIFY(!record.contains(3));
    QVERIFY(!record.contains(70000));
}

void TestRandom::drawNewCoversEachNumberOnce_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("drawnBefore"); // added by hand before the draws
    QTest::addColumn<int>("addAfter"); // added by hand after half the draws; 0 for none

    QTest::newRow("one") << 1 << QList<int>{} << 0;
    QTest::newRow("two") << 2 << QList<int>{} << 0;
    QTest::newRow("many") << 1000 << QList<int>{} << 0;
    QTest::newRow("most drawn by hand") << 50 << QList<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
        18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
        46, 47, 48, 49 } << 0;
    // A list shortened since the cycle began: the record holds numbers beyond it.
    QTest::newRow("numbers beyond the list") << 10 << QList<int>{ 12, 40, 3 } << 0;
    QTest::newRow("a number added by hand among the draws") << 300 << QList<int>{} << -1;
}

void TestRandom::drawNewCoversEachNumberOnce()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, drawnBefore);
    QFETCH(int, addAfter);
    Random::seed(5);
    RandomRecord record;
    std::set<int> drawn;
    for (int no : drawnBefore) {
        record.add(no);
        if (no <= rows)
            drawn.insert(no);
    }
    while (drawn.size() < static_cast<size_t>(rows)) {
        if (addAfter == -1 && drawn.size() == static_cast<size_t>(rows) * 3 / 4) {
            // The lowest number not drawn yet, taken by hand as a test question would be.
            int no = 1;
            while (drawn.count(no))
                ++no;
            record.add(no);
            drawn.insert(no);
            continue;
        }
        const int no = record.drawNew(rows);
        QVERIFY2(no >= 1 && no <= rows, qPrintable(QString::number(no)));
        QVERIFY2(drawn.insert(no).second, qPrintable(QStringLiteral("%1 drawn twice").arg(no)));
        QVERIFY(record.contains(no));
        QCOMPARE(record.entry(record.tillNow()), no);
    }
    QCOMPARE(record.drawNew(rows), 0);
    record.reset();
    QVERIFY(record.drawNew(rows) >= 1);
}

void TestRandom::drawNewIsEvenAmongTheNumbersLeft()
{
    // Early in a cycle and late in it (where the numbers left are drawn from a list), every
    // number not drawn yet is as likely as the others.
    const struct
    {
        int rows;
        QList<int> drawnBefore;
    } cases[] = { { 6, { 2 } }, { 6, { 1, 3, 4, 6 } }, { 7, { 1, 2, 3, 4, 5 } } };
    Random::seed(17);
    for (const auto& c : cases) {
        std::map<int, int> counts;
        const int trials = 6000;
        for (int i = 0; i < trials; ++i) {
            RandomRecord record;
            for (int no : c.drawnBefore)
                record.add(no);
            ++counts[record.drawNew(c.rows)];
        }
        const int left = c.rows - static_cast<int>(c.drawnBefore.size());
        QCOMPARE(static_cast<int>(counts.size()), left);
        for (const auto& [no, count] : counts) {
            QVERIFY(!c.drawnBefore.contains(no));
            const double share = static_cast<double>(count) / trials;
            QVERIFY2(share > 0.8 / left && share < 1.2 / left, qPrintable(QStringLiteral("%1: %2").arg(no).arg(share)));
        }
    }
}

void TestRandom::shuffledRowsArePermutations_data()
{
    QTest::addColumn<int>("n");
    for (int n : { -1, 0, 1, 2, 7, 1000, 600000 }) // the last in large pages
        QTest::addRow("%d", n) << n;
}

void TestRandom::shuffledRowsArePermutations()
{
    QFETCH(int, n);
    Random::seed(11);
    HugePages::Vector<int> rows = Random::shuffledRows(n);
    QCOMPARE(int(rows.size()), std::max(n, 0));
    std::sort(rows.begin(), rows.end());
    for (int i = 0; i < int(rows.size()); ++i)
        QCOMPARE(rows[size_t(i)], i + 1);
}

void TestRandom::shuffledRowsAreUniform()
{
    // Each of the six orders of three rows within 3.7 standard deviations of a sixth: the common
    // faulty shuffles (drawing from the whole range each time, or never leaving a row in place)
    // miss by far more.
    Random::seed(2024);
    std::map<HugePages::Vector<int>, int> seen;
    const int runs = 12000;
    for (int i = 0; i < runs; ++i)
        ++seen[Random::shuffledRows(3)];
    QCOMPARE(seen.size(), size_t(6));
    for (const auto& [order, times] : seen)
        QVERIFY2(std::abs(times - runs / 6) < 150, qPrintable(QString::number(times)));
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
