// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <thread>
#include <vector>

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

// Fonts this process lends itself when the system has none of their family.
struct LentFonts
{
    QString family;
    QStringList files;
    bool firstThatLoads; // the files are alternatives: one is enough (else all, as styles)
};

// The folder this program was started from, known before the application object is.
QString programFolder();

// Reads the system's font configuration on a thread of its own, beside the making of the
// application object: the first font asked for would otherwise read it then, on the way to the
// first paint (about 11 ms). It then lends the process the fonts of `lent` whose family the
// system lacks, as an application font would be lent later (about 3 ms on the way). finish()
// waits for it all; the destructor does too. Whatever it could not lend the caller lends
// afterwards as before: ensureSPIonic and RegisterDesignFonts find what is there.
class EarlyFontConfig
{
public:
    explicit EarlyFontConfig(std::vector<LentFonts> lent = {});
    ~EarlyFontConfig();
    EarlyFontConfig(const EarlyFontConfig&) = delete;
    EarlyFontConfig& operator=(const EarlyFontConfig&) = delete;
    void finish();

private:
    std::thread m_thread;
};

} // namespace OwnFont
