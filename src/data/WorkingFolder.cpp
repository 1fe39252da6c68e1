// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/WorkingFolder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <climits>
#include <unistd.h>
#endif

namespace {
struct Folder
{
    QString path = QDir::currentPath();
    QByteArray bytes = QFile::encodeName(path); // the name as the system holds it
    bool exact = true;
};

Folder& folder()
{
    static Folder value;
    return value;
}
} // namespace

void WorkingFolder::capture(const QString& path)
{
    folder().path = QDir(path).absolutePath();
    folder().bytes = QFile::encodeName(folder().path);
    folder().exact = true;
}

void WorkingFolder::captureCurrent()
{
    capture(QDir::currentPath());
#ifdef Q_OS_UNIX
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer)) {
        folder().bytes = QByteArray(buffer);
        // Encoding the decoded path again shows whether decoding lost anything: a byte E9 that
        // became U+FFFD comes back as EF BF BD, so the flag turns false.
        folder().exact = QFile::encodeName(folder().path) == folder().bytes;
    }
#endif
}

QString WorkingFolder::path()
{
    return folder().path;
}

bool WorkingFolder::nameIsExact()
{
    return folder().exact;
}

QString WorkingFolder::file(const QString& relativeName)
{
    return folder().exact ? QDir(folder().path).filePath(relativeName) : relativeName;
}

QString WorkingFolder::fileUrl(const QString& relativeName)
{
    QByteArray bytes = folder().bytes;
    if (!bytes.endsWith('/'))
        bytes += '/';
    bytes += QFile::encodeName(relativeName);
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

QStringList WorkingFolder::namesDifferingInCase(const QString& name)
{
    QStringList found;
    const QDir dir(folder().exact ? folder().path : QStringLiteral("."));
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            found.append(entry);
    }
    return found;
}
