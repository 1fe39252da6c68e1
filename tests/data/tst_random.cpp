#include "data/Random.h"

#include <QTest>

#include <set>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void drawsWithinRange();
    void recordKeepsOrderAndMembership();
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

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
