#include "data/SearchMatch.h"

#include <type_traits>

namespace {
char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool sameIgnoringAsciiCase(QStringView text, qsizetype at, QStringView search)
{
    for (qsizetype i = 0; i < search.size(); ++i) {
        if (asciiLower(text[at + i].unicode()) != asciiLower(search[i].unicode()))
            return false;
    }
    return true;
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
    const qsizetype first = text.indexOf(search, 0, Qt::CaseInsensitive);
    if (first < 0)
        return false;
    return !wholeWord || isWholeWordAt(text, first, search.size());
}

Matcher::Matcher(const QString& search, bool wholeWord)
    : m_search(search)
    , m_wholeWord(wholeWord)
{
    QByteArray lower;
    lower.reserve(search.size());
    for (const QChar c : search) {
        if (c.unicode() >= 0x80)
            return; // folding may map it to a plain letter (the Kelvin sign to k)
        lower.append(static_cast<char>(asciiLower(c.unicode())));
    }
    m_asciiLower = lower;
}

bool Matcher::matchesUtf16(QStringView text) const
{
    if (m_asciiLower.isEmpty())
        return SearchMatch::matches(text, m_search, m_wholeWord);
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= chars[i];
    if (any >= 0x80) // a letter of another script may fold to a plain one (long s to s)
        return SearchMatch::matches(text, m_search, m_wholeWord);
    return matchesAscii(chars, size);
}

bool Matcher::matches(QAnyStringView text) const
{
    return text.visit([this](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>) {
            return matchesUtf16(view);
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            const auto* chars = reinterpret_cast<const unsigned char*>(view.data());
            const qsizetype size = view.size();
            unsigned char any = 0;
            for (qsizetype i = 0; i < size; ++i)
                any |= chars[i];
            if (m_asciiLower.isEmpty() || any >= 0x80)
                return SearchMatch::matches(view.toString(), m_search, m_wholeWord);
            return matchesAscii(chars, size);
        } else {
            return matchesUtf16(view.toString());
        }
    });
}

template <typename Char> bool Matcher::matchesAscii(const Char* chars, qsizetype size) const
{
    const qsizetype length = m_asciiLower.size();
    const char* search = m_asciiLower.constData();
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c + ('a' - 'A')) : c; };
    const auto letter = [&](qsizetype i) { return lower(chars[i]) >= 'a' && lower(chars[i]) <= 'z'; };
    for (qsizetype at = 0; at + length <= size; ++at) {
        if (lower(chars[at]) != static_cast<Char>(search[0]))
            continue;
        qsizetype i = 1;
        while (i < length && lower(chars[at + i]) == static_cast<Char>(search[i]))
            ++i;
        if (i == length)
            return !m_wholeWord || ((at == 0 || !letter(at - 1)) && (at + length >= size || !letter(at + length)));
    }
    return false;
}

QList<qsizetype> occurrencesToMark(QStringView text, QStringView search, bool wholeWord)
{
    QList<qsizetype> marks;
    const qsizetype length = search.size();
    if (length == 0)
        return marks;
    qsizetype at = 0;
    while (at + length <= text.size()) {
        if (!sameIgnoringAsciiCase(text, at, search)) {
            ++at;
            continue;
        }
        if (!wholeWord || isWholeWordAt(text, at, length))
            marks.append(at);
        at += length; // the scan goes on after the occurrence, so occurrences never overlap
    }
    return marks;
}

} // namespace SearchMatch
