// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SPIonicWords.h"

// Finds word boundaries by stepping from a position, one character at a time, until the kind of
// character changes. Positions are first clamped to the text, and anything outside it counts as no
// word, which stops the steps at both ends.
bool SPIonicWords::isWordCharacter(QChar c)
{
    if (c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
        return false;
    switch (c.unicode()) {
    case '.':
    case ',':
    case ':':
    case ';':
    case '-':
        return false;
    default:
        return true;
    }
}

namespace {
bool wordAt(const QString& text, int pos)
{
    return pos >= 0 && pos < text.size() && SPIonicWords::isWordCharacter(text.at(pos));
}
} // namespace

int SPIonicWords::wordStart(const QString& text, int pos)
{
    pos = qBound(0, pos, static_cast<int>(text.size()));
    // In "ab cd", position 2 touches the end of "ab", so the start is 0; wordEnd gives 2 there.
    if (!wordAt(text, pos) && !wordAt(text, pos - 1))
        return pos;
    while (wordAt(text, pos - 1))
        --pos;
    return pos;
}

int SPIonicWords::wordEnd(const QString& text, int pos)
{
    pos = qBound(0, pos, static_cast<int>(text.size()));
    if (!wordAt(text, pos))
        return pos;
    while (wordAt(text, pos))
        ++pos;
    return pos;
}

int SPIonicWords::nextWordStart(const QString& text, int pos)
{
    pos = qBound(0, pos, static_cast<int>(text.size()));
    while (wordAt(text, pos))
        ++pos;
    while (pos < text.size() && !wordAt(text, pos))
        ++pos;
    return pos;
}

int SPIonicWords::previousWordStart(const QString& text, int pos)
{
    pos = qBound(0, pos, static_cast<int>(text.size()));
    // The test for 0 is needed because position -1 is no word character either and would keep this
    // loop going.
    while (pos > 0 && !wordAt(text, pos - 1))
        --pos;
    while (wordAt(text, pos - 1))
        --pos;
    return pos;
}
