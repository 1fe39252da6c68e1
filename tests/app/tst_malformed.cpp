// Files as users and their editors really leave them: every malformed input gets a visible
// answer in the window, nothing hangs or crashes, and the user's Sources.txt is never written.
#include "app/Platform.h"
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
        << QByteArray("*Animals\r\nlion*le&wn\r\nfox\0*a)lw&phc\r\n", 34)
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

QTEST_MAIN(TestMalformed)
#include "tst_malformed.moc"
