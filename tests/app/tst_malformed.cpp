// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files as users and their editors really leave them: every malformed input gets a visible
// answer in the window, nothing hangs or crashes, and the user's Sources.txt is never written.
#include "app/Platform.h"
#include "app/Windows.h"
#include "data/FolderLock.h"
#include "data/SettingsFile.h"
#include "data/SourcesFile.h"
#include "data/WordListImport.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::Program;

namespace {
QString notice()
{
    return Form1->ui->Red_fileprob->toPlainText();
}

QString correctThenReload(const QString& problem)
{
    return "\n" + problem + "\n\nCorrect the problem (Edit), then Reload.";
}

QByteArray utf16le(const QString& text, bool mark)
{
    QByteArray bytes = mark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}
} // namespace

class TestMalformed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sourcesFiles_data();
    void sourcesFiles();
    void folderNamedSourcesTxt();
    void sourcesNotARegularFile_data();
    void sourcesNotARegularFile();
    void settingsNotARegularFile_data();
    void settingsNotARegularFile();
    void settingsOnAFullDisk_data();
    void settingsOnAFullDisk();
    void resourcesIsAFile();
    void readOnlyFolder();
    void workingFolderDeleted();
    void sourcesInOtherLetterCase_data();
    void sourcesInOtherLetterCase();
    void folderNameNotUtf8_data();
    void folderNameNotUtf8();
    void settingsCutShort();
    void longSearchTexts_data();
    void longSearchTexts();
    void settingsWithGarbage();
    void settingsSizesZeroAnd255();
    void unicodeGreekInSources();
    void importedLists_data();
    void importedLists();
    void importToAFullDisk();
    void appendToSources_data();
    void appendToSources();
    void appendThatCannotBeWritten();
};

void TestMalformed::init()
{
    Platform::Testing::reset();
}

// Each row: the file's bytes; the notice shown ("" when it loads), else the items loaded and the
// first item's English text.
void TestMalformed::sourcesFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("first");

    const QString words = QStringLiteral("*Animals\r\nlion*le&wn\r\nfox*a)lw&phc\r\n");
    QTest::newRow("CR-only line ends") << words.toLatin1().replace("\r\n", "\r") << QString() << 2 << "lion";
    QTest::newRow("UTF-8 mark") << "\xEF\xBB\xBF" + words.toLatin1() << QString() << 2 << "lion";
    QTest::newRow("UTF-16 with mark") << utf16le(words, true) << QString() << 2 << "lion";
    QTest::newRow("UTF-16 without mark") << utf16le(words, false) << QString() << 2 << "lion";
    QTest::newRow("NUL byte")
        << QByteArray("*Animals\r\nlion*le&wn\r\nfox\0*a)lw&phc\r\n", 37)
        << correctThenReload("File <Sources.txt> could not be read: it is not a plain text file "
                             "(it holds a NUL byte in line 3).")
        << 0 << QString();
    QTest::newRow("10 MB line") << ("*Animals\r\nlion*le&wn\r\n" + QByteArray(10 << 20, 'x') + "*y\r\n")
                                << correctThenReload("Line 3 of file <Sources.txt> is longer than 10000 characters.")
                                << 0 << QString();
    QTest::newRow("longest allowed line") << ("*Animals\r\nlion*le&wn\r\n" + QByteArray(9998, 'x') + "*y\r\n")
                                          << QString() << 2 << "lion";
    // Curly quotes and a dash as Windows editors save them in their 8-bit code page.
    QTest::newRow("Windows-1252 line") << QByteArray("*Quotes\r\nit\x92s \x93here\x94 \x96 now*lo&gov\r\n") << QString()
                                       << 1 << QString::fromUtf8("it’s “here” – now");
    QByteArray million = "*Big\r\n";
    for (int i = 1; i <= 1000000; ++i)
        million += "word" + QByteArray::number(i) + "*lo&gov\r\n";
    QTest::newRow("a million items") << million << QString() << 1000000 << "word1";
}

void TestMalformed::sourcesFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, notice);
    QFETCH(int, items);
    QFETCH(QString, first);

    Program program(Program::Options{ true, file, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    if (notice.isEmpty()) {
        QVERIFY(!Form1->FileProbFlag);
        QCOMPARE(Form1->ItemCount, items);
        QCOMPARE(Form1->ui->Red_Eng->toPlainText(), first);
    } else {
        QVERIFY(Form1->FileProbFlag);
        QCOMPARE(::notice(), notice);
        QVERIFY(!Form1->ui->Red_fileprob->isHidden());
    }
    QVERIFY(Platform::Testing::shown().isEmpty());
    QCOMPARE(Program::readFile(program.file("Sources.txt")), file);
}

void TestMalformed::folderNamedSourcesTxt()
{
    Program program(Program::Options{ true, QByteArray(), false },
        [](const QString& folder) { QVERIFY(QDir(folder).mkdir("Sources.txt")); });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form1->FileProbFlag);
    QCOMPARE(notice(), correctThenReload("File <Sources.txt> could not be read: it is a folder."));
    QVERIFY(QFileInfo(program.file("Sources.txt")).isDir());
}

namespace {
// What a name in the working folder can be besides a regular file. Each makes `name` in `folder`
// and returns a description of what is there, to compare before and after a run.
using Maker = std::function<void(const QString& folder, const QString& name)>;

void fifo(const QString& folder, const QString& name)
{
    QVERIFY(::mkfifo(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0600) == 0);
}

void linkTo(const QString& target, const QString& folder, const QString& name)
{
    QVERIFY(QFile::link(target, QDir(folder).filePath(name)));
}

// The kind of thing at path without following a link, and where a link points.
QString whatIsAt(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(info.st_mode))
        return "link to " + QFileInfo(path).symLinkTarget() + " (" + whatIsAt(QFileInfo(path).symLinkTarget()) + ")";
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("named pipe");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("device");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file of %1 bytes").arg(info.st_size);
}

void addUnusualFiles()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("why");
    QTest::newRow("named pipe") << Maker(fifo) << "it is not a regular file but a named pipe";
    QTest::newRow("link to /dev/zero") << Maker([](const QString& f, const QString& n) { linkTo("/dev/zero", f, n); })
                                       << "it is not a regular file but a device";
    QTest::newRow("link to /dev/urandom")
        << Maker([](const QString& f, const QString& n) { linkTo("/dev/urandom", f, n); })
        << "it is not a regular file but a device";
    QTest::newRow("link to a named pipe") << Maker([](const QString& f, const QString& n) {
        fifo(f, "pipe");
        linkTo(QDir(f).filePath("pipe"), f, n);
    }) << "it is not a regular file but a named pipe";
    QTest::newRow("dangling link") << Maker([](const QString& f, const QString& n) {
        linkTo(QDir(f).filePath("elsewhere.txt"), f, n);
    }) << "it is a link to a file that does not exist";
}
} // namespace

// Nothing but a regular file is opened: a pipe would block the start for ever and a device
// would fill memory. The notice says what is there, and no sample is written over it.
void TestMalformed::sourcesNotARegularFile_data()
{
    addUnusualFiles();
    QTest::newRow("3 GiB sparse file") << Maker([](const QString& f, const QString& n) {
        QFile file(QDir(f).filePath(n));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(3) << 30));
    }) << "it holds 3 GiB, more than the 256 MiB that Mnemora reads";
    QTest::newRow("just over the limit") << Maker([](const QString& f, const QString& n) {
        QFile file(QDir(f).filePath(n));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(SourcesFile::MaxFileSize + 1));
    }) << "it holds 256.0 MiB, more than the 256 MiB that Mnemora reads";
}

void TestMalformed::sourcesNotARegularFile()
{
    QFETCH(Maker, make);
    QFETCH(QString, why);
    QString before;
    Program program(Program::Options{ true, QByteArray(), false }, [&](const QString& folder) {
        make(folder, "Sources.txt");
        before = whatIsAt(QDir(folder).filePath("Sources.txt"));
    });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form1->FileProbFlag);
    QCOMPARE(notice(), correctThenReload("File <Sources.txt> could not be read: " + why + "."));
    QVERIFY(Form1->ui->Btn_editfile->isEnabled());
    QVERIFY(Form1->ui->Btn_reload->isEnabled());
    QTest::mouseClick(Form1->ui->Btn_reload, Qt::LeftButton);
    QCOMPARE(notice(), correctThenReload("File <Sources.txt> could not be read: " + why + "."));
    Form1->close();
    QCOMPARE(whatIsAt(program.file("Sources.txt")), before);
}

// A Settings.ini that is no regular file is neither read at start nor replaced at closing: the
// program starts with the defaults and says, both times, why the file was left alone.
void TestMalformed::settingsNotARegularFile_data()
{
    addUnusualFiles();
    QTest::newRow("link to a folder") << Maker([](const QString& f, const QString& n) {
        QVERIFY(QDir(f).mkdir("sub"));
        linkTo(QDir(f).filePath("sub"), f, n);
    }) << "it is a folder";
    QTest::newRow("over 64 KiB") << Maker([](const QString& f, const QString& n) {
        Program::writeFile(QDir(f).filePath(n), "255\r\n" + QByteArray(64 * 1024, ' ') + "\r\n");
    }) << "it holds 64.0 KiB, more than the 64 KiB that Mnemora reads";
}

void TestMalformed::settingsNotARegularFile()
{
    QFETCH(Maker, make);
    QFETCH(QString, why);
    QString before;
    Program program(Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true }, [&](const QString& folder) {
        make(folder, "Settings.ini");
        before = whatIsAt(QDir(folder).filePath("Settings.ini"));
    });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(Form1->ItemCount, 2);
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QCOMPARE(Platform::Testing::shown().first().text,
        "Settings.ini could not be read:\n" + why + "\n\nThe default settings are used.");
    Form1->close();
    if (QFileInfo(program.file("Settings.ini")).isFile() && !QFileInfo(program.file("Settings.ini")).isSymLink()) {
        // A regular file too large to read is the program's own: closing writes it anew.
        QCOMPARE(Program::readFile(program.file("Settings.ini")), SettingsFile::format({}));
        QCOMPARE(Platform::Testing::shown().size(), 1);
        return;
    }
    QCOMPARE(whatIsAt(program.file("Settings.ini")), before);
    QCOMPARE(Platform::Testing::shown().size(), 2);
    QVERIFY2(Platform::Testing::shown().last().text.startsWith("Settings.ini could not be written:\n"),
        qPrintable(Platform::Testing::shown().last().text));
}

void TestMalformed::resourcesIsAFile()
{
    Program program(Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true },
        [](const QString& folder) { Program::writeFile(QDir(folder).filePath("Resources"), "my notes"); });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::mouseClick(Form1->ui->BtnResources, Qt::LeftButton);
    // No file dialog in a place that is not a folder: the user is told what is in the way.
    QVERIFY(Platform::Testing::fileFolders().isEmpty());
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QCOMPARE(Platform::Testing::shown().first().kind, Platform::Testing::Kind::Error);
    QVERIFY(Platform::Testing::shown().first().text.contains("Resources"));
    QCOMPARE(Program::readFile(program.file("Resources")), QByteArray("my notes"));

    // Once the file is moved away, the button makes the folder and opens it.
    QVERIFY(QFile::rename(program.file("Resources"), program.file("notes.txt")));
    Platform::Testing::reset();
    QTest::mouseClick(Form1->ui->BtnResources, Qt::LeftButton);
    QVERIFY(Platform::Testing::shown().isEmpty());
    QCOMPARE(Platform::Testing::fileFolders(), QStringList{ Form1->FilePath });
    QVERIFY(QFileInfo(Form1->FilePath).isDir());
}

// The sample and the settings cannot be written: both failures are said, nothing is lost.
void TestMalformed::readOnlyFolder()
{
    Program program(Program::Options{ true, QByteArray(), false }, [](const QString& folder) {
        // Root ignores permission bits, so the folder is made immutable where that is possible.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QProcess::execute("chattr", { "+i", folder });
    });
    QFile probe(program.file("probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("This file system lets the test write into a read-only folder");
    }
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form1->FileProbFlag);
    QVERIFY(!QFileInfo::exists(program.file("Sources.txt")));
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QVERIFY(Platform::Testing::shown().first().text.startsWith("The sample file"));
    // The notice agrees with the error box: no sample, and the same reason.
    const QString reason = Platform::Testing::shown().first().text.section('\n', 1);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(notice(),
        "File <SOURCES.TXT> was not found.\n\nNo sample file could be created:\n" + reason
            + ".\n\nMake a Sources.txt in the working folder,\nthen click on Reload.");

    Form1->close();
    QVERIFY(!QFileInfo::exists(program.file("Settings.ini")));
    QCOMPARE(Platform::Testing::shown().size(), 2);
    QVERIFY(Platform::Testing::shown().last().text.startsWith("Settings.ini could not be written"));

    QProcess::execute("chattr", { "-i", program.folder() });
    QFile::setPermissions(program.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The working folder disappears while the program runs: Reload finds no file and cannot write
// the sample, and the notice says so rather than asking the user to load a sample.
void TestMalformed::workingFolderDeleted()
{
    Program program(Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(Form1->ItemCount, 2);
    QVERIFY(QDir(program.folder()).removeRecursively());
    QTest::mouseClick(Form1->ui->Btn_reload, Qt::LeftButton);
    QVERIFY(Form1->FileProbFlag);
    QCOMPARE(notice(),
        "File <SOURCES.TXT> was not found.\n\nNo sample file could be created:\nNo such file or directory.\n\n"
        "Make a Sources.txt in the working folder,\nthen click on Reload.");
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QVERIFY(Platform::Testing::shown().first().text.startsWith("The sample file"));
    QVERIFY(!QFileInfo::exists(program.folder()));
}

// A vocabulary saved as SOURCES.TXT or sources.txt: the notice names it and says which name the
// program reads; no sample is written beside it, and once renamed it loads.
void TestMalformed::sourcesInOtherLetterCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("SOURCES.TXT") << "SOURCES.TXT";
    QTest::newRow("sources.txt") << "sources.txt";
    QTest::newRow("Sources.TXT") << "Sources.TXT";
}

void TestMalformed::sourcesInOtherLetterCase()
{
    QFETCH(QString, name);
    const QByteArray file = "*A\r\nx*y\r\nz*w\r\n";
    Program program(Program::Options{ true, QByteArray(), false },
        [&](const QString& folder) { Program::writeFile(QDir(folder).filePath(name), file); });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form1->FileProbFlag);
    QCOMPARE(notice(),
        "File <Sources.txt> was not found, but <" + name
            + "> was.\n\nMnemora reads only Sources.txt, spelled with\nexactly these capital and small letters.\n\n"
              "Rename <"
            + name + "> to Sources.txt,\nthen click on Reload.");
    QVERIFY(Platform::Testing::shown().isEmpty());
    QCOMPARE(QDir(program.folder()).entryList({ "*.txt", "*.TXT" }, QDir::Files), QStringList{ name });
    QCOMPARE(Program::readFile(program.file(name)), file);

    QVERIFY(QFile::rename(program.file(name), program.file("Sources.txt")));
    QTest::mouseClick(Form1->ui->Btn_reload, Qt::LeftButton);
    QVERIFY(!Form1->FileProbFlag);
    QCOMPARE(Form1->ItemCount, 2);
}

// A working folder whose name is not valid UTF-8: the files in it are the ones read and
// written, never those of a folder whose name has U+FFFD in its place.
void TestMalformed::folderNameNotUtf8_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Latin-1") << QByteArray("Caf\xE9");
    QTest::newRow("Greek in Windows-1253") << QByteArray("\xCB\xDD\xEE\xE5\xE9\xF2");
}

void TestMalformed::folderNameNotUtf8()
{
    QFETCH(QByteArray, name);
    QTemporaryDir base;
    const QByteArray folder = QFile::encodeName(base.path()) + '/' + name;
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    const QByteArray sources = "*A\r\nx*y\r\nz*w\r\n";
    FILE* out = std::fopen((folder + "/Sources.txt").constData(), "wb");
    QVERIFY(out);
    QCOMPARE(std::fwrite(sources.constData(), 1, size_t(sources.size()), out), size_t(sources.size()));
    std::fclose(out);

    const QString previous = QDir::currentPath();
    QVERIFY(::chdir(folder.constData()) == 0);
    TestSupport::createWindowsHere();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(!Form1->FileProbFlag);
    QCOMPARE(Form1->ItemCount, 2);

    // Edit hands the desktop an address made of the folder's own bytes.
    QTest::mouseClick(Form1->ui->Btn_editfile, Qt::LeftButton);
    QCOMPARE(Platform::Testing::opened().size(), 1);
    QCOMPARE(QUrl(Platform::Testing::opened().first()).toEncoded(),
        "file://" + (folder + "/Sources.txt").toPercentEncoding("/"));
    // The file dialog cannot show such a folder: the user is told instead.
    QTest::mouseClick(Form1->ui->BtnResources, Qt::LeftButton);
    QVERIFY(Platform::Testing::fileFolders().isEmpty());
    QCOMPARE(Platform::Testing::shown().size(), 1);
    QVERIFY(Platform::Testing::shown().first().text.startsWith("The Resources folder cannot be shown"));

    Form1->close();
    DestroyWindows();
    TForm1::SetFontFamiliesForTesting(std::nullopt);
    QDir::setCurrent(previous);
    struct stat info;
    QVERIFY(::stat((folder + "/Settings.ini").constData(), &info) == 0 && S_ISREG(info.st_mode));
    QVERIFY(::stat((folder + "/Resources").constData(), &info) == 0 && S_ISDIR(info.st_mode));
    // Nothing else was made beside the folder (Qt cannot list such names: the system does).
    QStringList beside;
    if (DIR* dir = ::opendir(QFile::encodeName(base.path()).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                beside << QString::fromLatin1(QByteArray(entry->d_name).toPercentEncoding());
        }
        ::closedir(dir);
    }
    QCOMPARE(beside, QStringList{ QString::fromLatin1(name.toPercentEncoding()) });
    // QTemporaryDir cannot remove what it cannot name.
    for (const char* file : { "/Sources.txt", "/Settings.ini" })
        ::unlink((folder + file).constData());
    ::rmdir((folder + "/Resources").constData());
    ::rmdir(folder.constData());
}

namespace {
// A Settings.ini unlike the defaults on every line, so each line read shows.
const QStringList CustomSettings{ "255", "65535", "16711680", "12", "20", "11", "25", "Arial", "Red", "Blue",
    "65280", "255", "QuoteAtStartupNo" };
const QStringList DefaultSettings = [] {
    QStringList lines = QString::fromUtf8(SettingsFile::format({})).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}();

QByteArray crlf(const QStringList& lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Starts the program on the settings file, closes it, and returns the lines it wrote back.
QStringList roundTrip(const QByteArray& settings)
{
    Program program(Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true }, [&](const QString& folder) {
        Program::writeFile(QDir(folder).filePath("Settings.ini"), settings);
    });
    Form1->show();
    if (!QTest::qWaitForWindowActive(Form1))
        return { "not shown" };
    if (Form1->FileProbFlag || Form1->ItemCount != 2)
        return { "not loaded" };
    Form1->close();
    QStringList written = QString::fromUtf8(Program::readFile(program.file("Settings.ini"))).split(QStringLiteral("\r\n"));
    written.removeLast();
    return written;
}
} // namespace

// A file cut short after any line: no complaint, the lines it has are kept, the others take
// their defaults, and closing writes all thirteen.
void TestMalformed::settingsCutShort()
{
    for (int lines = 0; lines <= 13; ++lines) {
        Platform::Testing::reset();
        QByteArray file = crlf(CustomSettings.mid(0, lines));
        if (lines == 0)
            file.clear();
        const QStringList written = roundTrip(file);
        QCOMPARE(written, CustomSettings.mid(0, lines) + DefaultSettings.mid(lines));
        QVERIFY2(Platform::Testing::shown().isEmpty(), qPrintable(QString::number(lines)));
    }
}

// Garbage in colour lines: one error box names each faulty line, those lines take their
// defaults, and every other line is kept.
void TestMalformed::settingsWithGarbage()
{
    QStringList file = CustomSettings;
    file[0] = QStringLiteral("\x01\x02garbage");
    file[2] = QStringLiteral("$GGHHII");
    file[10] = QStringLiteral("#ffffff");
    const QStringList written = roundTrip(crlf(file));
    QStringList expected = CustomSettings;
    for (int line : { 1, 3, 11 })
        expected[line - 1] = DefaultSettings[line - 1];
    QCOMPARE(written, expected);
    QCOMPARE(Platform::Testing::shown().size(), 1);
    const QString box = Platform::Testing::shown().first().text;
    for (const char* named : { "Line 1:", "Line 3:", "Line 11:" })
        QVERIFY2(box.contains(QLatin1String(named)), qPrintable(box));
}

// Sizes of 0 and 255 are sizes as the file keeps them (modulo 256): 0 cannot be shown, so the
// boxes keep their design size and that is what closing writes back; 255 is shown as it is, and
// the size buttons bring it back down one step at a time.
void TestMalformed::settingsSizesZeroAnd255()
{
    QStringList file = CustomSettings;
    file[3] = QStringLiteral("0");
    file[4] = QStringLiteral("255");
    Program program(Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true },
        [&](const QString& folder) { Program::writeFile(QDir(folder).filePath("Settings.ini"), crlf(file)); });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Platform::Testing::shown().isEmpty());
    QCOMPARE(Form1->ui->Red_Eng->font().pointSize(), 18);
    QCOMPARE(Form1->ui->RedSPIonic->font().pointSize(), 255);
    QCOMPARE(Form1->ui->Red_Eng->toPlainText(), QStringLiteral("x"));
    QTest::mouseClick(Form1->ui->BtnDown, Qt::LeftButton);
    QCOMPARE(Form1->ui->RedSPIonic->font().pointSize(), 254);
    QTest::mouseClick(Form1->ui->BtnDown, Qt::LeftButton);
    Form1->close();
    QStringList written = QString::fromUtf8(Program::readFile(program.file("Settings.ini"))).split(QStringLiteral("\r\n"));
    QCOMPARE(written.value(3), QStringLiteral("18"));
    QCOMPARE(written.value(4), QStringLiteral("253"));
}

// Greek typed in Unicode straight into the file: held and shown as SPIonic, the file untouched,
// and what has no code named with its line in one box.
void TestMalformed::unicodeGreekInSources()
{
    const QByteArray file = QStringLiteral("*A\r\nword*\u03bb\u03cc\u03b3\u03bf\u03c2\r\n"
                                           "man and*a)nh&r \u03ba\u03b1\u1f76\r\n"
                                           "to the*\u03c4\u1ff7 genitivo\r\n"
                                           "plain*lo/gov\r\n"
                                           "letter*\u03dd\u03b1\r\n")
                                .toUtf8();
    Program program(Program::Options{ true, file, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(!Form1->FileProbFlag);
    QCOMPARE(Form1->ItemCount, 5);
    QStringList greek;
    for (int row = 1; row <= 5; ++row)
        greek << Form1->Arr_full.row(row).bottom;
    // ASCII stays SPIonic as it was, even where it reads as Latin beside the Greek.
    QCOMPARE(greek, (QStringList{ "lo/gov", "a)nh&r kai\\", "tw~| genitivo", "lo/gov", "a" }));
    QCOMPARE(Platform::Testing::shown().size(), 1);
    const QString box = Platform::Testing::shown().first().text;
    QVERIFY2(box.contains("Line 6: '\u03dd' (U+03DD), which has no SPIonic code"), qPrintable(box));
    QCOMPARE(box.count("Line "), 1);
    QCOMPARE(Program::readFile(program.file("Sources.txt")), file);
}

namespace {
QByteArray greekLine(const char* english, int letters)
{
    QByteArray line = english;
    line += '\t';
    for (int i = 0; i < letters; ++i)
        line += "\xce\xb1"; // α
    return line + '\n';
}
} // namespace

// Word lists that --import used to turn into lines the program then misreads or refuses. Each
// row: the list, the limit on its size, the lines written, a text the warnings or the error
// must hold, and the exit status.
void TestMalformed::importedLists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");

    const QStringList kept{ "*A", "word*lo/gov" };
    const QString noEnglish = QStringLiteral("list.txt: line 2: no English before the Greek; the line is skipped");
    const qint64 limit = WordListImport::MaxInputSize;
    QTest::newRow("leading TAB") << QByteArray("*A\n\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n")
                                 << limit << kept << noEnglish << 0;
    QTest::newRow("spaces then TAB") << QByteArray("*A\n   \t\xce\xb1\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n")
                                     << limit << kept << noEnglish << 0;
    QTest::newRow("space then asterisk") << QByteArray("*A\n *\xce\xb1\nword*\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n")
                                         << limit << kept << noEnglish << 0;
    QTest::newRow("English only an asterisk") << QByteArray("*A\n * \t\xce\xb1\nword*\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n")
                                              << limit << kept << noEnglish << 0;
    QTest::newRow("English only invisible marks, first in the list")
        << QByteArray("\x0b\xef\xbb\xbf*\xce\xb1\n*A\n\xe2\x80\x8b\t\xce\xb1\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n")
        << limit << kept << QStringLiteral("list.txt: line 1: no English before the Greek; the line is skipped") << 0;
    QTest::newRow("Windows-1253 line among UTF-8")
        << QByteArray("*A\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\nlion\t\xeb\xdd\xf9\xed\n") << limit << kept
        << QStringLiteral("list.txt: line 3: not UTF-8 (byte 6 of the line, counted from 1); the line is skipped") << 0;
    QTest::newRow("cut UTF-8 sequence at the end of a line")
        << QByteArray("*A\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\nlion\t\xce\xbb\xce\n") << limit << kept
        << QStringLiteral("list.txt: line 3: not UTF-8 (byte 8 of the line, counted from 1); the line is skipped") << 0;
    QTest::newRow("item longer than a line may be")
        << "*A\n" + greekLine("long", 9996) + "word\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n" << limit << kept
        << QStringLiteral("list.txt: line 2: longer than 10000 characters once converted; the line is skipped") << 0;
    QTest::newRow("longest item that loads")
        << "*A\n" + greekLine("long", 9995) << limit << QStringList{ "*A", "long*" + QString(9995, u'a') } << QString() << 0;
    QTest::newRow("heading longer than a line may be")
        << "*" + QByteArray(10000, 'H') + "\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n" << limit << QStringList{ "word*lo/gov" }
        << QStringLiteral("list.txt: line 1: longer than 10000 characters once converted; the line is skipped") << 0;
    QTest::newRow("larger than the limit") << QByteArray(4096, 'x') << qint64(4095) << QStringList()
                                           << QStringLiteral("list.txt: it is larger than 4095 bytes") << 1;
}

void TestMalformed::importedLists()
{
    QFETCH(QByteArray, list);
    QFETCH(qint64, limit);
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    QFETCH(int, status);

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Program::writeFile("list.txt", list);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString errText;
    QTextStream err(&errText);
    const int result = WordListImport::run("list.txt", out, err, limit);
    err.flush();
    QDir::setCurrent(previous);
    QCOMPARE(result, status);
    QStringList written = QString::fromUtf8(out.data()).split(QStringLiteral("\r\n"));
    QCOMPARE(written.takeLast(), QString());
    if (lines.isEmpty())
        QVERIFY(out.data().isEmpty());
    else
        QCOMPARE(written, lines);
    for (const QString& line : written)
        QVERIFY2(line.size() <= 10000, "a line the program refuses");
    if (message.isEmpty())
        QVERIFY2(errText.isEmpty(), qPrintable(errText));
    else
        QVERIFY2(errText.contains(message), qPrintable(errText));
}

// A device that is always full, as standard output: the failure is said and the status is 1.
// A device is refused before it is read, and a pipe is read only up to the limit.
void TestMalformed::importToAFullDisk()
{
    QTemporaryDir dir;
    const QString list = dir.filePath("list.txt");
    Program::writeFile(list, "*A\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n");
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly))
        QSKIP("No /dev/full here");
    QString errText;
    QTextStream err(&errText);
    QCOMPARE(WordListImport::run(list, full, err), 1);
    err.flush();
    QVERIFY2(errText.contains("could not all be written"), qPrintable(errText));

    errText.clear();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QCOMPARE(WordListImport::run("/dev/zero", out, err), 1);
    err.flush();
    QVERIFY2(errText.contains("/dev/zero: it is a device, not a file"), qPrintable(errText));
    QVERIFY(out.data().isEmpty());

    errText.clear();
    const QString pipe = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess zeros; // a writer that never stops
    zeros.start("sh", { "-c", "cat /dev/zero > \"$0\"", pipe });
    QVERIFY(zeros.waitForStarted());
    QCOMPARE(WordListImport::run(pipe, out, err, 1 << 20), 1);
    err.flush();
    zeros.kill();
    zeros.waitForFinished();
    QVERIFY2(errText.contains("larger than 1048576 bytes"), qPrintable(errText));
    QVERIFY(out.data().isEmpty());
}

namespace {
enum class Existing
{
    File,
    None,
    Fifo,
    Locked,
};
} // namespace

// --import --append: each row the Sources.txt there was, the list, the Sources.txt after
// (null: unchanged), a text the messages must hold, and the exit status.
void TestMalformed::appendToSources_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");

    const QByteArray list = "*B\nword\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n";
    const int file = int(Existing::File);
    QTest::newRow("last line without its break")
        << file << QByteArray("*A\r\nx*y") << list << QByteArray("*A\r\nx*y\r\n*B\r\nword*lo/gov\r\n") << "Added 2 line(s)" << 0;
    QTest::newRow("LF line ends kept") << file << QByteArray("*A\nx*y\n") << list
                                       << QByteArray("*A\nx*y\n*B\nword*lo/gov\n") << "Added 2 line(s)" << 0;
    QTest::newRow("new file has CR LF") << int(Existing::None) << QByteArray() << list
                                        << QByteArray("*B\r\nword*lo/gov\r\n") << "Added 2 line(s)" << 0;
    QTest::newRow("items before the list's heading")
        << file << QByteArray("*A\r\nx*y\r\n") << "lion\t\xce\xbb\xce\xad\xcf\x89\xce\xbd\n" + list
        << QByteArray("*A\r\nx*y\r\nlion*le/wn\r\n*B\r\nword*lo/gov\r\n")
        << "line 1: 1 item(s) stand before the list's first heading; they join the last source" << 0;
    QTest::newRow("refused lines skipped")
        << file << QByteArray("*A\r\nx*y\r\n") << "\t\xce\xb1\n" + list << QByteArray("*A\r\nx*y\r\n*B\r\nword*lo/gov\r\n")
        << "line 1: no English before the Greek" << 0;
    QTest::newRow("Sources.txt that does not load") << file << QByteArray("*A\r\nno asterisk\r\n") << list << QByteArray()
                                                    << "line 2 has no '*'. Nothing was written." << 1;
    QTest::newRow("Sources.txt that is a FIFO") << int(Existing::Fifo) << QByteArray() << list << QByteArray()
                                                << "it is not a regular file. Nothing was written." << 1;
    QTest::newRow("folder open in another Mnemora") << int(Existing::Locked) << QByteArray("*A\r\nx*y") << list
                                                    << QByteArray() << "is open in another Mnemora" << 1;
}

void TestMalformed::appendToSources()
{
    QFETCH(int, existing);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, after);
    QFETCH(QString, message);
    QFETCH(int, status);

    QTemporaryDir dir;
    const QString sources = dir.filePath("Sources.txt");
    Program::writeFile(dir.filePath("list.txt"), list);
    std::unique_ptr<FolderLock> other;
    if (existing == int(Existing::File) || existing == int(Existing::Locked))
        Program::writeFile(sources, before);
    if (existing == int(Existing::Fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(sources).constData(), 0600), 0);
    if (existing == int(Existing::Locked)) {
        other = std::make_unique<FolderLock>(dir.path());
        QCOMPARE(other->state(), FolderLock::State::Held);
    }
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QCOMPARE(WordListImport::append(dir.filePath("list.txt"), sources, out, err), status);
    out.flush();
    err.flush();
    QVERIFY2((outText + errText).contains(message), qPrintable(outText + errText));
    if (existing == int(Existing::Fifo))
        QVERIFY(!QFileInfo(sources).isFile());
    else if (after.isNull() && existing == int(Existing::None))
        QVERIFY(!QFileInfo::exists(sources));
    else
        QCOMPARE(Program::readFile(sources), after.isNull() ? before : after);
}

// A disk that fills during the append (a file size limit stands in for it): the file is
// cut back to what it was rather than left ending in half a line.
void TestMalformed::appendThatCannotBeWritten()
{
    QTemporaryDir dir;
    const QString sources = dir.filePath("Sources.txt");
    const QByteArray before = "*A\r\nx*y\r\n";
    Program::writeFile(sources, before);
    QByteArray list = "*B\n";
    for (int i = 0; i < 200; ++i)
        list += "word\t\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\n";
    Program::writeFile(dir.filePath("list.txt"), list);

    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const int status = WordListImport::append(dir.filePath("list.txt"), sources, out, err);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    err.flush();
    QCOMPARE(status, 1);
    QVERIFY2(errText.contains("the lines could not be written") && errText.contains("The file is as it was."),
        qPrintable(errText));
    QCOMPARE(Program::readFile(sources), before);
}

// Search texts that make a naive or Boyer-Moore-Horspool scan compare nearly every character
// of the search text at nearly every position of 200 long items. The results must come back
// right (their speed is measured by the benchmark).
void TestMalformed::longSearchTexts_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("marks");
    QTest::newRow("a x5000 + b") << QString(5000, 'a') + 'b' << "0 of 0" << 0;
    QTest::newRow("b + a x5000") << 'b' + QString(5000, 'a') << "0 of 0" << 0;
    QTest::newRow("a x5000") << QString(5000, 'a') << "1 of 200" << 1;
}

void TestMalformed::longSearchTexts()
{
    QFETCH(QString, search);
    QFETCH(QString, counter);
    QFETCH(int, marks);
    QByteArray file = "*Long\r\n";
    for (int i = 0; i < 200; ++i)
        file += QByteArray(9990, 'a') + "*a\r\n";
    Program program(Program::Options{ true, file, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->ui->Edt_search->setText(search);
    QTest::mouseClick(Form1->ui->Btn_search, Qt::LeftButton);
    QCOMPARE(Form1->ui->Panel_itemno->text(), counter);
    // Marked characters are red: count the runs of red text.
    int runs = 0;
    bool inRun = false;
    QTextCursor cursor(Form1->ui->Red_Eng->document());
    for (int at = 1; at <= Form1->ui->Red_Eng->toPlainText().size(); ++at) {
        cursor.setPosition(at);
        const bool red = cursor.charFormat().foreground().color() == QColor(Qt::red);
        runs += red && !inRun;
        inRun = red;
    }
    QCOMPARE(runs, marks);
}

// A disk that fills while the program runs: the write at closing fails part way. The old file
// stays byte for byte (or, with none before, none is left), no temporary file remains, and the
// user is told. A file size limit makes the write fail as a full disk does, without root.
void TestMalformed::settingsOnAFullDisk_data()
{
    QTest::addColumn<QByteArray>("earlier");
    QTest::newRow("earlier file kept") << crlf(CustomSettings);
    QTest::newRow("no earlier file") << QByteArray();
}

void TestMalformed::settingsOnAFullDisk()
{
    QFETCH(QByteArray, earlier);
    Program program(Program::Options{ true, "*A\r\nx*y\r\nz*w\r\n", true }, [&](const QString& folder) {
        if (!earlier.isEmpty())
            Program::writeFile(QDir(folder).filePath("Settings.ini"), earlier);
    });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Platform::Testing::shown().isEmpty());
    const QStringList filesBefore = QDir(program.folder()).entryList(QDir::Files);

    rlimit saved;
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit small = saved;
    small.rlim_cur = 20; // fewer bytes than the thirteen lines take
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    Form1->close();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(Platform::Testing::shown().size(), 1);
    QVERIFY2(Platform::Testing::shown().first().text.startsWith("Settings.ini could not be written:\n"),
        qPrintable(Platform::Testing::shown().first().text));
    if (earlier.isEmpty())
        QVERIFY(!QFileInfo::exists(program.file("Settings.ini")));
    else
        QCOMPARE(Program::readFile(program.file("Settings.ini")), earlier);
    QCOMPARE(QDir(program.folder()).entryList(QDir::Files), filesBefore);
}

QTEST_MAIN(TestMalformed)
#include "tst_malformed.moc"
