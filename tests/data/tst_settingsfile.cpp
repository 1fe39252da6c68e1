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
const QByteArray DefaultFile = "-16777201\r\n-16777211\r\n15793151\r\n18\r\n16\r\n14\r\n14\r\nTimes New Roman\r\n"
                               "Black\r\nBlack\r\n16777215\r\n15793151\r\nQuoteAtStartupNo\r\n";

const QStringList DefaultLines = TextLines::split(DefaultFile);

// A whole file's outcome as the thirteen lines its values write.
QStringList linesOf(const SettingsFile::Values& values)
{
    return TextLines::split(SettingsFile::format(values));
}

QByteArray crlf(const QStringList& lines)
{
    return TextLines::joinCrLf(lines);
}

QStringList withLine(QStringList lines, int no, const QString& text)
{
    lines[no - 1] = text;
    return lines;
}
} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void formatsDefaultsExactly();
    void readsLines_data();
    void readsLines();
    void reportsFirstFaultyLine_data();
    void reportsFirstFaultyLine();
    void readsMissingAndUnreadableFiles();
    void writesWholeFileAndRoundTrips();
    void failedWriteLeavesOldFile();
};

void TestSettingsFile::formatsDefaultsExactly()
{
    QCOMPARE(SettingsFile::format(SettingsFile::Values()), DefaultFile);
}

void TestSettingsFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines"); // the values read, as the writer puts them out

    const QStringList custom{ "255", "clYellow", "$00FF00", "12", "20", "11", "25", "Book Antiqua", "Red", "red", "-1",
        "65280", "QuoteAtStartupYes" };
    QTest::newRow("defaults") << DefaultFile << DefaultLines;
    QTest::newRow("colour texts are kept as written") << crlf(custom) << custom;
    QTest::newRow("LF line ends, no final break")
        << DefaultFile.left(DefaultFile.size() - 2).replace("\r\n", "\n") << DefaultLines;
    QTest::newRow("lines after 13 are ignored") << crlf(custom + QStringList{ "99", "extra" }) << custom;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + DefaultFile << DefaultLines;
    // Saved as "Unicode" by an editor: UTF-16 with its mark, or without one.
    const QString customText = QString::fromUtf8(crlf(custom));
    QByteArray utf16le("\xFF\xFE", 2);
    utf16le.append(reinterpret_cast<const char*>(customText.utf16()), customText.size() * 2);
    QTest::newRow("UTF-16 with mark") << utf16le << custom;
    QTest::newRow("UTF-16 without mark") << utf16le.mid(2) << custom;
    QTest::newRow("CR-only line ends") << crlf(custom).replace("\r\n", "\r") << custom;
    QTest::newRow("sizes modulo 256") << crlf(withLine(withLine(withLine(DefaultLines, 4, "300"), 5, "-1"), 6, "256"))
                                      << withLine(withLine(withLine(DefaultLines, 4, "44"), 5, "255"), 6, "0");
    QTest::newRow("numbers: leading blanks skipped, rest of line ignored")
        << crlf(withLine(withLine(withLine(DefaultLines, 4, "   12 pt, large"), 7, "\t$10"), 11, " 255 white?"))
        << withLine(withLine(withLine(DefaultLines, 4, "12"), 7, "16"), 11, "255");
    QTest::newRow("texts taken whole") << crlf(withLine(withLine(DefaultLines, 8, " Times  New Roman "), 13,
        "QuoteAtStartupYes  ")) << withLine(withLine(DefaultLines, 8, " Times  New Roman "), 13, "QuoteAtStartupYes  ");
    QTest::newRow("past the end: empty texts and zeros")
        << crlf(DefaultLines.mid(0, 3))
        << (DefaultLines.mid(0, 3) + QStringList{ "0", "0", "0", "0", "", "", "", "0", "0", "" });
    QTest::newRow("empty text lines read empty")
        << crlf(withLine(withLine(DefaultLines, 8, ""), 13, "")) << withLine(withLine(DefaultLines, 8, ""), 13, "");
}

void TestSettingsFile::readsLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);

    const SettingsFile::ReadResult result = SettingsFile::parse(file);
    QCOMPARE(result.status, Status::Read);
    QCOMPARE(result.linesRead, 13);
    QCOMPARE(linesOf(result.values), lines);
}

void TestSettingsFile::reportsFirstFaultyLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");

    const QStringList edited = withLine(withLine(DefaultLines, 1, "255"), 4, "12");
    QTest::newRow("empty file") << QByteArray() << 1 << "'' is not a valid integer value";
    QTest::newRow("colour line past the end") << crlf(edited.mid(0, 2)) << 3 << "'' is not a valid integer value";
    QTest::newRow("unknown colour") << crlf(withLine(edited, 2, "clNope")) << 2
                                    << "'clNope' is not a valid integer value";
    QTest::newRow("colour with a space") << crlf(withLine(edited, 3, " 255")) << 3
                                         << "' 255' is not a valid integer value";
    QTest::newRow("letters in a size") << crlf(withLine(edited, 5, "abc")) << 5 << "Invalid numeric input: 'abc'";
    QTest::newRow("empty size line") << crlf(withLine(edited, 6, "")) << 6 << "Invalid numeric input: ''";
    QTest::newRow("size glued to letters") << crlf(withLine(edited, 7, "14pt")) << 7 << "Invalid numeric input: '14pt'";
    QTest::newRow("colour number too large")
        << crlf(withLine(edited, 12, "99999999999")) << 12 << "Invalid numeric input: '99999999999'";
}

void TestSettingsFile::reportsFirstFaultyLine()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, error);

    const SettingsFile::ReadResult result = SettingsFile::parse(file);
    QCOMPARE(result.status, Status::Faulty);
    QCOMPARE(result.faultyLine, line);
    QCOMPARE(result.errorText, error);
    QCOMPARE(result.linesRead, line - 1);
    // Lines before the faulty one keep what was read; it and all after it have their defaults.
    const QStringList fileLines = TextLines::split(file);
    const QStringList got = linesOf(result.values);
    for (int no = 1; no <= 13; ++no)
        QCOMPARE(got[no - 1], no < line ? fileLines[no - 1] : DefaultLines[no - 1]);
}

void TestSettingsFile::readsMissingAndUnreadableFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");

    const SettingsFile::ReadResult missing = SettingsFile::read(path);
    QCOMPARE(missing.status, Status::Missing);
    QCOMPARE(missing.linesRead, 0);
    QCOMPARE(linesOf(missing.values), DefaultLines);

    QVERIFY(QDir(dir.path()).mkdir("Settings.ini"));
    const SettingsFile::ReadResult folder = SettingsFile::read(path);
    QCOMPARE(folder.status, Status::Unreadable);
    QVERIFY(!folder.errorText.isEmpty());
    QCOMPARE(folder.linesRead, 0);
    QCOMPARE(linesOf(folder.values), DefaultLines);

    // A binary file is no settings file: its defaults are used and the reason is given.
    const SettingsFile::ReadResult binary = SettingsFile::parse(QByteArray("-16777201\r\n\0\0\x01", 14));
    QCOMPARE(binary.status, Status::Unreadable);
    QCOMPARE(binary.errorText, QStringLiteral("it is not a plain text file (it holds a NUL byte in line 2)"));
    QCOMPARE(binary.linesRead, 0);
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
    QCOMPARE(SettingsFile::write(path, values), QString());

    const QByteArray expected = "255\r\n-16777211\r\n15793151\r\n36\r\n16\r\n14\r\n14\r\nGentium Book Plus\r\n"
                                "Black\r\nnavy\r\n-16777192\r\n15793151\r\nQuoteAtStartupYes\r\n";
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
    QVERIFY(QFileInfo(dir.filePath("Settings.ini/inner")).isDir());
    QVERIFY(QDir(path).removeRecursively());

    // A folder the program may not write in, with the old file in it.
    if (geteuid() == 0)
        QSKIP("Permissions do not stop the superuser; the case of a folder in the file's place ran above.");
    Program::writeFile(path, "old\r\n");
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString error = SettingsFile::write(path, SettingsFile::Values());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!error.isEmpty());
    QCOMPARE(Program::readFile(path), QByteArray("old\r\n"));
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
