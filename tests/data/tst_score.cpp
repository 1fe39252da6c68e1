// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Score.h"

#include <QTest>

// Checks the arithmetic behind a score: the rounded percentage of right answers, the gauge colour
// for a percentage and the increment for a percentage. The expected values are written out in the
// tables, and the cases that matter are the halves and the edges between colours. The functions
// under test are called directly with plain numbers, so the rows can stand in any order.
class TestScore : public QObject
{
    Q_OBJECT

private slots:
    void percentageAndGaugeColour_data();
    void percentageAndGaugeColour();
    void increment_data();
    void increment();
};

void TestScore::percentageAndGaugeColour_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<TColor>("colour");
    // Halves go to the even neighbour.
    QTest::newRow("1 of 8") << 1 << 8 << 12 << Colours::clRed;
    // 37.5 goes up to the even 38, whereas 12.5 in the row above goes down to 12.
    QTest::newRow("3 of 8") << 3 << 8 << 38 << Colours::clRed;
    // Extended precision: the quotient's rounding lands on 57.5 (double gives 57) and on just
    // below 29.5 (double gives 29.5 and so 30).
    QTest::newRow("23 of 40") << 23 << 40 << 58 << Colours::clBlack;
    QTest::newRow("59 of 200") << 59 << 200 << 29 << Colours::clRed;
    QTest::newRow("3 of 4") << 3 << 4 << 75 << Colours::clGreen;
    // 50 is the lowest black value; 49 below is still red.
    QTest::newRow("1 of 2") << 1 << 2 << 50 << Colours::clBlack;
    QTest::newRow("2 of 5") << 2 << 5 << 40 << Colours::clRed;
    QTest::newRow("4 of 5") << 4 << 5 << 80 << Colours::clLime;
    QTest::newRow("10 of 10") << 10 << 10 << 100 << Colours::clLime;
    QTest::newRow("2 of 3") << 2 << 3 << 67 << Colours::clGreen;
    QTest::newRow("79 of 100") << 79 << 100 << 79 << Colours::clGreen;
    QTest::newRow("3 of 5") << 3 << 5 << 60 << Colours::clGreen;
    QTest::newRow("49 of 100") << 49 << 100 << 49 << Colours::clRed;
    QTest::newRow("0 of 7") << 0 << 7 << 0 << Colours::clRed;
    // A total of 0 must give 0 instead of dividing by it.
    QTest::newRow("nothing answered") << 0 << 0 << 0 << Colours::clRed;
}

void TestScore::percentageAndGaugeColour()
{
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(int, percentage);
    QFETCH(TColor, colour);
    QCOMPARE(Score::percentage(right, total), percentage);
    // Takes the expected percentage, not the computed one, so a rounding error does not also show
    // up as a wrong colour.
    QCOMPARE(Score::gaugeColour(percentage), colour);
}

void TestScore::increment_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("increment");
    QTest::newRow("100") << 100 << 7;
    // The rows fit a division by 14: 7 / 14 = 0.5 gives 0, 21 / 14 = 1.5 gives 2 and 35 / 14 = 2.5
    // gives 2.
    QTest::newRow("7: half to even 0") << 7 << 0;
    QTest::newRow("21: half to even 2") << 21 << 2;
    QTest::newRow("35: half to even 2") << 35 << 2;
    QTest::newRow("80") << 80 << 6;
    QTest::newRow("0") << 0 << 0;
}

void TestScore::increment()
{
    QFETCH(int, percentage);
    QFETCH(int, increment);
    QCOMPARE(Score::increment(percentage), increment);
}

QTEST_APPLESS_MAIN(TestScore)
#include "tst_score.moc"
