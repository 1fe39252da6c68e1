// The command line and the program's own font: what runs before any window exists.
#include "app/CommandLine.h"
#include "app/OwnFont.h"
#include "main/TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void folderIsMadeAndEntered();
    void ownFont_data();
    void ownFont();
};

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startWindows");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a text the output must hold
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("importFile");

    QTest::newRow("nothing") << QStringList{} << true << 0 << "" << "" << "" << "";
    QTest::newRow("--version") << QStringList{ "--version" } << false << 0 << "Mnemora 3.1.1\n" << "" << "" << "";
    QTest::newRow("--help") << QStringList{ "--help" } << false << 0 << "--folder <dir>" << "" << "" << "";
    QTest::newRow("--help example whole on its line")
        << QStringList{ "--help" } << false << 0 << "\n  mnemora --import words.txt >> Sources.txt\n" << "" << "" << "";
    QTest::newRow("--folder") << QStringList{ "--folder", "/tmp/words" } << true << 0 << "" << "" << "/tmp/words" << "";
    QTest::newRow("--import") << QStringList{ "--import", "list.txt" } << false << 0 << "" << "" << "" << "list.txt";
    QTest::newRow("unknown option") << QStringList{ "--colour" } << false << 2 << "" << "Unknown option 'colour'." << "" << "";
    QTest::newRow("folder without its value") << QStringList{ "--folder" } << false << 2 << "" << "Missing value after '--folder'." << "" << "";
    QTest::newRow("stray argument") << QStringList{ "Sources.txt" } << false << 2 << "" << "Unexpected argument: Sources.txt" << "" << "";
}

void TestCommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, startWindows);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, folder);
    QFETCH(QString, importFile);

    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    const CommandLine::Options options = CommandLine::parse(QStringList{ "mnemora" } + arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    QCOMPARE(options.startWindows, startWindows);
    QCOMPARE(options.exitCode, exitCode);
    QCOMPARE(options.folder, folder);
    QCOMPARE(options.importFile, importFile);
    if (out.isEmpty())
        QVERIFY(outText.isEmpty());
    else
        QVERIFY2(outText.contains(out), qPrintable(outText));
    if (err.isEmpty())
        QVERIFY(errText.isEmpty());
    else
        QVERIFY2(errText.contains(err), qPrintable(errText));
}

void TestCommandLine::folderIsMadeAndEntered()
{
    const QString previous = QDir::currentPath();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QCOMPARE(CommandLine::enterFolder(QStringLiteral("~/Mnemora")), QString());
    QCOMPARE(QDir::currentPath(), QDir(home.path()).filePath("Mnemora"));
    QVERIFY(QFileInfo(QDir(home.path()).filePath("Mnemora")).isDir());

    // A file in the way is reported, and the working folder stays where it was.
    QFile blocker(QDir(home.path()).filePath("taken"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString error = CommandLine::enterFolder(blocker.fileName());
    QVERIFY(error.startsWith("The folder "));
    QCOMPARE(QDir::currentPath(), QDir(home.path()).filePath("Mnemora"));
    QDir::setCurrent(previous);
}

void TestCommandLine::ownFont_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<bool>("ourFileThere");
    QTest::addColumn<int>("outcome");

    QTest::newRow("a SPIonic is installed") << QStringList{ "Arial", "SPIonic" } << true << int(OwnFont::Outcome::Installed);
    QTest::newRow("installed, our file absent") << QStringList{ "SPIonic" } << false << int(OwnFont::Outcome::Installed);
    QTest::newRow("our file only") << QStringList{ "Arial" } << true << int(OwnFont::Outcome::Registered);
    QTest::newRow("neither") << QStringList{ "Arial" } << false << int(OwnFont::Outcome::Missing);
}

void TestCommandLine::ownFont()
{
    QFETCH(QStringList, families);
    QFETCH(bool, ourFileThere);
    QFETCH(int, outcome);

    // The program folder of an installed tree: bin/ beside share/mnemora/.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath("bin"));
    if (ourFileThere) {
        QVERIFY(QDir(prefix.path()).mkpath("share/mnemora"));
        QVERIFY(QFile::copy(QStringLiteral(MNEMORA_SPIONIC_FONT), prefix.filePath("share/mnemora/SPIonic.ttf")));
    }
    TForm1::SetFontFamiliesForTesting(families);
    const QStringList candidates = OwnFont::candidates(prefix.filePath("bin"));
    QCOMPARE(candidates.last(), prefix.filePath("share/mnemora/SPIonic.ttf"));
    QCOMPARE(int(OwnFont::ensureSPIonic(candidates)), outcome);
    TForm1::SetFontFamiliesForTesting(std::nullopt);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
