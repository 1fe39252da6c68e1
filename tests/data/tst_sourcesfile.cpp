/*
 * Checks how a vocabulary file is parsed into headings and items, and how the sample file is
 * written. Most tests hand bytes straight to the parser and are driven by tables: sound files are
 * compared item by item, while refused ones must give a status, a line number or a reason, and no
 * items. A line that starts with an asterisk is a heading and gives its name to the items below
 * it; another line is split at its first asterisk into English and Greek. The last two tests work
 * on disk in a temporary folder and go from a missing file through a folder of that name to a real
 * file, so their steps depend on their order.
 */
#include "data/SourcesFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using SourcesFile::Status;

// Each "_data" slot fills the table for the slot of the same name, which Qt Test then runs once
// for each row.
class TestSourcesFile : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data();
    void parsesLines();
    void reportsFirstLineWithoutAsterisk_data();
    void reportsFirstLineWithoutAsterisk();
    void refusesWhatIsNotAnItemList_data();
    void refusesWhatIsNotAnItemList();
    void readsAMillionItems();
    void decodesUtf8AndLatin1();
    void readsMissingFolderAndFile();
    void writesSampleExactlyAndNeverOverwrites();
};

// Items are written "source|top|bottom" so one row of the table shows a whole file's outcome.
void TestSourcesFile::parsesLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("items");

    // No bytes means no lines, so there is no line that could lack an asterisk, and the file is
    // sound.
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
    QTest::newRow("one final line break is no problem")
        << QByteArray("*A\r\ncat*ga&lh\r\n") << QStringList{ "A" } << QStringList{ "A|cat|ga&lh" };
    QTest::newRow("LF and no final break read like CR LF")
        << QByteArray("*A\ncat*ga&lh\ndog*ku&wn") << QStringList{ "A" } << QStringList{ "A|cat|ga&lh", "A|dog|ku&wn" };
    // Only an asterisk in the very first column makes a heading. Here the blank before it becomes
    // the English and "Colours" the Greek, with no source.
    QTest::newRow("space before asterisk is an item, not a heading")
        << QByteArray(" *Colours\r\n") << QStringList() << QStringList{ "| |Colours" };
    QTest::newRow("second asterisk belongs to the Greek")
        << QByteArray("*S\r\na*b*c\r\n") << QStringList{ "S" } << QStringList{ "S|a|b*c" };
    // "lonely*" is an item with empty Greek, but the reverse cannot be written: "*x" starts with
    // an asterisk and is a heading. A lone "*" is a heading with an empty name.
    QTest::newRow("empty Greek and empty English")
        << QByteArray("*S\r\nlonely*\r\n*\r\n*x\r\n") << QStringList{ "S", "", "x" } << QStringList{ "S|lonely|" };
    // The item's source is empty, just as it would be above the first heading; only the list of
    // headings, with its one empty entry, tells the two cases apart.
    QTest::newRow("heading of only an asterisk names the empty source")
        << QByteArray("*\r\nfox*a)lw&phc\r\n") << QStringList{ "" } << QStringList{ "|fox|a)lw&phc" };
    // Nothing is trimmed, so "Animals " and "Animals" are two headings. The second has no items
    // and is still listed.
    QTest::newRow("trailing spaces stay; items above the first heading have no source")
        << QByteArray("top*a\r\n*Animals \r\nlion *le&wn \r\n*Animals\r\n") << QStringList{ "Animals ", "Animals" }
        << QStringList{ "|top|a", "Animals |lion |le&wn " };
    QTest::newRow("further asterisks belong to a heading's name")
        << QByteArray("**Star*\r\n") << QStringList{ "*Star*" } << QStringList();
    QTest::newRow("long line splits at its first asterisk")
        << (QByteArray(9, 'e') + '*' + QByteArray(250, 'g')) << QStringList()
        << QStringList{ "|" + QString(9, 'e') + "|" + QString(250, 'g') };
    // Some editors start the file with a UTF-8 byte order mark; it is no part of the first line.
    QTest::newRow("byte order mark before a heading")
        << QByteArray("\xEF\xBB\xBF*Colours\r\nWhite*leuko&v\r\n") << QStringList{ "Colours" }
        << QStringList{ "Colours|White|leuko&v" };
    QTest::newRow("byte order mark before an item")
        << QByteArray("\xEF\xBB\xBFWhite*leuko&v\r\n") << QStringList() << QStringList{ "|White|leuko&v" };
    // Once the mark is dropped nothing is left, so this must read like the empty file and not like
    // a file with one empty line.
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList() << QStringList();
    // The line has 701 characters, and both halves must come back at full length.
    QTest::newRow("line over 255 characters keeps everything")
        << (QByteArray(300, 'e') + '*' + QByteArray(400, 'g')) << QStringList()
        << QStringList{ "|" + QString(300, 'e') + "|" + QString(400, 'g') };

    // Line ends and encodings as other editors save them.
    QTest::newRow("lone CR ends a line (old Mac files)")
        << QByteArray("*A\rcat*ga&lh\rdog*ku&wn") << QStringList{ "A" } << QStringList{ "A|cat|ga&lh", "A|dog|ku&wn" };
    QTest::newRow("CR CR LF is one line end")
        << QByteArray("*A\r\r\ncat*ga&lh\r\r\n") << QStringList{ "A" } << QStringList{ "A|cat|ga&lh" };
    QTest::newRow("CR and LF ends mixed")
        << QByteArray("*A\rcat*a\r\ndog*b\nfox*c") << QStringList{ "A" } << QStringList{ "A|cat|a", "A|dog|b", "A|fox|c" };
    QTest::newRow("UTF-8 mark before the first heading is dropped")
        << QByteArray("\xEF\xBB\xBF*A\r\ncat*ga&lh\r\n") << QStringList{ "A" } << QStringList{ "A|cat|ga&lh" };
    // The literal is split after the mark because "c" and "a" are hexadecimal digits and would be
    // taken into the \xBF escape. Inside the file the mark stays in the English as U+FEFF.
    QTest::newRow("a mark further on is text")
        << QByteArray("*A\r\n\xEF\xBB\xBF" "cat*b\r\n") << QStringList{ "A" } << QStringList{ QString("A|") + QChar(0xFEFF) + "cat|b" };
    const QString unicode = QStringLiteral("*A\r\ncaf\u00e9*ga&lh\r\n");
    // Builds the same text in either byte order, with or without its mark. For é, U+00E9, little
    // endian gives E9 00 and big endian 00 E9.
    auto utf16 = [&](bool littleEndian, bool mark) {
        QByteArray bytes = mark ? QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
        for (const QChar c : unicode) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            bytes.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
        }
        return bytes;
    };
    const QStringList cafe{ QStringLiteral("A|caf\u00e9|ga&lh") };
    QTest::newRow("UTF-16 LE with mark") << utf16(true, true) << QStringList{ "A" } << cafe;
    QTest::newRow("UTF-16 BE with mark") << utf16(false, true) << QStringList{ "A" } << cafe;
    // With no mark the byte order has to be found from the bytes themselves. The zero half of each
    // ASCII character must not be taken for a NUL in the text.
    QTest::newRow("UTF-16 LE without mark") << utf16(true, false) << QStringList{ "A" } << cafe;
    QTest::newRow("UTF-16 BE without mark") << utf16(false, false) << QStringList{ "A" } << cafe;
    // 4,999 + 1 + 5,000 = 10,000 characters, the asterisk included. One more is refused in the
    // table of unreadable files below.
    QTest::newRow("longest allowed line")
        << (QByteArray(4999, 'e') + '*' + QByteArray(5000, 'g')) << QStringList()
        << QStringList{ "|" + QString(4999, 'e') + "|" + QString(5000, 'g') };
    // The limit counts characters, not bytes: 9,999 two-byte letters are allowed.
    QTest::newRow("long line of two-byte letters")
        << ("e*" + QString(9998, QChar(0xE9)).toUtf8()) << QStringList() << QStringList{ "|e|" + QString(9998, QChar(0xE9)) };
}

void TestSourcesFile::parsesLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, items);

    const SourcesFile::ReadResult result = SourcesFile::parse(file);
    QCOMPARE(result.status, Status::Sound);
    QCOMPARE(result.contents.headings, headings);
    QStringList got;
    // Rows count from 1, so the loop runs up to and including the count.
    for (int row = 1; row <= result.contents.items.count(); ++row) {
        const Item& item = result.contents.items.row(row);
        got << item.source + '|' + item.top + '|' + item.bottom;
    }
    // Comparing whole lists also catches items that are missing, added or out of order.
    QCOMPARE(got, items);
}

// The parser stops at the first bad line and reports its number, counted from 1. The flag tells an
// empty line from one that has text but no asterisk.
void TestSourcesFile::reportsFirstLineWithoutAsterisk_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("empty");

    QTest::newRow("empty line at the end") << QByteArray("*A\r\ncat*ga&lh\r\n\r\n") << 3 << true;
    // One break is one empty line, so this is a fault, while a file of no bytes is sound.
    QTest::newRow("only a line break") << QByteArray("\r\n") << 1 << true;
    QTest::newRow("empty line before one without asterisk") << QByteArray("*A\n\nno star\n") << 2 << true;
    QTest::newRow("first of two faulty lines") << QByteArray("*A\nno star\n\n") << 2 << false;
    // Blanks count as text: the line is faulty, but the flag must be false.
    QTest::newRow("a line of spaces is not empty") << QByteArray("*A\n  \n") << 2 << false;
    QTest::newRow("last line without break") << QByteArray("*A\r\nx*y\r\nplain") << 3 << false;
    QTest::newRow("byte order mark on an empty first line") << QByteArray("\xEF\xBB\xBF\r\n*A\r\n") << 1 << true;
}

void TestSourcesFile::reportsFirstLineWithoutAsterisk()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(bool, empty);
    const SourcesFile::ReadResult result = SourcesFile::parse(file);
    QCOMPARE(result.status, Status::MissingAsterisk);
    QCOMPARE(result.faultyLine, line);
    QCOMPARE(result.faultyLineEmpty, empty);
    // In the first row two good lines stand before the fault. Their item must not be handed out,
    // so a caller gets the whole list or none of it.
    QCOMPARE(result.contents.items.count(), 0);
}

// The status travels as an int and is compared as an int, so Qt's meta-type system need not know
// the enum.
void TestSourcesFile::refusesWhatIsNotAnItemList_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");

    // For an unreadable file the line number is part of the text, and the separate line field
    // stays 0; a line that is too long does the reverse.
    const QString nul = QStringLiteral("it is not a plain text file (it holds a NUL byte in line %1)");
    QTest::newRow("NUL in the first line") << QByteArray("*A\0\r\nx*y\r\n", 9) << int(Status::Unreadable) << 0 << nul.arg(1);
    QTest::newRow("NUL in the third line") << QByteArray("*A\r\nx*y\r\nz\0*w", 13) << int(Status::Unreadable) << 0 << nul.arg(3);
    QTest::newRow("NUL after CR-only lines") << QByteArray("*A\rx*y\r\0", 9) << int(Status::Unreadable) << 0 << nul.arg(3);
    QTest::newRow("a picture, not text")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(Status::Unreadable) << 0 << nul.arg(3);
    // The zero halves of "*", "A", CR and LF are ordinary UTF-16. Only the last pair is the
    // character U+0000, and it stands after the first line break.
    QTest::newRow("UTF-16 holding U+0000")
        << QByteArray("\xFF\xFE*\0A\0\r\0\n\0\0\0", 12) << int(Status::Unreadable) << 0 << nul.arg(2);
    // Seven bytes: the mark, two whole characters and half of a third. An odd byte at the end
    // makes the text invalid.
    QTest::newRow("UTF-16 cut in a character")
        << QByteArray("\xFF\xFE*\0A\0\r", 7) << int(Status::Unreadable) << 0 << QStringLiteral("it is neither UTF-8 nor valid UTF-16 text");
    // 5,000 + 1 + 5,000 = 10,001 characters, one above the limit.
    QTest::newRow("line one character too long")
        << ("*A\r\n" + QByteArray(5000, 'e') + '*' + QByteArray(5000, 'g')) << int(Status::LineTooLong) << 2 << QString();
    // This line has no asterisk either, but its length is what gets reported, so the length check
    // comes first.
    QTest::newRow("10 MB line") << ("*A\r\nx*y\r\n" + QByteArray(10 << 20, 'g')) << int(Status::LineTooLong) << 3 << QString();
    // The asterisk of a heading counts towards the limit: 1 + 10,000 is one too many.
    QTest::newRow("long heading") << ("*" + QByteArray(10000, 'h')) << int(Status::LineTooLong) << 1 << QString();
}

void TestSourcesFile::refusesWhatIsNotAnItemList()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(int, line);
    QFETCH(QString, error);
    const SourcesFile::ReadResult result = SourcesFile::parse(file);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.faultyLine, line);
    QCOMPARE(result.errorText, error);
    QCOMPARE(result.contents.items.count(), 0);
    // The headings are emptied too, even where a sound heading stood above the refused line.
    QVERIFY(result.contents.headings.isEmpty());
}

void TestSourcesFile::readsAMillionItems()
{
    QByteArray file = "*Big\r\n";
    for (int i = 0; i < 1000000; ++i)
        file += "w" + QByteArray::number(i) + "*g\r\n";
    const SourcesFile::ReadResult result = SourcesFile::parse(file);
    QCOMPARE(result.status, Status::Sound);
    QCOMPARE(result.contents.items.count(), 1000000);
    // Names count from 0 and rows from 1, so the last row, 1,000,000, holds w999999.
    QCOMPARE(result.contents.items.row(1000000).top, QStringLiteral("w999999"));
    QCOMPARE(result.contents.items.row(1000000).source, QStringLiteral("Big"));
}

void TestSourcesFile::decodesUtf8AndLatin1()
{
    // "café" in UTF-8 on one line, in Latin-1 on the next: both come back as café.
    const QByteArray file = QByteArray("caf\xc3\xa9*a\r\ncaf\xe9*b\r\n");
    const SourcesFile::ReadResult result = SourcesFile::parse(file);
    QCOMPARE(result.status, Status::Sound);
    QCOMPARE(result.contents.items.row(1).top, QString::fromUtf8("caf\xc3\xa9"));
    // A lone E9 before an asterisk is not valid UTF-8, so that line falls back to Latin-1. The
    // choice is made line by line: one old line does not spoil the UTF-8 lines around it.
    QCOMPARE(result.contents.items.row(2).top, QString::fromUtf8("caf\xc3\xa9"));
}

void TestSourcesFile::readsMissingFolderAndFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Sources.txt");
    QCOMPARE(SourcesFile::read(path).status, Status::Missing);

    QVERIFY(QDir(dir.path()).mkdir("Sources.txt"));
    const SourcesFile::ReadResult folder = SourcesFile::read(path);
    QCOMPARE(folder.status, Status::Unreadable);
    QVERIFY(!folder.errorText.isEmpty());
    // The folder has to go before a file of the same name can be written.
    QVERIFY(QDir(dir.path()).rmdir("Sources.txt"));

    TestSupport::Program::writeFile(path, "*A\r\nx*y\r\n");
    const SourcesFile::ReadResult sound = SourcesFile::read(path);
    QCOMPARE(sound.status, Status::Sound);
    QCOMPARE(sound.contents.items.count(), 1);
}

void TestSourcesFile::writesSampleExactlyAndNeverOverwrites()
{
    const QByteArray expected = "*Colours\r\nWhite*leuko&v\r\nBlack*me&lav\r\nRed*e0ruqro&v\r\nGreen*xlwro&v\r\n"
                                "Blue*kua&neov\r\n*People\r\nJudge*krith&v\r\nKing*basileu&v\r\n"
                                "Soldier*stratiwth&v\r\nOrator*r(h&twr\r\n*Animals\r\nLion*le&wn\r\n"
                                "Snake*o!fiv\r\nFox*a)lw&phc\r\nHorse*i3ppov\r\nDog*ku&wn\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("Sources.txt");
    // An empty string means the sample was written; a failure returns its reason.
    QCOMPARE(SourcesFile::writeSample(path), QString());
    QCOMPARE(TestSupport::Program::readFile(path), expected);

    // The sample must pass the program's own parser: three headings with 5, 4 and 5 items make 14.
    const SourcesFile::ReadResult sample = SourcesFile::read(path);
    QCOMPARE(sample.contents.headings, (QStringList{ "Colours", "People", "Animals" }));
    QCOMPARE(sample.contents.items.count(), 14);

    TestSupport::Program::writeFile(path, "mine*e0mo/v\r\n");
    // With a file in place the call must report an error, and the comparison below shows that the
    // user's own line is still there.
    QVERIFY(!SourcesFile::writeSample(path).isEmpty());
    QCOMPARE(TestSupport::Program::readFile(path), QByteArray("mine*e0mo/v\r\n"));

    // A folder that cannot be written: the platform's reason comes back.
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    // Without write permission no file can be made in the folder, though it can still be entered
    // and listed.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString error = SourcesFile::writeSample(locked + "/Sources.txt");
    // Given back before the skip and the check below, since either may leave the function and the
    // temporary folder must still be deletable.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Looks at the result and not at the user's identity: if the file did appear, permissions do
    // not bind this user and the case proves nothing.
    if (QFileInfo::exists(locked + "/Sources.txt"))
        QSKIP("Running with rights that ignore folder permissions (root)");
    QVERIFY(!error.isEmpty());
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestSourcesFile)
#include "tst_sourcesfile.moc"
