// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PassagesData.h
// The built-in longer passages, in their fixed order: passage n (1 to
// EntryCount) is Entries[n - 1].
#pragma once
namespace Passages {
struct Passage {
    const char* heading;     // English, one line, unique among the passages
    const char* origin;      // one line, UTF-8, e.g. "Homer, Iliad 1, 1–7"
    const char* translation; // English, paragraphs joined by "\r\n", UTF-8
    const char* greek;       // SPIonic ASCII, lines joined by "\r\n", no trailing break
    int lineFactor;          // the number of Greek lines + 1
};
constexpr int EntryCount = 21;
extern const Passage Entries[EntryCount];
}
