// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/AnswerCheck.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace AnswerCheck {
namespace {

// What one SPIonic mark code writes. Most marks have a narrow and a wide code; both mean the
// same mark, so the comparison goes by meaning, never by code.
struct MarkMeaning
{
    char code;
    quint8 breathing; // 0 none, 1 smooth, 2 rough
    quint8 accent; // 0 none, 1 acute, 2 grave, 3 circumflex
    bool diaeresis;
    bool subscript;
};

constexpr MarkMeaning MarkCodes[] = {
    { '0', 1, 0, false, false },
    { ')', 1, 0, false, false },
    { '9', 2, 0, false, false },
    { '(', 2, 0, false, false },
    { '/', 0, 1, false, false },
    { '&', 0, 1, false, false },
    { '\\', 0, 2, false, false },
    { '_', 0, 2, false, false },
    { '=', 0, 3, false, false },
    { '~', 0, 3, false, false },
    { '1', 1, 1, false, false },
    { '!', 1, 1, false, false },
    { '2', 1, 2, false, false },
    { '@', 1, 2, false, false },
    { '3', 2, 1, false, false },
    { '#', 2, 1, false, false },
    { '4', 2, 2, false, false },
    { '$', 2, 2, false, false },
    { ']', 1, 3, false, false },
    { '}', 1, 3, false, false },
    { '[', 2, 3, false, false },
    { '{', 2, 3, false, false },
    { '+', 0, 0, true, false },
    { '5', 0, 1, true, false },
    { '6', 0, 2, true, false },
    { '|', 0, 0, false, true },
};

const MarkMeaning* markOf(QChar c)
{
    for (const MarkMeaning& m : MarkCodes) {
        if (c == QLatin1Char(m.code))
            return &m;
    }
    return nullptr;
}

unsigned kindsOf(const MarkMeaning& m)
{
    return (m.breathing ? Breathing : 0u) | (m.accent ? Accent : 0u) | (m.diaeresis ? Diaeresis : 0u)
        | (m.subscript ? Subscript : 0u);
}

bool isLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// One letter with its marks, one space (for a run of spaces), or one other character; with the
// part of the text it was read from, and where its mark codes stand.
struct Unit
{
    enum class Kind
    {
        Letter,
        Space,
        Other,
    };
    Kind kind = Kind::Other;
    QChar base;
    quint8 breathing = 0;
    quint8 accent = 0;
    bool diaeresis = false;
    bool subscript = false;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype letterAt = 0; // the letter itself, for marking it alone
    struct Code
    {
        qsizetype at;
        unsigned kinds;
    };
    QList<Code> markCodes; // the mark codes on this letter, where they stand and what they write

    void addMark(const MarkMeaning& m, qsizetype at)
    {
        if (m.breathing)
            breathing = m.breathing;
        if (m.accent)
            accent = m.accent;
        diaeresis = diaeresis || m.diaeresis;
        subscript = subscript || m.subscript;
        markCodes.append({ at, kindsOf(m) });
        start = std::min(start, at);
        end = std::max(end, at + 1);
    }

    unsigned differingMarks(const Unit& other) const
    {
        return (breathing != other.breathing ? Breathing : 0u) | (accent != other.accent ? Accent : 0u)
            | (diaeresis != other.diaeresis ? Diaeresis : 0u) | (subscript != other.subscript ? Subscript : 0u);
    }

    bool sameBase(const Unit& other) const { return kind == other.kind && base == other.base; }
};

using Units = std::vector<Unit>;

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

// A closing . , : or ; and the spaces around it are no part of the answer, nor are spaces
// at either end.
void trimEnds(Units& units, bool stripClosingPunctuation)
{
    while (!units.empty()) {
        const Unit& last = units.back();
        const bool closing = last.kind == Unit::Kind::Other && QStringLiteral(".,:;").contains(last.base);
        if (last.kind == Unit::Kind::Space || (stripClosingPunctuation && closing))
            units.pop_back();
        else
            break;
    }
    while (!units.empty() && units.front().kind == Unit::Kind::Space)
        units.erase(units.begin());
}

Units readGreek(const QString& text, qsizetype from, qsizetype to)
{
    Units units;
    auto other = [&units](QChar c, qsizetype at) {
        Unit u;
        u.base = c;
        u.start = at;
        u.end = at + 1;
        u.letterAt = at;
        units.push_back(u);
    };
    // Marks written before a capital, waiting for it.
    QList<qsizetype> waiting;
    qsizetype i = from;
    while (i < to) {
        const QChar c = text[i];
        if (isSpace(c)) {
            Unit u;
            u.kind = Unit::Kind::Space;
            u.base = u' ';
            u.start = i;
            while (i < to && isSpace(text[i]))
                ++i;
            u.end = i;
            u.letterAt = u.start;
            units.push_back(u);
            continue;
        }
        if (markOf(c)) {
            qsizetype j = i;
            while (j < to && markOf(text[j]))
                ++j;
            Unit* previous = units.empty() ? nullptr : &units.back();
            const bool afterLetter
                = previous && previous->kind == Unit::Kind::Letter && previous->end == i && waiting.isEmpty();
            const bool beforeCapital = j < to && isUpper(text[j]);
            // A mark follows a small letter; on a capital it comes before it (after it only
            // for the iota subscript, or in a careless hand).
            if (afterLetter && !(isUpper(previous->base) && beforeCapital)) {
                for (qsizetype k = i; k < j; ++k)
                    previous->addMark(*markOf(text[k]), k);
            } else if (beforeCapital) {
                for (qsizetype k = i; k < j; ++k)
                    waiting.append(k);
            } else {
                for (qsizetype k = i; k < j; ++k)
                    other(text[k], k);
            }
            i = j;
            continue;
        }
        if (isLatinLetter(c)) {
            Unit u;
            u.kind = Unit::Kind::Letter;
            u.base = c;
            u.start = i;
            u.end = i + 1;
            u.letterAt = i;
            for (const qsizetype at : std::as_const(waiting))
                u.addMark(*markOf(text[at]), at);
            waiting.clear();
            units.push_back(u);
            ++i;
            continue;
        }
        other(c, i);
        ++i;
    }
    for (const qsizetype at : std::as_const(waiting))
        other(text[at], at);

    // The two codes of the final sigma are one letter; at the end of a word the medial sigma
    // is taken for it too, since readers see no difference that a typist would mean.
    for (std::size_t k = 0; k < units.size(); ++k) {
        Unit& u = units[k];
        if (u.kind != Unit::Kind::Letter)
            continue;
        const bool wordEnd = k + 1 == units.size() || units[k + 1].kind != Unit::Kind::Letter;
        if (u.base == u'j' || (u.base == u's' && wordEnd))
            u.base = u'v';
        else if (u.base == u'J' || (u.base == u'S' && wordEnd))
            u.base = u'V';
    }
    trimEnds(units, true);
    return units;
}

bool isArticle(const Units& units, const char* word)
{
    const QLatin1String w(word);
    if (units.size() <= std::size_t(w.size()))
        return false;
    for (qsizetype k = 0; k < w.size(); ++k) {
        if (units[std::size_t(k)].base != QLatin1Char(w[k]))
            return false;
    }
    return units[std::size_t(w.size())].kind == Unit::Kind::Space;
}

Units readEnglish(const QString& text, qsizetype from, qsizetype to)
{
    Units units;
    for (qsizetype i = from; i < to;) {
        Unit u;
        u.start = i;
        u.letterAt = i;
        if (text[i].isSpace()) {
            u.kind = Unit::Kind::Space;
            u.base = u' ';
            while (i < to && text[i].isSpace())
                ++i;
        } else {
            u.kind = text[i].isLetterOrNumber() ? Unit::Kind::Letter : Unit::Kind::Other;
            u.base = text[i].toCaseFolded();
            ++i;
        }
        u.end = i;
        units.push_back(u);
    }
    // Punctuation around the answer ("(to) go", "go!") does not count.
    auto trim = [&units] {
        while (!units.empty() && units.back().kind != Unit::Kind::Letter)
            units.pop_back();
        while (!units.empty() && units.front().kind != Unit::Kind::Letter)
            units.erase(units.begin());
    };
    trim();
    for (const char* article : { "to", "the", "an", "a" }) {
        if (isArticle(units, article)) {
            units.erase(units.begin(), units.begin() + qsizetype(qstrlen(article)) + 1);
            trim();
            break;
        }
    }
    return units;
}

struct Comparison
{
    Result result;
    qsizetype distance = 0; // letters to change, add or take away: which wrong form came nearest
};

// The codes of an answer letter's marks that the typed letter does not have alike, or the letter
// itself where only the typed text has the mark.
void addMarkDifferences(const Unit& answer, unsigned kinds, QList<Difference>* out)
{
    bool marked = false;
    for (const Unit::Code& code : answer.markCodes) {
        if (code.kinds & kinds) {
            out->append({ code.at, 1, false });
            marked = true;
        }
    }
    if (!marked)
        out->append({ answer.letterAt, 1, false });
}

// Too long a pair to align letter by letter: the whole answer is marked.
constexpr qsizetype AlignmentLimit = 4'000'000;

Comparison compareUnits(const Units& typed, const Units& answer)
{
    Comparison c;
    Result& r = c.result;
    const bool sameLetters = typed.size() == answer.size()
        && std::equal(typed.begin(), typed.end(), answer.begin(),
            [](const Unit& a, const Unit& b) { return a.sameBase(b); });
    if (sameLetters) {
        for (std::size_t k = 0; k < answer.size(); ++k) {
            const unsigned kinds = typed[k].differingMarks(answer[k]);
            if (kinds) {
                r.marks |= kinds;
                addMarkDifferences(answer[k], kinds, &r.differences);
            }
        }
        r.verdict = r.marks ? Verdict::NearlyRight : Verdict::Right;
        return c;
    }

    r.verdict = Verdict::Wrong;
    const qsizetype n = qsizetype(typed.size());
    const qsizetype m = qsizetype(answer.size());
    if (n * m > AlignmentLimit || n == 0 || m == 0) {
        c.distance = std::max(n, m);
        // Nothing typed: the answer is shown as it is.
        if (n > 0 && m > 0)
            r.differences.append({ answer.front().start, answer.back().end - answer.front().start, true });
        return c;
    }
    // The fewest letters to change, add or take away (marks aside) between the rest of each,
    // then forward along that path, matching as early as it allows, to the answer letters it
    // changes or misses.
    std::vector<qsizetype> cost(std::size_t((n + 1) * (m + 1)));
    auto at = [&cost, m](qsizetype i, qsizetype j) -> qsizetype& { return cost[std::size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n; i >= 0; --i) {
        for (qsizetype j = m; j >= 0; --j) {
            if (i == n || j == m) {
                at(i, j) = (n - i) + (m - j);
                continue;
            }
            const bool same = typed[std::size_t(i)].sameBase(answer[std::size_t(j)]);
            at(i, j) = std::min({ at(i + 1, j + 1) + (same ? 0 : 1), at(i + 1, j) + 1, at(i, j + 1) + 1 });
        }
    }
    c.distance = at(0, 0);

    std::vector<bool> letterWrong(std::size_t(m), false);
    std::vector<unsigned> markWrong(std::size_t(m), 0);
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        const bool both = i < n && j < m;
        const bool same = both && typed[std::size_t(i)].sameBase(answer[std::size_t(j)]);
        if (same && at(i, j) == at(i + 1, j + 1)) {
            markWrong[std::size_t(j)] = typed[std::size_t(i)].differingMarks(answer[std::size_t(j)]);
            ++i;
            ++j;
        } else if (j < m && at(i, j) == at(i, j + 1) + 1) {
            letterWrong[std::size_t(j)] = true; // not typed
            ++j;
        } else if (both && at(i, j) == at(i + 1, j + 1) + 1) {
            letterWrong[std::size_t(j)] = true; // typed as another letter
            ++i;
            ++j;
        } else {
            // Typed in excess: the answer letter at that place shows where.
            letterWrong[std::size_t(std::min(j, m - 1))] = true;
            ++i;
        }
    }
    for (std::size_t k = 0; k < std::size_t(m); ++k) {
        const Unit& a = answer[k];
        if (letterWrong[k])
            r.differences.append({ a.start, a.end - a.start, true });
        else if (markWrong[k])
            addMarkDifferences(a, markWrong[k], &r.differences);
    }
    return c;
}

// The forms an answer offers: the whole answer, and each part between ", " or line breaks.
QList<std::pair<qsizetype, qsizetype>> forms(const QString& answer)
{
    QList<std::pair<qsizetype, qsizetype>> spans{ { 0, answer.size() } };
    qsizetype from = 0;
    for (qsizetype i = 0; i <= answer.size(); ++i) {
        const bool end = i == answer.size();
        const bool comma = !end && answer[i] == u',' && i + 1 < answer.size() && answer[i + 1] == u' ';
        const bool lineBreak = !end && (answer[i] == u'\n' || answer[i] == u'\r');
        if (end || comma || lineBreak) {
            if (i > from && !(from == 0 && end))
                spans.append({ from, i });
            from = i + (comma ? 2 : 1);
        }
    }
    return spans;
}

template<typename Read>
Result compare(const QString& typed, const QString& answer, Read read)
{
    const Units typedUnits = read(typed, 0, typed.size());
    std::optional<Comparison> best;
    for (const auto& [from, to] : forms(answer)) {
        const Units answerUnits = read(answer, from, to);
        if (answerUnits.empty())
            continue;
        const Comparison c = compareUnits(typedUnits, answerUnits);
        const bool better = !best || c.result.verdict < best->result.verdict
            || (c.result.verdict == best->result.verdict && c.result.verdict == Verdict::Wrong
                && c.distance < best->distance);
        if (better)
            best = c;
        if (best->result.verdict == Verdict::Right)
            break;
    }
    if (!best)
        return Result{ typedUnits.empty() ? Verdict::Right : Verdict::Wrong, 0, {} };
    return best->result;
}

} // namespace

Result compareGreek(const QString& typed, const QString& answer)
{
    return compare(typed, answer, readGreek);
}

Result compareEnglish(const QString& typed, const QString& answer)
{
    return compare(typed, answer, readEnglish);
}

QString verdictText(const Result& result)
{
    switch (result.verdict) {
    case Verdict::Right:
        return QStringLiteral("right");
    case Verdict::Wrong:
        return QStringLiteral("wrong");
    case Verdict::NearlyRight:
        break;
    }
    QStringList kinds;
    if (result.marks & Accent)
        kinds << QStringLiteral("accent");
    if (result.marks & Breathing)
        kinds << QStringLiteral("breathing");
    if (result.marks & Subscript)
        kinds << QStringLiteral("iota subscript");
    if (result.marks & Diaeresis)
        kinds << QStringLiteral("diaeresis");
    return QStringLiteral("nearly right: ") + kinds.join(QStringLiteral(", "));
}

} // namespace AnswerCheck
