// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// Unicode polytonic Greek to SPIonic ASCII and back, by the code table in SPIonicTable.txt (which the
// developer tools read too).
namespace SPIonicConverter {

struct Fault
{
    enum class Kind
    {
        LatinLetter, // would silently become a Greek letter
        MarkCode, // an ASCII sign that SPIonic reads as a mark ("/" draws an acute)
        NoCode, // a character or mark the encoding cannot write
    };
    Kind kind;
    qsizetype at; // index in the text as given
    char32_t character;
};

// The text in SPIonic. Characters it cannot carry are left out and listed in faults (when
// given), so nothing turns into a different letter or mark unnoticed.
QString fromUnicode(const QString& text, QList<Fault>* faults = nullptr);

// Greek typed straight into a SPIonic text in Unicode: the runs of non-ASCII characters are
// converted and every ASCII character stays as it is (it is SPIonic already). Returns the text
// unchanged when it holds no Greek letter in Unicode. Faults index the text as given.
QString fromMixed(const QString& text, QList<Fault>* faults = nullptr);
// Converts every run of non-ASCII characters and keeps ASCII as it stands, whether or not the
// text holds Greek letters (fromMixed leaves a text without them alone).
QString fromNonAsciiRuns(const QString& text, QList<Fault>* faults = nullptr);

// True when the text holds a Greek letter or mark character in Unicode.
bool holdsUnicodeGreek(const QString& text);

// SPIonic to Unicode Greek in NFC, for text that leaves the program. Characters that are no code
// pass through unchanged.
QString toUnicode(const QString& spionic);

// What the fault is, for messages: "Latin letter 'g'" and the like.
QString describe(const Fault& fault);

} // namespace SPIonicConverter
