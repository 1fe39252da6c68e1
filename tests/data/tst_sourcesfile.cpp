#include "data/SourcesFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using SourcesFile::Status;

class TestSourcesFile : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data();
    void parsesLines();
    void reportsFirstLineWithoutAsterisk_data();
    void reportsFirstLineWithoutAsterisk();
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

    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
    QTest::newRow("one final line break is no problem")
        << QByteArray("*A\r\ncat*ga&lh\r\n") << QStringList{ "A" } << QStringList{ "A|cat|ga&lh" };
    QTest::newRow("LF and no final break read like CR LF")
        << QByteArray("*A\ncat*ga&lh\ndog*ku&wn") << QStringList{ "A" } << QStringList{ "A|cat|ga&lh", "A|dog|ku&wn" };
    QTest::newRow("space before asterisk is an item, not a heading")
        << QByteArray(" *Colours\r\n") << QStringList() << QStringList{ "| |Colours" };
    QTest::newRow("second asterisk belongs to the Greek")
        << QByteArray("*S\r\na*b*c\r\n") << QStringList{ "S" } << QStringList{ "S|a|b*c" };
    QTest::newRow("empty Greek and empty English")
        << QByteArray("*S\r\nlonely*\r\n*\r\n*x\r\n") << QStringList{ "S", "", "x" } << QStringList{ "S|lonely|" };
    QTest::newRow("heading of only an asterisk names the empty source")
        << QByteArray("*\r\nfox*a)lw&phc\r\n") << QStringList{ "" } << QStringList{ "|fox|a)lw&phc" };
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
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList() << QStringList();
    QTest::newRow("line over 255 characters keeps everything")
        << (QByteArray(300, 'e') + '*' + QByteArray(400, 'g')) << QStringList()
        << QStringList{ "|" + QString(300, 'e') + "|" + QString(400, 'g') };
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
    for (int row = 1; row <= result.contents.items.count(); ++row) {
        const Item& item = result.contents.items.row(row);
        got << item.source + '|' + item.top + '|' + item.bottom;
    }
    QCOMPARE(got, items);
}

void TestSourcesFile::reportsFirstLineWithoutAsterisk_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");

    QTest::newRow("empty line at the end") << QByteArray("*A\r\ncat*ga&lh\r\n\r\n") << 3;
    QTest::newRow("only a line break") << QByteArray("\r\n") << 1;
    QTest::newRow("first of two faulty lines") << QByteArray("*A\nno star\nagain none\n") << 2;
    QTest::newRow("last line without break") << QByteArray("*A\r\nx*y\r\nplain") << 3;
    QTest::newRow("byte order mark on an empty first line") << QByteArray("\xEF\xBB\xBF\r\n*A\r\n") << 1;
}

void TestSourcesFile::reportsFirstLineWithoutAsterisk()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    const SourcesFile::ReadResult result = SourcesFile::parse(file);
    QCOMPARE(result.status, Status::MissingAsterisk);
    QCOMPARE(result.faultyLine, line);
    QCOMPARE(result.contents.items.count(), 0);
}

void TestSourcesFile::decodesUtf8AndLatin1()
{
    // "café" in UTF-8 on one line, in Latin-1 on the next: both come back as café.
    const QByteArray file = QByteArray("caf\xc3\xa9*a\r\ncaf\xe9*b\r\n");
    const SourcesFile::ReadResult result = SourcesFile::parse(file);
    QCOMPARE(result.status, Status::Sound);
    QCOMPARE(result.contents.items.row(1).top, QString::fromUtf8("caf\xc3\xa9"));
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
    QCOMPARE(SourcesFile::writeSample(path), QString());
    QCOMPARE(TestSupport::Program::readFile(path), expected);

    const SourcesFile::ReadResult sample = SourcesFile::read(path);
    QCOMPARE(sample.contents.headings, (QStringList{ "Colours", "People", "Animals" }));
    QCOMPARE(sample.contents.items.count(), 14);

    TestSupport::Program::writeFile(path, "mine*e0mo/v\r\n");
    QVERIFY(!SourcesFile::writeSample(path).isEmpty());
    QCOMPARE(TestSupport::Program::readFile(path), QByteArray("mine*e0mo/v\r\n"));

    // A folder that cannot be written: the platform's reason comes back.
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString error = SourcesFile::writeSample(locked + "/Sources.txt");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (QFileInfo::exists(locked + "/Sources.txt"))
        QSKIP("Running with rights that ignore folder permissions (root)");
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestSourcesFile)
#include "tst_sourcesfile.moc"
