// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a word is in Greek written in the SPIonic encoding: a run of anything but white space
// and the punctuation . , : ; - . Breathings, accents, the iota subscript and the diaeresis are
// written with ASCII marks and digits ( ) / \ = | + 0-9 ...) and the apostrophe of elision with
// ', so all of these belong to their word. Every box that shows SPIonic selects, moves and
// deletes by these words; positions are indexes into `text`, 0 to text.size().
namespace SPIonicWords {

bool isWordCharacter(QChar c);

// The word that holds the character at `pos`, or else the one that ends at `pos`: its start
// and end. Both are `pos` when no word touches it.
int wordStart(const QString& text, int pos);
int wordEnd(const QString& text, int pos);

// Ctrl+Right: past the rest of this word and the spaces and punctuation after it.
int nextWordStart(const QString& text, int pos);
// Ctrl+Left and Ctrl+Backspace: back over spaces and punctuation, then to the word's start.
int previousWordStart(const QString& text, int pos);

} // namespace SPIonicWords
