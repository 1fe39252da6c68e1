// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unicode Greek word lists into Sources.txt lines: the code table shared with the developer
// tools, and every kind of line a real school list holds.
#include "data/SPIonicConverter.h"
#include "collections/PrincipalPartsData.h"
#include "data/SourcesFile.h"
#include "data/TextLines.h"
#include "data/WordListExport.h"
#include "data/WordListImport.h"

#include <QFile>
#include <QTest>

// Follows the text in both directions: Unicode Greek to SPIonic with a list of faults, a word list
// to lines for Sources.txt with warnings, and items back out as TSV or CSV. The round trip joins
// all of these, so a failure there may come from the parser, the exporter or the importer.
class TestWordListImport : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheDeveloperTool();
    void faults_data();
    void faults();
    void realListLines();
    void notText();
    void roundTrip_data();
    void roundTrip();
    void exportFormats_data();
    void exportFormats();
};

// The same cases are checked against tools/spionic.py, so the two converters cannot drift.
void TestWordListImport::agreesWithTheDeveloperTool()
{
    // The source folder is compiled in, so the test finds the file whatever folder it is started
    // from.
    QFile cases(QStringLiteral(MNEMORA_SOURCE_DIR "/tests/data/spionic-cases.txt"));
    QVERIFY(cases.open(QIODevice::ReadOnly));
    int checked = 0;
    for (const QString& line : QString::fromUtf8(cases.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // Checked before the second field is used: a line without its TAB must fail here and not
        // be read past the end of the list.
        QCOMPARE(fields.size(), 2);
        QList<SPIonicConverter::Fault> faults;
        QCOMPARE(SPIonicConverter::fromUnicode(fields[0], &faults), fields[1]);
        QVERIFY(faults.isEmpty());
        ++checked;
    }
    // Without this, a file that is empty or holds only remarks would pass with nothing compared.
    QVERIFY(checked > 10);
}

void TestWordListImport::faults_data()
{
    QTest::addColumn<QString>("greek");
    QTest::addColumn<QString>("spionic");
    QTest::addColumn<QStringList>("faults");

    // Each Latin letter gives its own fault, in the order of the text. The blank before the word
    // is kept, so the result ends in one.
    QTest::newRow("Latin word") << QStringLiteral("τῷ genitivo") << QStringLiteral("tw~| ")
                                << QStringList{ "Latin letter 'g'", "Latin letter 'e'", "Latin letter 'n'", "Latin letter 'i'",
                                       "Latin letter 't'", "Latin letter 'i'", "Latin letter 'v'", "Latin letter 'o'" };
    // The slash goes but the blanks on both sides stay, which gives two blanks in a row.
    QTest::newRow("lone slash") << QStringLiteral("ὁ / ἡ") << QStringLiteral("o9  h(")
                                << QStringList{ "'/' standing apart from a letter (SPIonic reads it as a mark)" };
    QTest::newRow("parenthesis and digit") << QStringLiteral("(ὁ) 2") << QStringLiteral("o9 ")
                                           << QStringList{ "'(' standing apart from a letter (SPIonic reads it as a mark)",
                                                  "')' standing apart from a letter (SPIonic reads it as a mark)",
                                                  "'2' standing apart from a letter (SPIonic reads it as a mark)" };
    // U+1FB1 is alpha joined with a macron. The letter is kept and only the mark U+0304 is
    // reported.
    QTest::newRow("macron has no code") << QStringLiteral("\u1fb1") << QStringLiteral("a")
                                        << QStringList{ "the mark U+0304, which has no SPIonic code" };
    QTest::newRow("digamma has no code") << QStringLiteral("\u03dd\u03b1") << QStringLiteral("a")
                                         << QStringList{ "'\u03dd' (U+03DD), which has no SPIonic code" };
    // U+1F71 and U+03AC are two code points for the same accented alpha, so both must give "a&"
    // and neither is a fault.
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
    // Compares the wording and the order of the faults as well as their number.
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
    // A TAB comes before an asterisk as the divider: in the last line the asterisk is part of the
    // English and is dropped, or the result would split in the wrong place. "man*" has no TAB, so
    // its asterisk divides. The blank left after "tw~|" is trimmed.
    QCOMPARE(result.lines, (QStringList{ "*Lektion 3", "face, eye*w}y", "man*a)nh&r", "to the (gen/dat)*tw~|", "starin English*do/ca" }));
    QCOMPARE(result.warnings.size(), 14 + 1 + 1 + 1); // 14 Latin letters and the slash
    QCOMPARE(result.warnings.first(), QStringLiteral("line 5: Latin letter 'g' left out of the Greek"));
    QVERIFY(result.warnings.contains(
        QStringLiteral("line 5: '/' standing apart from a letter (SPIonic reads it as a mark) left out of the Greek")));
    QVERIFY(result.warnings.contains(
        QStringLiteral("line 6: no TAB or '*' between the English and the Greek; the line is skipped")));
    QVERIFY(result.warnings.contains(QStringLiteral("line 7: '*' left out of the English")));
    // Warnings alone do not stop the import; a problem is set only when the whole input is
    // refused, as in the next test.
    QVERIFY(result.problem.isEmpty());
}

void TestWordListImport::notText()
{
    // The length is given because the bytes hold a NUL, at which a plain C string would end.
    const WordListImport::Result result = WordListImport::convert(QByteArray("*A\r\nx\0y\r\n", 9));
    QVERIFY(result.lines.isEmpty());
    QCOMPARE(result.problem, QStringLiteral("it is not a plain text file (it holds a NUL byte in line 2)"));
}

namespace {
// Every mark code and the subscript on every letter, small and capital, under one heading.
QByteArray everyMarkOnEveryLetter()
{
    QFile table(QStringLiteral(MNEMORA_SOURCE_DIR "/src/data/SPIonicTable.txt"));
    // An empty result does not pass silently: the round trip requires at least one item.
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QString letters, marks;
    for (const QString& line : QString::fromUtf8(table.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        // Splitting gives at least one piece even for an empty line, so f[0] exists; the size is
        // tested before the later fields are read.
        if (f[0] == QLatin1String("letter") && f.size() == 3 && f[1] != QLatin1String("j"))
            letters += f[1];
        else if (f[0] == QLatin1String("mark") && f.size() == 4)
            marks += f[1] + (f[2] == QLatin1String("-") ? QString() : f[2]);
    }
    QByteArray text = "*Marks\r\n";
    // For the letter "a" and the mark "/" this gives "a/", "a/|" and "/A": a mark follows a small
    // letter but stands before a capital. The letter "v" gets no capital form.
    for (const QChar letter : letters) {
        QString words;
        for (const QChar mark : marks) {
            words += QString(letter) + mark + u' ';
            words += QString(letter) + mark + u'|' + u' ';
            if (letter != u'v')
                words += QString(mark) + letter.toUpper() + u' ';
        }
        text += QString(letter).toUtf8() + '*' + words.trimmed().toUtf8() + "\r\n";
    }
    return text;
}

QByteArray principalParts()
{
    QByteArray text = "*Principal parts\r\n";
    for (const PrincipalParts::VerbEntry& entry : PrincipalParts::Entries) {
        QByteArray greek = entry.headword;
        for (const char* part : entry.parts) {
            // Empty parts are left out, so no two commas follow each other. A CR LF inside a part
            // becomes a comma, since a line break would cut the item in two.
            if (*part)
                greek += QByteArray(", ") + QByteArray(part).replace("\r\n", ", ");
        }
        // An asterisk in the meaning would be taken for the divider, so it is replaced by a blank.
        text += QByteArray(entry.meaning).replace('*', ' ') + '*' + greek + "\r\n";
    }
    return text;
}
} // namespace

// Out as a Unicode word list and back in: the same sources and English, and Greek that reads
// as the same Unicode text (the narrow or wide code of a mark may change).
void TestWordListImport::roundTrip_data()
{
    QTest::addColumn<QByteArray>("sources");
    QTest::newRow("sample file") << SourcesFile::sample();
    QTest::newRow("principal parts") << principalParts();
    QTest::newRow("every mark on every letter") << everyMarkOnEveryLetter();
    // One item has no source, B has no items, and A appears twice with an item under each. The
    // order and the source of the items must survive all three.
    QTest::newRow("items above the first heading") << QByteArray("lion*le&wn\r\n*A\r\nfox*a)lw&phc\r\n*B\r\n*A\r\nx*y\r\n");
}

void TestWordListImport::roundTrip()
{
    QFETCH(QByteArray, sources);
    const SourcesFile::ReadResult original = SourcesFile::parse(sources);
    QCOMPARE(original.status, SourcesFile::Status::Sound);
    QVERIFY(original.contents.items.count() > 0);
    QString error;
    // An empty source name exports all sources.
    const QByteArray exported = WordListExport::format(original.contents, WordListExport::Format::Tsv, QString(), &error);
    QVERIFY(error.isEmpty());
    const WordListImport::Result imported = WordListImport::convert(exported);
    // The exporter's own output must import without a single warning; if not, the warnings are
    // printed with the failure.
    QVERIFY2(imported.warnings.isEmpty(), qPrintable(imported.warnings.join(u'\n')));
    const SourcesFile::ReadResult back = SourcesFile::parse(TextLines::joinCrLf(imported.lines));
    QCOMPARE(back.status, SourcesFile::Status::Sound);
    // Checked before the loop, which reads both lists by the same row number.
    QCOMPARE(back.contents.items.count(), original.contents.items.count());
    for (int row = 1; row <= original.contents.items.count(); ++row) {
        const Item& was = original.contents.items.row(row);
        const Item& is = back.contents.items.row(row);
        QCOMPARE(is.source, was.source);
        QCOMPARE(is.top, was.top);
        QCOMPARE(SPIonicConverter::toUnicode(is.bottom), SPIonicConverter::toUnicode(was.bottom));
    }
    // Only headings that hold no item may be lost: an empty source has nothing to carry.
    for (const QString& heading : back.contents.headings)
        QVERIFY(original.contents.headings.contains(heading));
}

// The last two columns belong together: a row expects either exported bytes and an empty error, or
// no bytes and a reason.
void TestWordListImport::exportFormats_data()
{
    QTest::addColumn<QByteArray>("sources");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("exported");
    QTest::addColumn<QString>("error");

    const QByteArray two = "*Animals\r\nlion*le&wn\r\n*Words, \"quoted\"\r\nword, speech*lo/gov\r\n";
    const int tsv = int(WordListExport::Format::Tsv);
    const int csv = int(WordListExport::Format::Csv);
    QTest::newRow("tsv") << two << tsv << QString()
                         << QByteArray("*Animals\r\nlion\t\xce\xbb\xce\xad\xcf\x89\xce\xbd\r\n*Words, \"quoted\"\r\nword, speech\t"
                                       "\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\r\n")
                         << QString();
    // CSV has no heading lines; the source is the first column of each row. A field with a comma
    // or a quote is put in quotes and its own quotes are doubled, so Words, "quoted" becomes
    // "Words, ""quoted""".
    QTest::newRow("csv quotes what holds a comma or a quote")
        << two << csv << QString()
        << QByteArray("Animals,lion,\xce\xbb\xce\xad\xcf\x89\xce\xbd\r\n\"Words, \"\"quoted\"\"\",\"word, speech\","
                      "\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\r\n")
        << QString();
    // The heading is written even for a single source, so the result can be imported under the
    // same name.
    QTest::newRow("one source") << two << tsv << QStringLiteral("Animals")
                                << QByteArray("*Animals\r\nlion\t\xce\xbb\xce\xad\xcf\x89\xce\xbd\r\n") << QString();
    QTest::newRow("no such source") << two << csv << QStringLiteral("Plants") << QByteArray()
                                    << QStringLiteral("Sources.txt has no source named \"Plants\"");
    // In TSV the TAB divides English from Greek, so one inside the English is written as a blank.
    QTest::newRow("TAB in the English") << QByteArray("*A\r\na\tb*a\r\n") << tsv << QString()
                                        << QByteArray("*A\r\na b\t\xce\xb1\r\n") << QString();
    // The colon becomes the Greek raised dot U+00B7 and the apostrophe U+2019, while the semicolon
    // stays. In "9O" and "0A|" the breathing stands before its capital and is joined with it into
    // one character.
    QTest::newRow("punctuation and capitals")
        << QByteArray("*A\r\nq*ti/; 9O a)nh&r: a)ll' 0A|\r\n") << tsv << QString()
        << QStringLiteral("*A\r\nq\t\u03c4\u03af; \u1f49 \u1f00\u03bd\u03ae\u03c1\u00b7 \u1f00\u03bb\u03bb\u2019 \u1f88\r\n").toUtf8()
        << QString();
}

void TestWordListImport::exportFormats()
{
    QFETCH(QByteArray, sources);
    QFETCH(int, format);
    QFETCH(QString, source);
    QFETCH(QByteArray, exported);
    QFETCH(QString, error);
    const SourcesFile::ReadResult read = SourcesFile::parse(sources);
    QCOMPARE(read.status, SourcesFile::Status::Sound);
    QString found;
    // The string for the error starts empty and must still be empty after a successful export.
    QCOMPARE(WordListExport::format(read.contents, WordListExport::Format(format), source, &found), exported);
    QCOMPARE(found, error);
}

QTEST_MAIN(TestWordListImport)
#include "tst_wordlistimport.moc"
