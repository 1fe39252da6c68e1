// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SearchMatch.h"

#include "data/Parallel.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {
char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// Simple case folding unit by unit, as QString::indexOf with Qt::CaseInsensitive compares: a
// surrogate pair is folded as one character (both halves at once), a lone surrogate stays.
struct FoldAll
{
    QStringView text;
    char16_t pendingLow = 0;

    char16_t operator()(qsizetype i)
    {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            return asciiLower(c);
        if (QChar::isLowSurrogate(c) && pendingLow) {
            const char16_t low = pendingLow;
            pendingLow = 0;
            return low;
        }
        pendingLow = 0;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            if (QChar::requiresSurrogates(folded)) {
                pendingLow = QChar::lowSurrogate(folded);
                return QChar::highSurrogate(folded);
            }
            return c; // folding never leaves the supplementary planes; keep the pair if it did
        }
        if (QChar::isSurrogate(c))
            return c;
        return static_cast<char16_t>(QChar::toCaseFolded(char32_t(c)));
    }
};

// A text stored a byte a character: Latin-1, folded as the same text in UTF-16 would be (no
// Latin-1 character needs a surrogate or folds to one).
struct FoldLatin1
{
    const unsigned char* text;
    char16_t operator()(qsizetype i) const
    {
        const unsigned char c = text[i];
        return c < 0x80 ? asciiLower(c) : static_cast<char16_t>(QChar::toCaseFolded(char32_t(c)));
    }
};

// Case of a to z only, as the marking compares.
struct FoldAscii
{
    QStringView text;
    char16_t operator()(qsizetype i) const { return asciiLower(text[i].unicode()); }
};

// Knuth-Morris-Pratt: each character of the text is looked at a bounded number of times on
// average, so a long search text over long items costs the length of the items, not their
// product (a search of "a"x5000 + "b" over texts of "a"x9990 is the case that must not stall).
class Kmp
{
public:
    Kmp() = default;
    explicit Kmp(std::u16string pattern)
        : m_pattern(std::move(pattern))
        , m_fail(m_pattern.size(), 0)
    {
        std::size_t k = 0;
        for (std::size_t i = 1; i < m_pattern.size(); ++i) {
            while (k > 0 && m_pattern[i] != m_pattern[k])
                k = m_fail[k - 1];
            if (m_pattern[i] == m_pattern[k])
                ++k;
            m_fail[i] = k;
        }
    }

    qsizetype size() const { return qsizetype(m_pattern.size()); }

    // The start of the first occurrence at or after `from` in the folded text (fold(i) gives
    // unit i, called for i = from, from + 1, ... in order), or -1.
    template <typename Fold> qsizetype find(qsizetype textSize, qsizetype from, Fold&& fold) const
    {
        const std::size_t m = m_pattern.size();
        if (m == 0)
            return from <= textSize ? from : -1;
        std::size_t k = 0;
        for (qsizetype i = from; i < textSize; ++i) {
            // Too little text left for a match even if everything matched from here on.
            if (qsizetype(m - k) > textSize - i)
                return -1;
            const char16_t c = fold(i);
            while (k > 0 && m_pattern[k] != c)
                k = m_fail[k - 1];
            if (m_pattern[k] == c && ++k == m)
                return i + 1 - qsizetype(m);
        }
        return -1;
    }

private:
    std::u16string m_pattern;
    std::vector<std::size_t> m_fail;
};

std::u16string foldedAll(QStringView search)
{
    std::u16string folded;
    folded.reserve(std::size_t(search.size()));
    FoldAll fold{ search };
    for (qsizetype i = 0; i < search.size(); ++i)
        folded.push_back(fold(i));
    return folded;
}

std::u16string foldedAscii(QStringView search)
{
    std::u16string folded;
    folded.reserve(std::size_t(search.size()));
    for (const QChar c : search)
        folded.push_back(asciiLower(c.unicode()));
    return folded;
}

bool hit(const Kmp& kmp, QStringView text, bool wholeWord)
{
    const qsizetype first = kmp.find(text.size(), 0, FoldAll{ text });
    if (first < 0)
        return false;
    return !wholeWord || SearchMatch::isWholeWordAt(text, first, kmp.size());
}

// The first occurrence of `pattern` (folded, all ASCII, at most ShortSearch long) in Latin-1
// text. No Latin-1 character beyond ASCII folds to ASCII, so comparing bytes with A to Z
// folded finds what the folding scan finds; a short search keeps the comparisons linear.
constexpr qsizetype ShortSearch = 16;
qsizetype findShortAscii(const unsigned char* text, qsizetype size, const std::string& pattern)
{
    const qsizetype m = qsizetype(pattern.size());
    const unsigned char first = static_cast<unsigned char>(pattern[0]);
    const bool letter = first >= 'a' && first <= 'z';
    // Eight bytes at a time, the places where the first character may stand are found at once:
    // a byte equal to it (a letter in either case) leaves a zero byte in `diff`.
    constexpr std::uint64_t Ones = 0x0101010101010101ull;
    const std::uint64_t caseBits = letter ? 0x20 * Ones : 0;
    const std::uint64_t firsts = first * Ones;
    const qsizetype last = size - m; // the last place an occurrence can start
    qsizetype at = 0;
    for (; at + 8 <= last + 1; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + at, 8);
        const std::uint64_t diff = (word | caseBits) ^ firsts;
        if (((diff - Ones) & ~diff & (0x80 * Ones)) == 0)
            continue; // no byte of the eight can start an occurrence
        for (qsizetype k = at; k < at + 8; ++k) {
            qsizetype i = 0;
            while (i < m && asciiLower(text[k + i]) == static_cast<unsigned char>(pattern[size_t(i)]))
                ++i;
            if (i == m)
                return k;
        }
    }
    for (; at <= last; ++at) {
        const unsigned char c = text[at];
        if ((letter ? (c | 0x20) : c) != first)
            continue;
        qsizetype i = 1;
        while (i < m && asciiLower(text[at + i]) == static_cast<unsigned char>(pattern[size_t(i)]))
            ++i;
        if (i == m)
            return at;
    }
    return -1;
}

bool hit(const Kmp& kmp, const std::string& shortAscii, QLatin1StringView text, bool wholeWord)
{
    const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    const qsizetype first
        = shortAscii.empty() ? kmp.find(size, 0, FoldLatin1{ chars }) : findShortAscii(chars, size, shortAscii);
    if (first < 0)
        return false;
    if (!wholeWord)
        return true;
    const auto letter = [](unsigned char c) { return SearchMatch::isLetter(QChar(c)); };
    const qsizetype end = first + kmp.size();
    return (first == 0 || !letter(chars[first - 1])) && (end >= size || !letter(chars[end]));
}
} // namespace

namespace SearchMatch {

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isWholeWordAt(QStringView text, qsizetype start, qsizetype length)
{
    const qsizetype end = start + length;
    if (start > 0 && isLetter(text[start - 1]))
        return false;
    return end >= text.size() || !isLetter(text[end]);
}

bool matches(QStringView text, QStringView search, bool wholeWord)
{
    return hit(Kmp(foldedAll(search)), text, wholeWord);
}

struct Matcher::Prepared
{
    Kmp kmp;
    std::string shortAscii; // the folded search when it is short and plain ASCII, else empty
};

Matcher::Matcher(const QString& search, bool wholeWord)
    : m_wholeWord(wholeWord)
{
    std::u16string folded = foldedAll(search);
    std::string shortAscii;
    if (!folded.empty() && qsizetype(folded.size()) <= ShortSearch
        && std::all_of(folded.begin(), folded.end(), [](char16_t c) { return c < 0x80; }))
        shortAscii.assign(folded.begin(), folded.end());
    m_prepared = std::make_shared<Prepared>(Prepared{ Kmp(std::move(folded)), std::move(shortAscii) });
}

bool Matcher::matches(QAnyStringView text) const
{
    return text.visit([this](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>)
            return hit(m_prepared->kmp, m_prepared->shortAscii, view, m_wholeWord);
        else if constexpr (std::is_same_v<View, QStringView>)
            return hit(m_prepared->kmp, view, m_wholeWord);
        else
            return hit(m_prepared->kmp, QStringView(view.toString()), m_wholeWord);
    });
}

void Matcher::markHits(const ItemTable& items, int first, int last, std::uint64_t* words) const
{
    const Prepared& prepared = *m_prepared;
    for (int row = first; row <= last; ++row) {
        const bool isHit = items.top(row).visit([&](auto view) {
            if constexpr (std::is_same_v<decltype(view), QLatin1StringView>)
                return hit(prepared.kmp, prepared.shortAscii, view, m_wholeWord);
            else
                return matches(view);
        });
        if (isHit)
            words[(row - 1) / ItemTable::MarkBits] |= std::uint64_t(1) << ((row - 1) % ItemTable::MarkBits);
    }
}

void collectHits(const Matcher& matcher, const ItemTable& items, ItemTable& hits)
{
    hits.clear();
    const int count = items.count();
    // Each part marks its hits in a bit set, in words of its own, and the table is built from
    // it, also by every core: a million rows take about 4 ms on two.
    constexpr int WordBits = ItemTable::MarkBits;
    std::vector<std::uint64_t> found(static_cast<size_t>(count / WordBits + 1));
    Parallel::forEachPart(count, Parallel::partsFor(count, 100000), WordBits,
        [&](int, int first, int last) { matcher.markHits(items, first, last, found.data()); });
    hits.appendMarkedRows(items, found);
}

QList<qsizetype> occurrencesToMark(QStringView text, QStringView search, bool wholeWord)
{
    QList<qsizetype> marks;
    const qsizetype length = search.size();
    if (length == 0)
        return marks;
    const Kmp kmp(foldedAscii(search));
    const FoldAscii fold{ text };
    qsizetype at = 0;
    while (at + length <= text.size()) {
        const qsizetype found = kmp.find(text.size(), at, fold);
        if (found < 0)
            break;
        if (!wholeWord || isWholeWordAt(text, found, length))
            marks.append(found);
        at = found + length; // the scan goes on after the occurrence, so occurrences never overlap
    }
    return marks;
}

} // namespace SearchMatch
