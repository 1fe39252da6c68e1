// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/PassageMatch.h"

// contains() puts both texts through folded(), then looks for a plain substring.
QString PassageMatch::folded(const QString& text)
{
    QString result = text.toCaseFolded();
    for (QChar& c : result) {
        // Case folding leaves dashes alone, so they are replaced here.
        if (c == QChar(0x2013) || c == QChar(0x2212))
            c = QLatin1Char('-');
    }
    return result;
}

bool PassageMatch::contains(const QString& text, const QString& search)
{
    return folded(text).contains(folded(search));
}
