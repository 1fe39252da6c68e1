// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OwnFont.h"

#include "main/TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <system_error>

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

EarlyFontConfig::EarlyFontConfig()
{
    try {
        // Fontconfig reads its configuration once per process, whichever thread asks first;
        // a second asker meanwhile reads its own and keeps the first one's.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads it when it needs it, as it would anyway.
    }
}

EarlyFontConfig::~EarlyFontConfig()
{
    finish();
}

void EarlyFontConfig::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace OwnFont
