// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OwnFont.h"

#include "main/TForm1.h"

#include <QDir>
#include <QFile>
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

QString programFolder()
{
    // As the application object finds it on Linux.
    const QString program = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

namespace {
bool configHasFamily(const QString& family)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    bool found = false;
    if (pattern && properties
        && FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()))) {
        FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
        found = fonts && fonts->nfont > 0;
        if (fonts)
            FcFontSetDestroy(fonts);
    }
    if (properties)
        FcObjectSetDestroy(properties);
    if (pattern)
        FcPatternDestroy(pattern);
    return found;
}

void lend(const std::vector<LentFonts>& lent)
{
    for (const LentFonts& fonts : lent) {
        if (configHasFamily(fonts.family))
            continue;
        for (const QString& path : fonts.files) {
            if (!QFileInfo(path).isFile())
                continue;
            const QByteArray file = QFile::encodeName(path);
            if (FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.constData()))
                && fonts.firstThatLoads)
                break;
        }
    }
}
} // namespace

EarlyFontConfig::EarlyFontConfig(std::vector<LentFonts> lent)
{
    try {
        // Fontconfig reads its configuration once per process, whichever thread asks first;
        // a second asker meanwhile reads its own and keeps the first one's. Fonts lent here are
        // in it before the application's font list is first read, which happens after finish().
        m_thread = std::thread([lent = std::move(lent)] {
            FcInit();
            lend(lent);
        });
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
