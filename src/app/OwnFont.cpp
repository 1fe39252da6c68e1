// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OwnFont.h"

#include "main/TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace OwnFont {

QStringList candidates(const QString& programFolder)
{
    const QDir dir(programFolder);
    return { QDir::cleanPath(dir.filePath(QStringLiteral("fonts/SPIonic.ttf"))),
        QDir::cleanPath(dir.filePath(QStringLiteral("../share/mnemora/SPIonic.ttf"))) };
}

Outcome ensureSPIonic(const QStringList& candidates)
{
    if (TForm1::IsSPIonicInstalled())
        return Outcome::Installed;
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile() && QFontDatabase::addApplicationFont(path) != -1)
            return Outcome::Registered;
    }
    return Outcome::Missing;
}

} // namespace OwnFont
