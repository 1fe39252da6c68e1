// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowCall.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace {
const QByteArray Request = "show\n";
const QByteArray Reply = "shown\n";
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

WindowCall::WindowCall(const QString& folder, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
    , m_window(window)
{
    const QString name = serverName(folder);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        QLocalServer::removeServer(name);
        m_server->listen(name);
    }
    connect(m_server, &QLocalServer::newConnection, this, &WindowCall::answer);
}

WindowCall::~WindowCall() = default;

bool WindowCall::listening() const
{
    return m_server->isListening();
}

void WindowCall::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            // Anything but the one request is ignored.
            if (socket->readLine(64) != Request || !m_window) {
                socket->disconnectFromServer();
                return;
            }
            if (m_window->isMinimized())
                m_window->showNormal();
            m_window->raise();
            m_window->activateWindow();
            socket->write(Reply);
            socket->flush();
            socket->disconnectFromServer();
            emit shown();
        });
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}

bool WindowCall::askToShow(const QString& folder, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName(folder));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine(64) == Reply;
}
