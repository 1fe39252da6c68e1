// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Fsrs.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

// The scheduler against the reference implementation's own results (tests/data/fsrs-reference.txt,
// made by tools/fsrs-reference.mjs): every answer of every case, stability and difficulty to the
// 8 decimals the reference rounds to, intervals exactly.
class TestFsrs : public QObject
{
    Q_OBJECT

private slots:
    void matchesReference_data();
    void matchesReference();
    void elapsedDaysCountsUtcCalendarDays_data();
    void elapsedDaysCountsUtcCalendarDays();
    void known();
};

// Turns the reference file into one test row per case, holding that case's lines in file order. A
// line has seven fields split at single spaces: case name, step, elapsed days, grade, stability,
// difficulty, interval.
void TestFsrs::matchesReference_data()
{
    QTest::addColumn<QList<QStringList>>("steps");
    QFile file(QStringLiteral(MNEMORA_SOURCE_DIR "/tests/data/fsrs-reference.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QList<QStringList> steps;
    QString name;
    int cases = 0;
    // Closes the case gathered so far. It reads name when called, so it must run before name
    // changes; at the first case steps is still empty and no row is added.
    const auto flush = [&] {
        if (!steps.isEmpty())
            QTest::newRow(qPrintable(name)) << steps;
        steps.clear();
    };
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '));
        // matchesReference indexes up to field 6 without checking, so a line of another length has
        // to stop here; a doubled space already gives an eighth, empty field.
        QCOMPARE(fields.size(), 7);
        // Lines of one case must stand together, as a name that comes back later starts a new row.
        if (fields[0] != name) {
            flush();
            name = fields[0];
            ++cases;
        }
        steps << fields;
    }
    // No new name follows the last case to close it.
    flush();
    // Guards against a file cut short, which could otherwise pass with only a few cases compared.
    QVERIFY(cases >= 10);
}

void TestFsrs::matchesReference()
{
    QFETCH(QList<QStringList>, steps);
    Fsrs::Memory memory;
    for (const QStringList& s : steps) {
        const int elapsed = s[2].toInt();
        const auto grade = s[3] == QLatin1String("1") ? Fsrs::Grade::Again : Fsrs::Grade::Good;
        const Fsrs::Outcome outcome = Fsrs::review(memory, elapsed, grade);
        const QByteArray where = "step " + s[1].toLatin1();
        // Rounding to 8 decimals moves a value by up to 0.5e-8, so 1.5e-8 leaves one unit of the
        // last decimal for differences in floating-point arithmetic.
        QVERIFY2(qAbs(outcome.memory.stability - s[4].toDouble()) < 1.5e-8,
                 where + ": stability " + QByteArray::number(outcome.memory.stability, 'f', 10) + " not " + s[4].toLatin1());
        QVERIFY2(qAbs(outcome.memory.difficulty - s[5].toDouble()) < 1.5e-8,
                 where + ": difficulty " + QByteArray::number(outcome.memory.difficulty, 'f', 10) + " not " + s[5].toLatin1());
        QVERIFY2(outcome.intervalDays == s[6].toInt(),
                 where + ": interval " + QByteArray::number(outcome.intervalDays) + " not " + s[6].toLatin1());
        // Carry the reference's own values on, so one rounding step cannot drift a whole case.
        memory = {s[4].toDouble(), s[5].toDouble()};
    }
}

void TestFsrs::elapsedDaysCountsUtcCalendarDays_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("days");
    QTest::newRow("same moment") << "2026-12-16T10:00:00Z" << "2026-12-16T10:00:00Z" << 0;
    QTest::newRow("across midnight, minutes apart") << "2026-12-16T23:59:00Z" << "2026-12-17T00:01:00Z" << 1;
    // 47 hours 58 minutes apart, yet 1: the dates count, and the hours between are not rounded to
    // days.
    QTest::newRow("almost two days, one midnight") << "2026-12-16T00:01:00Z" << "2026-12-17T23:59:00Z" << 1;
    // The start is -3600000 ms. Division that truncates towards zero would put both moments on day
    // 0 and give 0; rounding down gives days -1 and 0.
    QTest::newRow("before 1970") << "1969-12-31T23:00:00Z" << "1970-01-01T01:00:00Z" << 1;
    QTest::newRow("a year") << "2026-01-01T12:00:00Z" << "2027-01-01T12:00:00Z" << 365;
    // The count goes negative and is not held at 0.
    QTest::newRow("clock set back") << "2026-12-17T12:00:00Z" << "2026-12-16T12:00:00Z" << -1;
}

void TestFsrs::elapsedDaysCountsUtcCalendarDays()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, days);
    QCOMPARE(Fsrs::elapsedDays(QDateTime::fromString(from, Qt::ISODate).toMSecsSinceEpoch(),
                               QDateTime::fromString(to, Qt::ISODate).toMSecsSinceEpoch()),
             days);
}

void TestFsrs::known()
{
    // Right answers on time: 2.3, 13.8, 57 days of stability; known from the third.
    Fsrs::Memory m;
    QVERIFY(!Fsrs::isKnown(m));
    m = Fsrs::review(m, 0, Fsrs::Grade::Good).memory;
    QVERIFY(!Fsrs::isKnown(m));
    const Fsrs::Outcome second = Fsrs::review(m, 3, Fsrs::Grade::Good);
    QVERIFY(!Fsrs::isKnown(second.memory));
    // Answering on the day the second review set lifts stability from about 13.8 to 57 days, past
    // the three weeks.
    const Fsrs::Outcome third = Fsrs::review(second.memory, second.intervalDays, Fsrs::Grade::Good);
    QVERIFY(Fsrs::isKnown(third.memory));
    // A miss right after brings stability back below three weeks.
    QVERIFY(!Fsrs::isKnown(Fsrs::review(third.memory, third.intervalDays, Fsrs::Grade::Again).memory));
}

QTEST_GUILESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
