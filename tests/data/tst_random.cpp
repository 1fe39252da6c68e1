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

void TestRandom::shuffledRowsArePermutations_data()
{
    QTest::addColumn<int>("n");
    for (int n : { -1, 0, 1, 2, 7, 1000 })
        QTest::addRow("%d", n) << n;
}

void TestRandom::shuffledRowsArePermutations()
{
    QFETCH(int, n);
    Random::seed(11);
    std::vector<int> rows = Random::shuffledRows(n);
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
    std::map<std::vector<int>, int> seen;
    const int runs = 12000;
    for (int i = 0; i < runs; ++i)
        ++seen[Random::shuffledRows(3)];
    QCOMPARE(seen.size(), size_t(6));
    for (const auto& [order, times] : seen)
        QVERIFY2(std::abs(times - runs / 6) < 150, qPrintable(QString::number(times)));
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
