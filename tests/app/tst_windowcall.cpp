// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second Mnemora on a folder that is open asks the first one to show its window: the window
// comes forward, even from the task bar, and a socket left by a crashed program is no obstacle.
#include "app/WindowCall.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class TestWindowCall : public QObject
{
    Q_OBJECT

private slots:
    void minimisedWindowComesForward();
    void socketOfACrashedProgram();
    void otherRequestsIgnored();
    void reachesAProgramOnQtsLocalServer();
    void socketIsThisUsersAndGoesWithTheProgram();
};

namespace {
// The second program runs in another process; a thread stands in for it, since the asking
// blocks while this thread answers.
bool askFromAnotherThread(const QString& folder)
{
    std::atomic<bool> done{ false };
    std::atomic<bool> result{ false };
    std::thread asker([&] {
        result = WindowCall::askToShow(folder);
        done = true;
    });
    // Answering needs this thread's events; the asker gives up by itself after its timeout.
    (void)QTest::qWaitFor([&] { return done.load(); }, 10000);
    asker.join();
    return result;
}
} // namespace

void TestWindowCall::minimisedWindowComesForward()
{
    QTemporaryDir dir;
    QWidget window;
    QWidget other;
    window.show();
    other.show();
    window.showMinimized();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    const WindowCall call(dir.path(), &window);
    QVERIFY(call.listening());
    QSignalSpy shown(&call, &WindowCall::shown);

    QVERIFY(askFromAnotherThread(dir.path()));
    QCOMPARE(shown.count(), 1);
    QVERIFY(!window.isMinimized());
    QTRY_VERIFY(window.isActiveWindow());
    // Another spelling of the same folder reaches the same program.
    QVERIFY(askFromAnotherThread(dir.path() + QStringLiteral("/./")));
    QCOMPARE(shown.count(), 2);
}

void TestWindowCall::socketOfACrashedProgram()
{
    QTemporaryDir dir;
    // A socket file with nobody behind it, as a program killed while it listened leaves one.
    const QByteArray path = QFile::encodeName(QDir(QDir::tempPath()).filePath(WindowCall::serverName(dir.path())));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));

    QVERIFY(!WindowCall::askToShow(dir.path(), 500));
    QWidget window;
    const WindowCall call(dir.path(), &window);
    QVERIFY(call.listening());
    QVERIFY(askFromAnotherThread(dir.path()));
}

void TestWindowCall::otherRequestsIgnored()
{
    QTemporaryDir dir;
    QWidget window;
    const WindowCall call(dir.path(), &window);
    QSignalSpy shown(&call, &WindowCall::shown);
    QLocalSocket socket;
    socket.connectToServer(WindowCall::serverName(dir.path()));
    QVERIFY(socket.waitForConnected(2000));
    socket.write("quit\n");
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(socket.readAll(), QByteArray());
}

void TestWindowCall::reachesAProgramOnQtsLocalServer()
{
    // A program that listens through Qt's local server, as earlier versions did.
    QTemporaryDir dir;
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY(server.listen(WindowCall::serverName(dir.path())));
    QCOMPARE(server.fullServerName(), WindowCall::socketPath(dir.path()));
    QByteArray heard;
    connect(&server, &QLocalServer::newConnection, &server, [&] {
        QLocalSocket* socket = server.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, socket, [&heard, socket] {
            if (!socket->canReadLine())
                return;
            heard = socket->readLine(64);
            socket->write("shown\n");
            socket->flush();
            socket->disconnectFromServer();
        });
    });
    QVERIFY(askFromAnotherThread(dir.path()));
    QCOMPARE(heard, QByteArray("show\n"));
}

void TestWindowCall::socketIsThisUsersAndGoesWithTheProgram()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(WindowCall::socketPath(dir.path()));
    {
        QWidget window;
        const WindowCall call(dir.path(), &window);
        QVERIFY(call.listening());
        struct stat status{};
        QCOMPARE(::lstat(path.constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_uid, ::getuid());
        QCOMPARE(int(status.st_mode & 077), 0);
    }
    QVERIFY(!QFile::exists(QFile::decodeName(path)));
    QVERIFY(!WindowCall::askToShow(dir.path(), 300));
}

QTEST_MAIN(TestWindowCall)
#include "tst_windowcall.moc"
