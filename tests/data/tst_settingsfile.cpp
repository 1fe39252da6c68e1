// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SettingsFile.h"
#include "data/TextLines.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using SettingsFile::Status;
using TestSupport::Program;

namespace {
// Thirteen lines, each ended by CR LF, the last one included. The tests compare against these
// bytes directly or through DefaultLines, so a changed default value has to be changed here as
// well.
const QByteArray DefaultFile = "-16777201\r\n-16777211\r\n15793151\r\n18\r\n16\r\n14\r\n14\r\nTimes New Roman\r\n"
                               "Black\r\nBlack\r\n16777215\r\n15793151\r\nQuoteAtStartupNo\r\n";

// Must stay below DefaultFile: globals of one file are initialised in the order they are defined,
// and the split needs the bytes to exist. The tests count on thirteen entries, with no empty one
// for the final line break.
const QStringList DefaultLines = TextLines::split(DefaultFile);

// A whole file's outcome as the thirteen lines its values write.
QStringList linesOf(const SettingsFile::Values& values)
{
    // Going through the writer lets one comparison cover all the values. The two typed-answer
    // lines show up only when one of them differs from its default, so the list has thirteen
    // entries or fifteen.
    return TextLines::split(SettingsFile::format(values));
}

// The last line gets its CR LF too; rows that want a file without a final break cut two bytes off
// afterwards.
QByteArray crlf(const QStringList& lines)
{
    return TextLines::joinCrLf(lines);
}

// The list comes by value, so the shared constants stay as they are. Line numbers count from 1, as
// in the faults the parser reports, and the line must already exist in the list.
QStringList withLine(QStringList lines, int no, const QString& text)
{
    lines[no - 1] = text;
    return lines;
}
} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a partner named "_data"
// once for each row of that table. Parsing is tested on byte arrays; only the last three slots
// touch the disk, each in its own temporary folder.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void formatsDefaultsExactly();
    void readsLines_data();
    void readsLines();
    void reportsEachFaultyLine_data();
    void reportsEachFaultyLine();
    void readsMissingAndUnreadableFiles();
    void writesWholeFileAndRoundTrips();
    void failedWriteLeavesOldFile();
};

void TestSettingsFile::formatsDefaultsExactly()
{
    QCOMPARE(SettingsFile::format(SettingsFile::Values()), DefaultFile);
}

namespace {
// Lines that differ from their defaults in every line, and read back as written.
const QStringList Custom{ "255", "clYellow", "$00FF00", "12", "20", "11", "25", "Book Antiqua", "Red", "red", "-1",
    "65280", "QuoteAtStartupYes" };
} // namespace

void TestSettingsFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines"); // the values read, as the writer puts them out
    QTest::addColumn<int>("inFile"); // lines the file holds, up to 15

    QTest::newRow("defaults") << DefaultFile << DefaultLines << 13;
    QTest::newRow("colour texts are kept as written") << crlf(Custom) << Custom << 13;
    // The final CR LF is cut off before the replacement, while it is still two bytes long;
    // afterwards the same cut would take the last letter as well.
    QTest::newRow("LF line ends, no final break")
        << DefaultFile.left(DefaultFile.size() - 2).replace("\r\n", "\n") << DefaultLines << 13;
    QTest::newRow("lines 14 and 15 that name no choice, and lines after 15, are ignored")
        << crlf(Custom + QStringList{ "99", "extra", "TypeAnswersYes" }) << Custom << 15;
    // The typed-answer choices: written as two lines when either differs from its default.
    const QStringList typedOn{ "TypeAnswersYes", "AccentsCountYes" };
    const QStringList accentsOff{ "TypeAnswersNo", "AccentsCountNo" };
    QTest::newRow("typed answers on") << crlf(Custom + typedOn) << Custom + typedOn << 15;
    QTest::newRow("accents do not count") << crlf(DefaultLines + accentsOff) << DefaultLines + accentsOff << 15;
    // The file has fifteen lines but the values write only thirteen: what the file held and what
    // the writer puts out are separate facts, and this row keeps them apart.
    QTest::newRow("both choices at their defaults") << crlf(DefaultLines + QStringList{ "TypeAnswersNo", "AccentsCountYes" })
                                                    << DefaultLines << 15;
    QTest::newRow("line 14 alone") << crlf(DefaultLines + QStringList{ "TypeAnswersYes" }) << DefaultLines + typedOn
                                   << 14;
    // A different case or a trailing blank makes the text name no choice. The default then stands
    // and no fault is reported, unlike a bad colour or size.
    QTest::newRow("choices compared exactly")
        << crlf(DefaultLines + QStringList{ "typeanswersyes", "AccentsCountNo " }) << DefaultLines << 15;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + DefaultFile << DefaultLines << 13;
    // Saved as "Unicode" by an editor: UTF-16 with its mark, or without one; old Mac line ends.
    const QString customText = QString::fromUtf8(crlf(Custom));
    // The length is given for the mark, and the text follows as two bytes for each code unit.
    // utf16() returns units in the machine's own byte order, so the bytes agree with the mark FF
    // FE on a little-endian machine.
    QByteArray utf16le("\xFF\xFE", 2);
    utf16le.append(reinterpret_cast<const char*>(customText.utf16()), customText.size() * 2);
    QTest::newRow("UTF-16 with mark") << utf16le << Custom << 13;
    QTest::newRow("UTF-16 without mark") << utf16le.mid(2) << Custom << 13;
    QTest::newRow("CR-only line ends") << crlf(Custom).replace("\r\n", "\r") << Custom << 13;
    // Sizes wrap into one byte and are not faults: 300 - 256 = 44, -1 becomes 255, and 256 becomes
    // 0.
    QTest::newRow("sizes modulo 256") << crlf(withLine(withLine(withLine(DefaultLines, 4, "300"), 5, "-1"), 6, "256"))
                                      << withLine(withLine(withLine(DefaultLines, 4, "44"), 5, "255"), 6, "0") << 13;
    // A blank must follow the number before other text is ignored: "12 pt, large" gives 12, while
    // "14pt" is a fault in the table further down. "$" starts a hexadecimal number, so "$10" gives
    // 16.
    QTest::newRow("numbers: leading blanks skipped, rest of line ignored")
        << crlf(withLine(withLine(withLine(DefaultLines, 4, "   12 pt, large"), 7, "\t$10"), 11, " 255 white?"))
        << withLine(withLine(withLine(DefaultLines, 4, "12"), 7, "16"), 11, "255") << 13;
    QTest::newRow("texts taken whole") << crlf(withLine(withLine(DefaultLines, 8, " Times  New Roman "), 13,
        "QuoteAtStartupYes  ")) << withLine(withLine(DefaultLines, 8, " Times  New Roman "), 13, "QuoteAtStartupYes  ")
                                       << 13;
    // An empty line is not a lacking line: it counts as held by the file and reads as empty text,
    // where a lacking line would get "Times New Roman".
    QTest::newRow("empty text lines read empty") << crlf(withLine(withLine(DefaultLines, 8, ""), 13, ""))
                                                 << withLine(withLine(DefaultLines, 8, ""), 13, "") << 13;
    // A shorter file, as an older or hand-trimmed one may be: the lines it lacks have their defaults.
    QTest::newRow("three lines") << crlf(Custom.mid(0, 3)) << Custom.mid(0, 3) + DefaultLines.mid(3) << 3;
    QTest::newRow("ten lines") << crlf(Custom.mid(0, 10)) << Custom.mid(0, 10) + DefaultLines.mid(10) << 10;
    QTest::newRow("twelve lines, no final break")
        << crlf(Custom.mid(0, 12)).chopped(2) << Custom.mid(0, 12) + DefaultLines.mid(12) << 12;
    // An empty file is read without fault, with all values at their defaults. The status Missing
    // is kept for a path where nothing exists.
    QTest::newRow("empty file") << QByteArray() << DefaultLines << 0;
}

void TestSettingsFile::readsLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QFETCH(int, inFile);

    const SettingsFile::ReadResult result = SettingsFile::parse(file);
    QCOMPARE(result.status, Status::Read);
    QVERIFY(result.faults.isEmpty());
    QCOMPARE(linesOf(result.values), lines);
    // The flag tells where a value came from, not whether it differs from the default. With three
    // lines in the file it must be true for 1 to 3 and false for 4 to 15.
    for (int no = 1; no <= SettingsFile::MaxLineCount; ++no)
        QCOMPARE(result.holdsFileValue(no), no <= inFile);
}

void TestSettingsFile::reportsEachFaultyLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("faulty");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("unknown colour") << crlf(withLine(Custom, 2, "clNope")) << QList<int>{ 2 }
                                    << QStringList{ "'clNope' is not a valid integer value" };
    QTest::newRow("empty colour line") << crlf(withLine(Custom, 1, "")) << QList<int>{ 1 }
                                       << QStringList{ "'' is not a valid integer value" };
    QTest::newRow("colour with a space") << crlf(withLine(Custom, 3, " 255")) << QList<int>{ 3 }
                                         << QStringList{ "' 255' is not a valid integer value" };
    QTest::newRow("letters in a size") << crlf(withLine(Custom, 5, "abc")) << QList<int>{ 5 }
                                       << QStringList{ "Invalid numeric input: 'abc'" };
    QTest::newRow("empty size line") << crlf(withLine(Custom, 6, "")) << QList<int>{ 6 }
                                     << QStringList{ "Invalid numeric input: ''" };
    QTest::newRow("size glued to letters")
        << crlf(withLine(Custom, 7, "14pt")) << QList<int>{ 7 } << QStringList{ "Invalid numeric input: '14pt'" };
    // 99999999999 does not fit in 32 bits. It is reported and not wrapped, unlike a size of 300.
    QTest::newRow("colour number too large") << crlf(withLine(Custom, 12, "99999999999")) << QList<int>{ 12 }
                                             << QStringList{ "Invalid numeric input: '99999999999'" };
    QTest::newRow("three faulty lines, the good ones around them kept")
        << crlf(withLine(withLine(withLine(Custom, 2, "bad"), 4, "x"), 11, "white")) << QList<int>{ 2, 4, 11 }
        << QStringList{ "'bad' is not a valid integer value", "Invalid numeric input: 'x'",
               "Invalid numeric input: 'white'" };
    QTest::newRow("faulty line in a short file") << crlf(withLine(Custom.mid(0, 6), 4, "big")) << QList<int>{ 4 }
                                                 << QStringList{ "Invalid numeric input: 'big'" };
}

void TestSettingsFile::reportsEachFaultyLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, faulty);
    QFETCH(QStringList, errors);

    const SettingsFile::ReadResult result = SettingsFile::parse(file);
    QCOMPARE(result.status, Status::Faulty);
    // Checked before the loop indexes the faults: a failed QCOMPARE leaves the function, so a list
    // that is too short is not read past its end.
    QCOMPARE(result.faults.size(), faulty.size());
    for (int i = 0; i < faulty.size(); ++i) {
        QCOMPARE(result.faults[i].line, faulty[i]);
        QCOMPARE(result.faults[i].errorText, errors[i]);
    }
    // A faulty line alone has its default, as has every line the file lacks; the rest is read.
    const QStringList fileLines = TextLines::split(TextLines::fromFile(file).bytes);
    const QStringList got = linesOf(result.values);
    // Thirteen is enough, since no row of this table holds the typed-answer lines.
    for (int no = 1; no <= 13; ++no) {
        const bool fromFile = no <= fileLines.size() && !faulty.contains(no);
        QCOMPARE(result.holdsFileValue(no), fromFile);
        QCOMPARE(got[no - 1], fromFile ? fileLines[no - 1] : DefaultLines[no - 1]);
    }
}

void TestSettingsFile::readsMissingAndUnreadableFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");

    const SettingsFile::ReadResult missing = SettingsFile::read(path);
    QCOMPARE(missing.status, Status::Missing);
    QVERIFY(!missing.holdsFileValue(1));
    QCOMPARE(linesOf(missing.values), DefaultLines);

    // A folder of the same name exists but cannot be read as a file, whatever rights the user has.
    // It must give Unreadable with a reason, not Missing.
    QVERIFY(QDir(dir.path()).mkdir("Settings.ini"));
    const SettingsFile::ReadResult folder = SettingsFile::read(path);
    QCOMPARE(folder.status, Status::Unreadable);
    QVERIFY(!folder.errorText.isEmpty());
    QVERIFY(!folder.holdsFileValue(1));
    QCOMPARE(linesOf(folder.values), DefaultLines);

    // A binary file is no settings file: its defaults are used and the reason is given.
    const SettingsFile::ReadResult binary = SettingsFile::parse(QByteArray("-16777201\r\n\0\0\x01", 14));
    QCOMPARE(binary.status, Status::Unreadable);
    QCOMPARE(binary.errorText, QStringLiteral("it is not a plain text file (it holds a NUL byte in line 2)"));
    QVERIFY(!binary.holdsFileValue(1));
    QCOMPARE(linesOf(binary.values), DefaultLines);
}

void TestSettingsFile::writesWholeFileAndRoundTrips()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    // An older, longer file is replaced whole.
    Program::writeFile(path, DefaultFile + "extra line\r\nand another\r\n");

    SettingsFile::Values values;
    values.formColour = QString::number(Colours::clRed);
    values.fontSizeEng = 36;
    values.fontType = QStringLiteral("Gentium Book Plus");
    values.fontColGreek = QStringLiteral("navy"); // not a table name: kept as it is
    values.form8Colour = Colours::clInfoBk;
    values.quoteDisplay = QStringLiteral("QuoteAtStartupYes");
    // An empty string means success; otherwise the result is the reason for the failure.
    QCOMPARE(SettingsFile::write(path, values), QString());

    const QByteArray expected = "255\r\n-16777211\r\n15793151\r\n36\r\n16\r\n14\r\n14\r\nGentium Book Plus\r\n"
                                "Black\r\nnavy\r\n-16777192\r\n15793151\r\nQuoteAtStartupYes\r\n";
    // The two extra lines of the old file must be gone: a write that only overwrote the beginning
    // would leave them behind.
    QCOMPARE(Program::readFile(path), expected);
    const SettingsFile::ReadResult back = SettingsFile::read(path);
    QCOMPARE(back.status, Status::Read);
    QCOMPARE(SettingsFile::format(back.values), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ "Settings.ini" }); // no temporary left
}

void TestSettingsFile::failedWriteLeavesOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");

    // A folder in the file's place: works whoever runs the test.
    QVERIFY(QDir(dir.path()).mkpath("Settings.ini/inner"));
    QVERIFY(!SettingsFile::write(path, SettingsFile::Values()).isEmpty());
    QVERIFY(QFileInfo(path).isDir());
    // The inner folder keeps the outer one from being empty, so a writer that first removed an
    // empty folder to make room could not pass unnoticed.
    QVERIFY(QFileInfo(dir.filePath("Settings.ini/inner")).isDir());
    // Clears the name, so that the second half can put an ordinary file there.
    QVERIFY(QDir(path).removeRecursively());

    // A folder the program may not write in, with the old file in it.
    if (geteuid() == 0)
        QSKIP("Permissions do not stop the superuser; the case of a folder in the file's place ran above.");
    Program::writeFile(path, "old\r\n");
    // Only the folder loses its write permission; the old file keeps its own. The write must
    // therefore fail because it cannot make or replace an entry in the folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString error = SettingsFile::write(path, SettingsFile::Values());
    // Restored before any check, because a failed QVERIFY returns at once and QTemporaryDir could
    // then not delete its contents.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!error.isEmpty());
    QCOMPARE(Program::readFile(path), QByteArray("old\r\n"));
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
