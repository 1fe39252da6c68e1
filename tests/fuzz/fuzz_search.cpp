// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search's matching and marking scan on any text and search text: marks lie inside the
// text, in order, never overlapping, and every mark is an occurrence of the search text.
#include "FuzzSupport.h"
#include "data/SearchMatch.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool wholeWord = data[0] & 1;
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    // A tab splits the input into the text searched and the search text.
    const qsizetype tab = all.indexOf(u'\t');
    const QString text = tab < 0 ? all : all.left(tab);
    const QString search = tab < 0 ? QString() : all.mid(tab + 1);

    const bool hit = SearchMatch::matches(text, search, wholeWord);
    const QList<qsizetype> marks = SearchMatch::occurrencesToMark(text, search, wholeWord);
    if (search.isEmpty())
        FUZZ_CHECK(marks.isEmpty());
    qsizetype previousEnd = 0;
    for (const qsizetype start : marks) {
        FUZZ_CHECK(start >= previousEnd);
        FUZZ_CHECK(start + search.size() <= text.size());
        FUZZ_CHECK(QStringView(text).mid(start, search.size()).compare(search, Qt::CaseInsensitive) == 0);
        if (wholeWord)
            FUZZ_CHECK(SearchMatch::isWholeWordAt(text, start, search.size()));
        previousEnd = start + search.size();
    }
    // Marks ignore case for a to z only and hits fold all letters, so a mark always means a hit
    // without whole word.
    if (!wholeWord && !marks.isEmpty())
        FUZZ_CHECK(hit);
    return 0;
}
