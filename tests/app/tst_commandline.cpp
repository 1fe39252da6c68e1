// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line and the program's own font: what runs before any window exists.
#include "app/CommandLine.h"
#include "app/OwnFont.h"
#include "main/TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <ftw.h>
#include <unistd.h>
#include <vector>

// Checks command-line parsing, folder entry and the lending of a font by calling CommandLine and
// OwnFont directly, without opening a window. Qt Test runs the private slots, and a slot with a
// _data partner runs once for each row that partner adds, fetching the columns by name. The slots
// work on real state: temporary folders, the process's working folder and fontconfig's application
// fonts. Those that change the working folder note it first and go back at the end, while the font
// tests build their files in temporary folders.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void folderIsMadeAndEntered();
    void folderByItsBytes_data();
    void folderByItsBytes();
    void ownFont_data();
    void ownFont();
    void earlyFontsLendOnlyWhatIsMissing_data();
    void earlyFontsLendOnlyWhatIsMissing();
};

void TestCommandLine::options_data()
{
    // The names and types here must match the QFETCH lines of the test, because Qt Test looks a
    // column up by its name and checks its type at run time.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startWindows");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a text the output must hold
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("importFile");

    QTest::newRow("nothing") << QStringList{} << true << 0 << "" << "" << "" << "";
    // This row pins the version number, so it has to change together with the program's version.
    QTest::newRow("--version") << QStringList{ "--version" } << false << 0 << "Mnemora 3.1.1\n" << "" << "" << "";
    QTest::newRow("--help") << QStringList{ "--help" } << false << 0 << "--folder <dir>" << "" << "" << "";
    // The line breaks on both sides are part of the expected text: the example must stand whole on
    // a line of its own, so a help text wrapped in the middle of it fails here.
    QTest::newRow("--help: append example on one line") << QStringList{ "--help" } << false << 0 << "\n  mnemora --import words.txt --append\n" << "" << "" << "";
    QTest::newRow("--help: export example on one line") << QStringList{ "--help" } << false << 0 << "\n  mnemora --export --format csv > words.csv\n" << "" << "" << "";
    QTest::newRow("--folder") << QStringList{ "--folder", "/tmp/words" } << true << 0 << "" << "" << "/tmp/words" << "";
    // An import ends without windows but with code 0, so startWindows being false does not by
    // itself mean an error.
    QTest::newRow("--import") << QStringList{ "--import", "list.txt" } << false << 0 << "" << "" << "" << "list.txt";
    QTest::newRow("unknown option") << QStringList{ "--colour" } << false << 2 << "" << "Unknown option 'colour'." << "" << "";
    QTest::newRow("folder without its value") << QStringList{ "--folder" } << false << 2 << "" << "Missing value after '--folder'." << "" << "";
    QTest::newRow("--import --append") << QStringList{ "--import", "list.txt", "--append" } << false << 0 << "" << "" << "" << "list.txt";
    QTest::newRow("--export") << QStringList{ "--export", "--format", "csv", "--source", "Animals" } << false << 0 << "" << "" << "" << "";
    QTest::newRow("--append alone") << QStringList{ "--append" } << false << 2 << "" << "--append goes with --import." << "" << "";
    QTest::newRow("--format alone") << QStringList{ "--format", "csv" } << false << 2 << "" << "--format goes with --export." << "" << "";
    QTest::newRow("unknown format") << QStringList{ "--export", "--format", "xls" } << false << 2 << "" << "--format is tsv or csv, not 'xls'." << "" << "";
    // importFile is expected empty although "a" was given: after a usage error the options carry
    // no import to act on.
    QTest::newRow("import and export") << QStringList{ "--export", "--import", "a" } << false << 2 << "" << "cannot be given together" << "" << "";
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
    // The program's name goes in front, as in a real argument list, so the rows hold only what
    // follows it.
    const CommandLine::Options options = CommandLine::parse(QStringList{ "mnemora" } + arguments, outStream, errStream);
    // A QTextStream may hold text back in its buffer, so both are flushed before the strings
    // behind them are read.
    outStream.flush();
    errStream.flush();
    QCOMPARE(options.startWindows, startWindows);
    QCOMPARE(options.exitCode, exitCode);
    QCOMPARE(options.folder, folder);
    QCOMPARE(options.importFile, importFile);
    // Options count as set only when parsing succeeds: "--append" alone exits with 2, and append
    // must then be false.
    QCOMPARE(options.append, arguments.contains("--append") && exitCode == 0);
    QCOMPARE(options.exportItems, arguments.contains("--export") && exitCode == 0);
    if (options.exportItems) {
        QCOMPARE(options.csv, arguments.contains("csv"));
        // In the export row "--source" is at index 3, so the value expected is index 4, "Animals".
        // A further successful export row needs "--source" too: without it indexOf gives -1, and
        // the row's first argument would be expected as the source.
        QCOMPARE(options.exportSource, arguments.value(arguments.indexOf("--source") + 1));
    }
    // An empty column demands that nothing at all was written, while a filled one asks only that
    // the output contains it.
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
    // The "~" below is to lead into the temporary folder, so the test makes nothing in the real
    // home.
    qputenv("HOME", home.path().toUtf8());
    // enterFolder returns its error text, so an empty string means success.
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
    // The working folder is left before the temporary folder that contains it is removed at the
    // end of the test.
    QDir::setCurrent(previous);
}

// --folder with a name that is not valid UTF-8: that very folder is made and entered, not one
// named by its decoded form (with U+FFFD), and the bytes are taken from the command line as given.
void TestCommandLine::folderByItsBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("folder"); // below the temporary folder
    // "@" stands for the temporary folder, whose path is known only when the test runs. The lone
    // byte E9 would open a three-byte UTF-8 sequence that never follows, which makes the name
    // invalid.
    QTest::newRow("--folder DIR") << QList<QByteArray>{ "mnemora", "--folder", "@/Caf\xE9" } << QByteArray("Caf\xE9");
    QTest::newRow("--folder=DIR, nested")
        << QList<QByteArray>{ "mnemora", "--folder=@/\xE9t\xE9/Caf\xE9" } << QByteArray("\xE9t\xE9/Caf\xE9");
    // CB opens a two-byte sequence, but DD cannot continue one, so this name is invalid as well.
    // The folder "a" must not be made.
    QTest::newRow("the last one counts") << QList<QByteArray>{ "mnemora", "--folder", "@/a", "--folder", "@/\xCB\xDD" }
                                         << QByteArray("\xCB\xDD");
    // The second "--folder" is the file name for --import. Read as an option, it would be one
    // without a value.
    QTest::newRow("an --import value is no option")
        << QList<QByteArray>{ "mnemora", "--folder", "@/Caf\xE9", "--import", "--folder" } << QByteArray("Caf\xE9");
}

void TestCommandLine::folderByItsBytes()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, folder);
    QTemporaryDir base;
    const QByteArray root = QFile::encodeName(base.path());
    std::vector<QByteArray> storage;
    for (const QByteArray& argument : arguments)
        storage.push_back(QByteArray(argument).replace("@", root));
    // argv only points into the byte arrays in storage, so storage must stay alive and unchanged
    // while argv is in use.
    std::vector<const char*> argv;
    for (const QByteArray& argument : storage)
        argv.push_back(argument.constData());

    const QString previous = QDir::currentPath();
    // No null pointer closes this argv, so the count is the only bound on reading it.
    const QByteArray raw = CommandLine::rawFolder(int(argv.size()), argv.data());
    QCOMPARE(raw, root + '/' + folder);
    QCOMPARE(CommandLine::enterFolder(raw), QString());
    char here[4096];
    // getcwd gives the folder's bytes as the system holds them, whereas QDir::currentPath would
    // decode them and lose the invalid ones.
    QVERIFY(::getcwd(here, sizeof here));
    QCOMPARE(QByteArray(here), root + '/' + folder);
    QDir::setCurrent(previous);
    // Only the folder asked for was made (listed and removed by the system: Qt cannot name it).
    QList<QByteArray> made;
    if (DIR* dir = ::opendir(root.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                made << entry->d_name;
        }
        ::closedir(dir);
    }
    // Only the first part of a nested name lies directly in the root: in the nested row the slash
    // is at index 3, so the three bytes before it are expected. Comparing the whole list also
    // shows that no second folder was made.
    QCOMPARE(made, QList<QByteArray>{ folder.left(folder.indexOf('/') < 0 ? folder.size() : folder.indexOf('/')) });
    ::nftw(root.constData(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

void TestCommandLine::ownFont_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<bool>("ourFileThere");
    QTest::addColumn<int>("outcome");

    // An installed SPIonic wins even when our own file is there too.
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
    // The list must be in place before ensureSPIonic runs, so that the outcome depends on the row
    // and not on the fonts of the machine.
    TForm1::SetFontFamiliesForTesting(families);
    const QStringList candidates = OwnFont::candidates(prefix.filePath("bin"));
    // Only the last candidate is fixed here: from bin it leads up to the prefix and down into
    // share/mnemora.
    QCOMPARE(candidates.last(), prefix.filePath("share/mnemora/SPIonic.ttf"));
    QCOMPARE(int(OwnFont::ensureSPIonic(candidates)), outcome);
    TForm1::SetFontFamiliesForTesting(std::nullopt);
}

void TestCommandLine::earlyFontsLendOnlyWhatIsMissing_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("firstThatLoads");
    QTest::addColumn<int>("lent");

    // The lent file's own family is SPIonic.
    QTest::newRow("family missing, alternatives") << "No Such Family" << true << 1;
    QTest::newRow("family missing, every style") << "No Such Family" << false << 2;
    QTest::newRow("family there") << "SPIonic" << false << 0;
}

void TestCommandLine::earlyFontsLendOnlyWhatIsMissing()
{
    QFETCH(QString, family);
    QFETCH(bool, firstThatLoads);
    QFETCH(int, lent);

    QTemporaryDir folder;
    const QString font = folder.filePath("Lent.ttf");
    QVERIFY(QFile::copy(QStringLiteral(MNEMORA_SPIONIC_FONT), font));
    const QByteArray file = QFile::encodeName(font);
    // Counts the application fonts that come from the copy, by file path, since the family name
    // would also match the installed SPIonic. The font set and the path belong to fontconfig and
    // are not freed here.
    const auto timesLent = [&file] {
        int count = 0;
        if (FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication)) {
            for (int i = 0; i < fonts->nfont; ++i) {
                FcChar8* path = nullptr;
                if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch
                    && file == reinterpret_cast<const char*>(path))
                    ++count;
            }
        }
        return count;
    };
    // SPIonic is there, from a file of its own.
    const QByteArray installed = QFile::encodeName(QStringLiteral(MNEMORA_SPIONIC_FONT));
    // Application fonts stay for the whole process, so this one remains for later rows. The counts
    // are not mixed up, because each row lends a copy from its own temporary folder.
    QVERIFY(FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(installed.constData())));
    OwnFont::EarlyFontConfig early(
        { { family, { folder.filePath("Missing.ttf"), font, font }, firstThatLoads } });
    // The fonts are counted only after finish() has returned.
    early.finish();
    QCOMPARE(timesLent(), lent);
}

// The test class is declared in a source file, so its moc output has to be included after it;
// without that the program does not link.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
