// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/WorkingFolder.h"

#include <QDir>

namespace {
QString& folder()
{
    static QString value = QDir::currentPath();
    return value;
}
} // namespace

void WorkingFolder::capture(const QString& path)
{
    folder() = QDir(path).absolutePath();
}

QString WorkingFolder::path()
{
    return folder();
}

QString WorkingFolder::file(const QString& relativeName)
{
    return QDir(folder()).filePath(relativeName);
}
