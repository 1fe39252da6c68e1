// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// QuotationsData.h
// The built-in table of Greek quotations and sayings. Their order gives their
// numbers: quotation n (1 to EntryCount) is Entries[n - 1].
#pragma once
namespace Quotations {
struct Quotation {
    const char* greek;       // SPIonic ASCII; a quotation of several lines has them joined by "\r\n"
    const char* translation; // English, one line, UTF-8
    const char* origin;      // one line, UTF-8: author, work and place, or "Proverbial"
};
constexpr int EntryCount = 200;
extern const Quotation Entries[EntryCount];
}
