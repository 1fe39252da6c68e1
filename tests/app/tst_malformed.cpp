// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files as users and their editors really leave them: every malformed input gets a visible
// answer in the window, nothing hangs or crashes, and the user's Sources.txt is never written.
#include "app/Platform.h"
#include "data/SettingsFile.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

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
    void resourcesIsAFile();
    void readOnlyFolder();
    void settingsCutShort();
    void settingsWithGarbage();
    void settingsSizesZeroAnd255();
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

    Form1->close();
    QVERIFY(!QFileInfo::exists(program.file("Settings.ini")));
    QCOMPARE(Platform::Testing::shown().size(), 2);
    QVERIFY(Platform::Testing::shown().last().text.startsWith("Settings.ini could not be written"));

    QProcess::execute("chattr", { "-i", program.folder() });
    QFile::setPermissions(program.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

QTEST_MAIN(TestMalformed)
#include "tst_malformed.moc"
