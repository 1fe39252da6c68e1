// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and replacing files that may be anything: only what is asked for is opened, nothing
// is read past its limit, and a replacement never leaves a cut or empty file behind.
#include "data/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using Status = SafeFile::Status;
using Accept = SafeFile::Accept;
// Makes what the row reads in the folder and returns its path.
using Maker = std::function<QString(const QString& folder)>;

namespace {
// Leaves `bytes` in "file.txt" inside the folder and returns its path, or an empty path when the
// open fails or fewer bytes go in than were given. The QFile closes as the function returns, so
// its buffered bytes are on disk before the caller opens the path.
QString plainFile(const QString& folder, const QByteArray& bytes)
{
    // The name is fixed: a second call in the same folder overwrites the first file. replace()
    // therefore renames the file to the name it needs.
    const QString path = QDir(folder).filePath("file.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Creates the pipe without opening it, so the call cannot block and the pipe has neither reader
// nor writer afterwards. An empty path tells of failure.
QString namedPipe(const QString& folder)
{
    const QString path = QDir(folder).filePath("pipe");
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// The read end of a pipe that holds `bytes` and whose writer has finished.
QString filledPipe(const QByteArray& bytes)
{
    // `fds[0]` is the end to read and `fds[1]` the end to write. The bytes are written before
    // anyone reads, so they must fit in the pipe's buffer or the write would block; the longest
    // row writes 1001 bytes.
    int fds[2];
    if (::pipe(fds) != 0 || ::write(fds[1], bytes.constData(), size_t(bytes.size())) != bytes.size())
        return {};
    ::close(fds[1]);
    // The read end stays open on purpose, because the path leads to the pipe only while this
    // process holds that descriptor. The write end had to be closed, as a reader meets the end of
    // the data only once no writer is left.
    return QStringLiteral("/proc/self/fd/%1").arg(fds[0]);
}
} // namespace

// Each test takes its rows from the `_data` function of the same name. read() and replace() work
// in a temporary folder of their own for every row, so no row sees what another left behind.
class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void replace_data();
    void replace();
    void sizeText_data();
    void sizeText();
};

void TestSafeFile::read_data()
{
    // A function rather than a path: the rows are built before the row's temporary folder exists,
    // so read() calls it once it has one.
    QTest::addColumn<Maker>("make");
    QTest::addColumn<Accept>("accept");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");
    // Compared only where the status is TooLarge. There -1 means that the size is not known, as
    // for a stream; in the other rows it only fills the column.
    QTest::addColumn<qint64>("size");
    const auto regular = Accept::RegularFiles;
    const auto streams = Accept::Streams;

    QTest::newRow("regular file") << Maker([](const QString& f) { return plainFile(f, "*A\r\nx*y\r\n"); }) << regular
                                  << int(Status::Read) << QByteArray("*A\r\nx*y\r\n") << qint64(-1);
    // read() passes a limit of 1000 bytes, and the limit itself is still allowed: 1000 bytes are
    // read, 1001 are refused.
    QTest::newRow("at the limit") << Maker([](const QString& f) { return plainFile(f, QByteArray(1000, 'x')); })
                                  << regular << int(Status::Read) << QByteArray(1000, 'x') << qint64(-1);
    // A regular file states its size, so the refusal can report 1001. No part of the content is
    // handed back.
    QTest::newRow("one byte over") << Maker([](const QString& f) { return plainFile(f, QByteArray(1001, 'x')); })
                                   << regular << int(Status::TooLarge) << QByteArray() << qint64(1001);
    QTest::newRow("missing") << Maker([](const QString& f) { return QDir(f).filePath("none"); }) << regular
                             << int(Status::Missing) << QByteArray() << qint64(-1);
    // Accepting streams does not extend to folders, hence the wider setting in this row.
    QTest::newRow("folder") << Maker([](const QString& f) { return f; }) << streams << int(Status::NotRegular)
                            << QByteArray() << qint64(-1);
    // An ordinary open for reading waits until a writer comes, and none does here. An
    // implementation that opened the pipe that way would hang in this row rather than fail.
    QTest::newRow("named pipe, no writer") << Maker(namedPipe) << regular << int(Status::NotRegular) << QByteArray()
                                           << qint64(-1);
    QTest::newRow("/dev/zero") << Maker([](const QString&) { return QStringLiteral("/dev/zero"); }) << regular
                               << int(Status::NotRegular) << QByteArray() << qint64(-1);
    // The device never ends and states no useful size, so only counting the bytes as they arrive
    // can stop the read.
    QTest::newRow("/dev/zero as a stream stops at the limit")
        << Maker([](const QString&) { return QStringLiteral("/dev/zero"); }) << streams << int(Status::TooLarge)
        << QByteArray() << qint64(-1);
    // Ends at once: an empty stream is a successful read of no bytes, not an error.
    QTest::newRow("/dev/null as a stream") << Maker([](const QString&) { return QStringLiteral("/dev/null"); })
                                           << streams << int(Status::Read) << QByteArray("") << qint64(-1);
    QTest::newRow("pipe as a stream") << Maker([](const QString&) { return filledPipe("*A\nx*y\n"); }) << streams
                                      << int(Status::Read) << QByteArray("*A\nx*y\n") << qint64(-1);
    // The same content as in the row before, so the refusal comes from `accept` alone.
    QTest::newRow("pipe refused") << Maker([](const QString&) { return filledPipe("*A\nx*y\n"); }) << regular
                                  << int(Status::NotRegular) << QByteArray() << qint64(-1);
    // One byte too many, as in "one byte over", but a pipe cannot tell its length beforehand, so
    // the size stays -1.
    QTest::newRow("pipe over the limit")
        << Maker([](const QString&) { return filledPipe(QByteArray(1001, 'x')); }) << streams << int(Status::TooLarge)
        << QByteArray() << qint64(-1);
    // Files in /proc state a size of 0 and hold more: they are read to their end.
    QTest::newRow("file without a stated size")
        << Maker([](const QString&) { return QStringLiteral("/proc/self/cmdline"); }) << regular << int(Status::Read)
        << QByteArray(QFile::encodeName(QCoreApplication::arguments().first()) + '\0') << qint64(-1);
}

// Makes the row's file, reads it with the limit of 1000 and compares status, bytes, size and error
// text. An empty path means that the setup failed, and the test stops before SafeFile is called.
void TestSafeFile::read()
{
    QFETCH(Maker, make);
    QFETCH(Accept, accept);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = make(dir.path());
    QVERIFY(!path.isEmpty());
    const SafeFile::ReadResult result = SafeFile::read(path, 1000, accept);
    QCOMPARE(int(result.status), status);
    // /proc/self/cmdline holds the program's name first, then its arguments.
    if (path.startsWith("/proc/self/cmdline"))
        QVERIFY(result.bytes.startsWith(bytes));
    else
        QCOMPARE(result.bytes, bytes);
    if (status == int(Status::TooLarge))
        QCOMPARE(result.size, size);
    // A missing file is reported by its status alone, without a text, just like success. The other
    // statuses must bring a text.
    QCOMPARE(result.errorText.isEmpty(), status == int(Status::Read) || status == int(Status::Missing));
}

void TestSafeFile::replace_data()
{
    // replace() compares this word for word to choose its setup, so a new kind needs a branch
    // there too; without one the row would run with no file at all.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no file") << "none" << true;
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("link to a regular file") << "link to file" << true;
    QTest::newRow("link to a named pipe") << "link to pipe" << false;
    QTest::newRow("link to /dev/full") << "link to /dev/full" << false;
    // Refused although "no file" succeeds: the link exists, and writing through it would create a
    // file at the place it points to.
    QTest::newRow("dangling link") << "dangling link" << false;
    QTest::newRow("named pipe") << "pipe" << false;
}

// Sets up one kind of path, lists the folder, replaces the content and then checks both the
// content and that the folder holds the same names as before.
void TestSafeFile::replace()
{
    QFETCH(QString, kind);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Settings.ini");
    // The target lies in the same folder as the link, so the listings below cover it as well.
    const QString target = QDir(dir.path()).filePath("target");
    const QByteArray old = "old\r\n";
    if (kind == "file")
        QVERIFY(!plainFile(dir.path(), old).isEmpty() && QFile::rename(QDir(dir.path()).filePath("file.txt"), path));
    if (kind == "link to file") {
        QVERIFY(!plainFile(dir.path(), old).isEmpty() && QFile::rename(QDir(dir.path()).filePath("file.txt"), target));
        QVERIFY(QFile::link(target, path));
    }
    if (kind == "link to pipe")
        QVERIFY(QFile::link(namedPipe(dir.path()), path));
    if (kind == "link to /dev/full")
        QVERIFY(QFile::link("/dev/full", path));
    if (kind == "dangling link")
        QVERIFY(QFile::link(target, path));
    if (kind == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Taken after the setup and before the call. QDir::System is needed to list pipes and dangling
    // links, which QDir leaves out otherwise.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    const QString error = SafeFile::replace(path, "new\r\n");
    // The returned text doubles as the result: empty means replaced.
    QCOMPARE(error.isEmpty(), replaced);
    if (replaced) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new\r\n"));
    }
    // A link stays a link (to its own target), and nothing is left beside the file.
    QCOMPARE(QFileInfo(path).isSymLink(), kind.startsWith("link") || kind == "dangling link");
    QStringList after = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // Only here is a new name expected, so it is taken out before the listings are compared. A
    // temporary file left behind would still show in any row.
    if (kind == "none")
        after.removeOne("Settings.ini");
    QCOMPARE(after, before);
    if (kind == "dangling link")
        QVERIFY(!QFileInfo::exists(target));
    // The pipe must not have been swapped for a regular file of the same name.
    if (kind == "link to pipe")
        QVERIFY(!QFileInfo(QDir(dir.path()).filePath("pipe")).isFile());
}

void TestSafeFile::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << qint64(1) << "1 byte";
    QTest::newRow("1023") << qint64(1023) << "1023 bytes";
    QTest::newRow("64 KiB") << qint64(64 * 1024) << "64 KiB";
    // 65537 / 1024 is 64.001, shown with one decimal. The ".0" tells it from exactly 64 KiB, which
    // is written without decimals.
    QTest::newRow("64 KiB + 1") << qint64(64 * 1024 + 1) << "64.0 KiB";
    // 3 << 19 is 1572864, one and a half times 1048576.
    QTest::newRow("1.5 MiB") << (qint64(3) << 19) << "1.5 MiB";
    // The product exceeds a 32-bit int, so it starts from a qint64 to be worked out in 64 bits
    // throughout.
    QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << "3 GiB";
}

void TestSafeFile::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(SafeFile::sizeText(bytes), text);
}

// Creates a QCoreApplication before the tests run, which read_data() needs for the program's
// arguments.
QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
