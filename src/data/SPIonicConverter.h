// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// Unicode polytonic Greek to SPIonic ASCII, by the code table in SPIonicTable.txt (which the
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

// What the fault is, for messages: "Latin letter 'g'" and the like.
QString describe(const Fault& fault);

} // namespace SPIonicConverter
