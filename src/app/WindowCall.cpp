// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowCall.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray Request = "show\n";
const QByteArray Reply = "shown\n";
constexpr int LongestLine = 64; // longer lines are not a request

bool addressFor(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Waits for fd to be ready for `events` until the deadline (a monotonic time in ms).
bool waitFor(int fd, short events, qint64 deadline)
{
    for (;;) {
        const qint64 left = deadline - QDeadlineTimer::current().deadline();
        if (left <= 0)
            return false;
        pollfd one{ fd, events, 0 };
        const int ready = ::poll(&one, 1, int(std::min<qint64>(left, 1000000)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}
} // namespace

QString WindowCall::serverName(const QString& folder)
{
    // By the folder's bytes, as the lock is made: two spellings of one folder give one name.
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir(folder).absolutePath();
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("mnemora-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(24)));
}

QString WindowCall::socketPath(const QString& folder)
{
    return QDir(QDir::tempPath()).filePath(serverName(folder));
}

WindowCall::WindowCall(const QString& folder, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    const QByteArray path = QFile::encodeName(socketPath(folder));
    // Bound in a folder only this user can enter, made reachable by this user alone, and then
    // moved into place in one step: nobody can connect meanwhile, and a socket file left by a
    // program that crashed is replaced. Only the holder of the folder's lock gets here.
    QByteArray folderTemplate = QFile::encodeName(QDir(QDir::tempPath()).filePath(QStringLiteral("mnemora-XXXXXX")));
    if (!::mkdtemp(folderTemplate.data()))
        return;
    const QByteArray bound = folderTemplate + "/s";
    sockaddr_un address;
    sockaddr_un callersAddress; // only checked: callers must be able to name the final path
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool listening = fd >= 0 && addressFor(bound, address) && addressFor(path, callersAddress)
        && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 8) == 0
        && ::chmod(bound.constData(), S_IRWXU) == 0 && ::rename(bound.constData(), path.constData()) == 0;
    ::unlink(bound.constData()); // left only if the move failed
    ::rmdir(folderTemplate.constData());
    if (!listening) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_socket = fd;
    m_path = path;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WindowCall::answer);
}

WindowCall::~WindowCall()
{
    if (m_socket < 0)
        return;
    delete m_notifier;
    ::close(m_socket);
    ::unlink(m_path.constData());
}

bool WindowCall::listening() const
{
    return m_socket >= 0;
}

void WindowCall::answer()
{
    for (;;) {
        const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return; // none left waiting (or a failure that the next call will meet again)
        auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        connect(notifier, &QObject::destroyed, [client] { ::close(client); });
        const auto line = QSharedPointer<QByteArray>::create();
        connect(notifier, &QSocketNotifier::activated, this, [this, client, notifier, line] { read(client, notifier, line); });
        read(client, notifier, line); // the request may be there already
    }
}

void WindowCall::read(int client, QSocketNotifier* notifier, const QSharedPointer<QByteArray>& line)
{
    char bytes[LongestLine];
    for (;;) {
        const ssize_t got = ::recv(client, bytes, sizeof bytes, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        if (got > 0) {
            line->append(bytes, got);
            if (!line->contains('\n') && line->size() < LongestLine)
                continue;
        }
        break;
    }
    // A whole line, too long a line, the caller gone or a failure: answered, and closed with the
    // notifier. Anything but the one request is ignored.
    notifier->setEnabled(false);
    notifier->deleteLater();
    if (line->left(line->indexOf('\n') + 1) != Request || !m_window)
        return;
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    (void)::send(client, Reply.constData(), std::size_t(Reply.size()), MSG_NOSIGNAL);
    emit shown();
}

bool WindowCall::askToShow(const QString& folder, int timeoutMs)
{
    const QByteArray path = QFile::encodeName(socketPath(folder));
    sockaddr_un address;
    if (!addressFor(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const qint64 deadline = QDeadlineTimer::current().deadline() + timeoutMs;
    bool ok = false;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            ok = true;
            break;
        }
        // EAGAIN: the program's queue of callers is full; anything else (nobody listening) ends it.
        if ((errno != EAGAIN && errno != EINTR) || QDeadlineTimer::current().deadline() >= deadline)
            break;
        ::poll(nullptr, 0, 10);
    }
    qsizetype sent = 0;
    while (ok && sent < Request.size()) {
        const ssize_t put = ::send(fd, Request.constData() + sent, std::size_t(Request.size() - sent), MSG_NOSIGNAL);
        if (put > 0)
            sent += put;
        else if (put < 0 && errno == EINTR)
            continue;
        else
            ok = put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline);
    }
    QByteArray answer;
    while (ok && !answer.contains('\n') && answer.size() < LongestLine) {
        char bytes[LongestLine];
        const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
        if (got > 0)
            answer.append(bytes, got);
        else if (got < 0 && errno == EINTR)
            continue;
        else
            ok = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLIN, deadline);
    }
    ::close(fd);
    return ok && answer == Reply;
}
