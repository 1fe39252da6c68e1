#include "data/SearchMatch.h"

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
