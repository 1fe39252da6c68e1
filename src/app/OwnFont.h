// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <thread>

// Our stand-in SPIonic font travels with the program and is lent to its own process only, so
// nothing is copied into the user's fonts; a real SPIonic, once installed, is used instead.
namespace OwnFont {

enum class Outcome
{
    Installed, // a font named SPIonic is installed: ours is not needed
    Registered, // ours was found beside the program and registered for this process
    Missing, // neither: the program shows its font-missing notice
};

// Where our font is looked for, in order: the build tree (fonts/ beside the program) and the
// installed data folder (../share/mnemora/ from the program's bin/ folder).
QStringList candidates(const QString& programFolder);

Outcome ensureSPIonic(const QStringList& candidates);

// Reads the system's font configuration on a thread of its own, beside the making of the
// application object: the first font asked for would otherwise read it then, on the way to the
// first paint (about 11 ms). finish() waits for the read; the destructor does too.
class EarlyFontConfig
{
public:
    EarlyFontConfig();
    ~EarlyFontConfig();
    EarlyFontConfig(const EarlyFontConfig&) = delete;
    EarlyFontConfig& operator=(const EarlyFontConfig&) = delete;
    void finish();

private:
    std::thread m_thread;
};

} // namespace OwnFont
