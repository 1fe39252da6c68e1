// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SafeFile.h"

#include "data/HugePages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SafeFile {

QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return bytes == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(bytes);
    static const char* const units[] = { "KiB", "MiB", "GiB", "TiB", "PiB" };
    int unit = 0;
    qint64 scale = 1024;
    while (unit < 4 && bytes >= scale * 1024) {
        scale *= 1024;
        ++unit;
    }
    const QString number = bytes % scale == 0 ? QString::number(bytes / scale)
                                              : QString::number(double(bytes) / double(scale), 'f', 1);
    return number + u' ' + QLatin1String(units[unit]);
}

namespace {

ReadResult failed(Status status, const QString& why)
{
    ReadResult result;
    result.status = status;
    result.errorText = why;
    return result;
}

ReadResult tooLarge(qint64 size, qint64 limit)
{
    ReadResult result = failed(Status::TooLarge,
        size >= 0 ? QStringLiteral("it holds %1, more than the %2 that Mnemora reads").arg(sizeText(size), sizeText(limit))
                  : QStringLiteral("it holds more than the %1 that Mnemora reads").arg(sizeText(limit)));
    result.size = size;
    return result;
}

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is not a regular file but a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is not a regular file but a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is not a regular file but a socket");
    return QStringLiteral("it is not a regular file");
}

bool dangling(const QByteArray& native)
{
    struct stat link;
    return ::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode);
}
#endif

} // namespace

ReadResult read(const QString& path, qint64 limit, Accept accept, const std::atomic<bool>* cancel)
{
#ifdef Q_OS_UNIX
    // The step a cancellable read takes at a time: a few milliseconds from the disk cache.
    constexpr qint64 Step = qint64(16) << 20;
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT && dangling(native))
            return failed(Status::NotRegular, QStringLiteral("it is a link to a file that does not exist"));
        if (error == ENOENT)
            return failed(Status::Missing, QString());
        return failed(Status::Failed, qt_error_string(error));
    }
    // The type is judged before the file is opened: opening a named pipe waits for a writer,
    // and opening some devices does something by itself.
    if (S_ISDIR(info.st_mode) || (accept == Accept::RegularFiles && !S_ISREG(info.st_mode)))
        return failed(Status::NotRegular, kindOf(info.st_mode));
    if (S_ISREG(info.st_mode) && info.st_size > limit)
        return tooLarge(info.st_size, limit);

    // Without O_NONBLOCK a pipe swapped in since the test above would block here.
    const int flags = O_RDONLY | O_CLOEXEC | (accept == Accept::RegularFiles ? O_NONBLOCK : 0);
    int fd;
    do
        fd = ::open(native.constData(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failed(Status::Failed, qt_error_string(errno));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{ fd };
    if (::fstat(fd, &info) != 0)
        return failed(Status::Failed, qt_error_string(errno));
    if (S_ISDIR(info.st_mode) || (accept == Accept::RegularFiles && !S_ISREG(info.st_mode)))
        return failed(Status::NotRegular, kindOf(info.st_mode));
    if (S_ISREG(info.st_mode) && info.st_size > limit)
        return tooLarge(info.st_size, limit);
    if (accept == Accept::RegularFiles)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // Read to the end, but never past the limit: a file may grow while it is read, and a file in
    // /proc or a stream states no size at all.
    ReadResult result;
    QByteArray& bytes = result.bytes;
    const qint64 expected = S_ISREG(info.st_mode) ? qint64(info.st_size) : qint64(64 * 1024);
    bytes.resize(std::min(expected, limit) + 1);
    HugePages::advise(bytes.data(), size_t(bytes.size()));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                return tooLarge(S_ISREG(info.st_mode) ? qint64(filled) : -1, limit);
            bytes.resize(std::min(filled * 2, limit + 1));
        }
        if (cancel && cancel->load(std::memory_order_relaxed))
            return failed(Status::Failed, QStringLiteral("the read was cancelled"));
        const qint64 room = cancel ? std::min(Step, qint64(bytes.size()) - filled) : qint64(bytes.size()) - filled;
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(room));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(Status::Failed, qt_error_string(errno));
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        return tooLarge(S_ISREG(info.st_mode) ? qint64(filled) : -1, limit);
    bytes.resize(filled);
    return result;
#else
    Q_UNUSED(cancel)
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return failed(Status::Missing, QString());
    if (info.isDir())
        return failed(Status::NotRegular, QStringLiteral("it is a folder"));
    if (accept == Accept::RegularFiles && !info.isFile())
        return failed(Status::NotRegular, QStringLiteral("it is not a regular file"));
    if (info.size() > limit)
        return tooLarge(info.size(), limit);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Status::Failed, file.errorString());
    ReadResult result;
    result.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(Status::Failed, file.errorString());
    if (result.bytes.size() > limit)
        return tooLarge(-1, limit);
    return result;
#endif
}

QString replace(const QString& path, const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    // Done with the system's own calls on the name's bytes: Qt would make the temporary file in
    // a folder named by the decoded name, and Qt 6.4's QSaveFile::commit() renames the new file
    // over the old one even when its last write failed (a full disk).
    QByteArray target = QFile::encodeName(path);
    struct stat info;
    const bool exists = ::stat(target.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return kindOf(info.st_mode) + QStringLiteral(", so it was left as it is");
    if (!exists && errno != ENOENT)
        return qt_error_string(errno);
    struct stat link;
    if (::lstat(target.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (!exists)
            return QStringLiteral("it is a link to a file that does not exist, so it was left as it is");
        // The file the link points to is replaced; the link stays.
        char resolved[PATH_MAX];
        if (!::realpath(target.constData(), resolved))
            return qt_error_string(errno);
        target = resolved;
    }

    static int counter = 0;
    const QByteArray temporary =
        target + ".new-" + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(++counter);
    int fd;
    do
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return qt_error_string(errno);
    const auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return qt_error_string(error);
    };
    if (exists)
        ::fchmod(fd, info.st_mode & 07777); // the file keeps who may read it
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return fail(errno);
        done += wrote;
    }
    // A disk may report it full only when the data is flushed, or when the file is closed.
    if (::fsync(fd) != 0)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    return {};
#else
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        return QStringLiteral("it is not a regular file, so it was left as it is");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile::commit() in Qt 6.4 does not see a failed final flush: every step is checked.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
#endif
}

} // namespace SafeFile
