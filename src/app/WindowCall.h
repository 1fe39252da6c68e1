// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QSocketNotifier;
class QWidget;

// The program that holds a folder answers a second one started on it by bringing its window to
// the front. The call goes through a local socket that only this user can reach, named after the
// folder, and carries nothing but the request. The socket stands where Qt's local sockets put one
// of that name (in the temporary folder), so programs of either kind reach each other; it is
// handled here directly, which spares every start loading Qt's network module and the
// libraries behind it.
class WindowCall : public QObject
{
    Q_OBJECT

public:
    // Listens for the folder's calls and shows window when one comes. Only the holder of the
    // folder's lock may listen: a socket left by a program that crashed is removed first.
    WindowCall(const QString& folder, QWidget* window, QObject* parent = nullptr);
    ~WindowCall() override;

    bool listening() const;

    // Asks the program holding folder to show its window; true when it answered that it did.
    static bool askToShow(const QString& folder, int timeoutMs = 2000);

    static QString serverName(const QString& folder);
    static QString socketPath(const QString& folder); // where that name stands

signals:
    void shown();

private:
    void answer();
    void read(int client, QSocketNotifier* notifier, const QSharedPointer<QByteArray>& line);

    int m_socket = -1;
    QByteArray m_path;
    QSocketNotifier* m_notifier = nullptr;
    QPointer<QWidget> m_window;
};
