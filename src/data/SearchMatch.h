// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/Items.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>

// The rules of the English search, apart from any window: which texts are hits, and which
// occurrences in a text shown get marked.
namespace SearchMatch {

// A letter here is one of A to Z in either case; accented letters, digits, apostrophes and
// hyphens are word boundaries.
bool isLetter(QChar c);

// Whether the occurrence text[start, start + length) stands alone: no letter right before it
// (unless it starts the text) and none right after it (unless it ends the text).
bool isWholeWordAt(QStringView text, qsizetype start, qsizetype length);

// Whether an item whose English text is `text` is a hit. Containment with case ignored for all
// letters (simple case folding); with whole word on, the first such occurrence alone decides.
bool matches(QStringView text, QStringView search, bool wholeWord);

// The same test as matches(), with the search prepared once for a scan of many texts. Both
// scan in time linear in the length of the text, whatever the search text.
class Matcher
{
public:
    Matcher(const QString& search, bool wholeWord);
    // Texts stored a byte a character are read as they stand, without a string made of them.
    bool matches(QAnyStringView text) const;
    // Marks each hit r among rows first..last of `items` in `words`, laid out as
    // ItemTable::appendMarkedRows reads them; the same test as matches(), with the common case
    // of a byte a character inline.
    void markHits(const ItemTable& items, int first, int last, std::uint64_t* words) const;

private:
    struct Prepared;
    std::shared_ptr<const Prepared> m_prepared;
    bool m_wholeWord;
};

// Fills `hits` with the rows of `items` whose top text `matcher` finds, in order, sharing their
// texts. A large table is scanned by every core, each taking a share of the rows.
void collectHits(const Matcher& matcher, const ItemTable& items, ItemTable& hits);

// The start offsets of the occurrences to mark in `text`, left to right. Occurrences never
// overlap, case is ignored for a to z only, and with whole word on each occurrence is judged by
// itself. An empty search marks nothing.
QList<qsizetype> occurrencesToMark(QStringView text, QStringView search, bool wholeWord);

} // namespace SearchMatch
