// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unicode Greek word lists into Sources.txt lines: the code table shared with the developer
// tools, and every kind of line a real school list holds.
#include "data/SPIonicConverter.h"
#include "data/WordListImport.h"

#include <QFile>
#include <QTest>

class TestWordListImport : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheDeveloperTool();
    void faults_data();
    void faults();
    void realListLines();
    void notText();
};

// The same cases are checked against tools/spionic.py, so the two converters cannot drift.
void TestWordListImport::agreesWithTheDeveloperTool()
{
    QFile cases(QStringLiteral(MNEMORA_SOURCE_DIR "/tests/data/spionic-cases.txt"));
    QVERIFY(cases.open(QIODevice::ReadOnly));
    int checked = 0;
    for (const QString& line : QString::fromUtf8(cases.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 2);
        QList<SPIonicConverter::Fault> faults;
        QCOMPARE(SPIonicConverter::fromUnicode(fields[0], &faults), fields[1]);
        QVERIFY(faults.isEmpty());
        ++checked;
    }
    QVERIFY(checked > 10);
}

void TestWordListImport::faults_data()
{
    QTest::addColumn<QString>("greek");
    QTest::addColumn<QString>("spionic");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("Latin word") << QStringLiteral("τῷ genitivo") << QStringLiteral("tw~| ")
                                << QStringList{ "Latin letter 'g'", "Latin letter 'e'", "Latin letter 'n'", "Latin letter 'i'",
                                       "Latin letter 't'", "Latin letter 'i'", "Latin letter 'v'", "Latin letter 'o'" };
    QTest::newRow("lone slash") << QStringLiteral("ὁ / ἡ") << QStringLiteral("o9  h(")
                                << QStringList{ "'/' standing apart from a letter (SPIonic reads it as a mark)" };
    QTest::newRow("parenthesis and digit") << QStringLiteral("(ὁ) 2") << QStringLiteral("o9 ")
                                           << QStringList{ "'(' standing apart from a letter (SPIonic reads it as a mark)",
                                                  "')' standing apart from a letter (SPIonic reads it as a mark)",
                                                  "'2' standing apart from a letter (SPIonic reads it as a mark)" };
    QTest::newRow("macron has no code") << QStringLiteral("\u1fb1") << QStringLiteral("a")
                                        << QStringList{ "the mark U+0304, which has no SPIonic code" };
    QTest::newRow("digamma has no code") << QStringLiteral("\u03dd\u03b1") << QStringLiteral("a")
                                         << QStringList{ "'\u03dd' (U+03DD), which has no SPIonic code" };
    QTest::newRow("oxia and tonos forms") << QStringLiteral("\u1f71 \u03ac \u1f75") << QStringLiteral("a& a& h&")
                                          << QStringList();
    QTest::newRow("koronis and modifier apostrophe as elision")
        << QStringLiteral("\u03b4\u1fbd \u03b4\u02bc") << QStringLiteral("d' d'") << QStringList();
}

void TestWordListImport::faults()
{
    QFETCH(QString, greek);
    QFETCH(QString, spionic);
    QFETCH(QStringList, faults);
    QList<SPIonicConverter::Fault> found;
    QCOMPARE(SPIonicConverter::fromUnicode(greek, &found), spionic);
    QStringList described;
    for (const SPIonicConverter::Fault& fault : found)
        described << SPIonicConverter::describe(fault);
    QCOMPARE(described, faults);
}

// Lines as they stood in a real school list of vocabulary.
void TestWordListImport::realListLines()
{
    const QByteArray list = "*Lektion 3\r\n"
                            "face, eye\t\xe1\xbd\xa0\xcc\x83\xcf\x88\r\n" // ὠ̃ψ with a combining tilde
                            "\r\n"
                            "man*\xe1\xbc\x80\xce\xbd\xce\xae\xcf\x81\n"
                            "to the (gen/dat)\t\xcf\x84\xe1\xbf\xb7 genitivo/dativo\n"
                            "no divider here\n"
                            "star*in English\t\xce\xb4\xe1\xbd\xb9\xce\xbe\xce\xb1\n";
    const WordListImport::Result result = WordListImport::convert(list);
    QCOMPARE(result.lines, (QStringList{ "*Lektion 3", "face, eye*w}y", "man*a)nh&r", "to the (gen/dat)*tw~|", "starin English*do/ca" }));
    QCOMPARE(result.warnings.size(), 14 + 1 + 1 + 1); // 14 Latin letters and the slash
    QCOMPARE(result.warnings.first(), QStringLiteral("line 5: Latin letter 'g' left out of the Greek"));
    QVERIFY(result.warnings.contains(
        QStringLiteral("line 5: '/' standing apart from a letter (SPIonic reads it as a mark) left out of the Greek")));
    QVERIFY(result.warnings.contains(
        QStringLiteral("line 6: no TAB or '*' between the English and the Greek; the line is skipped")));
    QVERIFY(result.warnings.contains(QStringLiteral("line 7: '*' left out of the English")));
    QVERIFY(result.problem.isEmpty());
}

void TestWordListImport::notText()
{
    const WordListImport::Result result = WordListImport::convert(QByteArray("*A\r\nx\0y\r\n", 9));
    QVERIFY(result.lines.isEmpty());
    QCOMPARE(result.problem, QStringLiteral("it is not a plain text file (it holds a NUL byte in line 2)"));
}

QTEST_MAIN(TestWordListImport)
#include "tst_wordlistimport.moc"
