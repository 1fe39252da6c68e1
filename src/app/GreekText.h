// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTextEdit;

// Greek in the SPIonic encoding writes its accents, breathings and the iota subscript with
// ASCII marks (/ | \ - ( ) & = ...), which Qt's line breaker takes for break opportunities, so
// a long Greek line would be split inside a word. Every box that shows SPIonic text calls this
// once: from then on its lines break only at spaces and at line breaks, while the text in the
// document, what toPlainText() returns and what the user copies stay exactly as given.
// A single word wider than the box still breaks where it must. Text in any other font keeps
// Qt's usual breaking, so a box that swaps English and Greek can call it too.
namespace GreekText {

void wrapBetweenWords(QTextEdit* box);

// While the box shows the SPIonic font, a double-click selects a word and the word keys
// (Ctrl+Left and Ctrl+Right, with or without Shift, Ctrl+Backspace, Ctrl+Delete) move and
// delete by words as SPIonic has them (data/SPIonicWords.h): Qt's own words end at the marks.
void useGreekWords(QTextEdit* box);

} // namespace GreekText
