// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PrincipalPartsData.h
// The built-in table of Greek verbs and their principal parts. All Greek is
// SPIonic ASCII, shown unchanged in the SPIonic font.
#pragma once
namespace PrincipalParts {
struct VerbEntry {
    const char* headword;   // SPIonic ASCII
    const char* meaning;    // English
    const char* parts[6];   // Future, Aorist (or imperfect), Perfect, Perfect Middle/Passive, Aorist Passive, Future Passive
};
constexpr int EntryCount = 123;
extern const VerbEntry Entries[EntryCount];
}
