// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SPIonicConverter.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <optional>

namespace SPIonicConverter {
namespace {

// Converts between Unicode Greek and SPIonic with one table, read from a resource on first use and
// shared by both directions. Towards SPIonic, each character is decomposed, its marks are gathered
// on their letter and looked up as codes, and whatever has no code is dropped and reported. Back
// to Unicode, codes become letters with combining marks, composed at the end. Marks follow a small
// letter but precede a capital in SPIonic, and both directions keep to that order.
struct MarkCodes
{
    QString narrow;
    // Same as narrow when the table gives no separate form, so a lookup needs no fallback.
    QString wide;
};

struct Table
{
    QHash<char32_t, QChar> lower; // Greek small letter -> code
    QHash<char32_t, QChar> upper; // Greek capital -> code
    QHash<QString, MarkCodes> marks; // combining marks (in table order) -> codes
    char32_t subscriptMark = 0;
    QChar subscriptCode;
    QHash<char32_t, QChar> punctuation; // punct and also
    QHash<char32_t, char32_t> markAliases;
    // Small letters whose code is in here take the wide mark codes; capitals take the narrow ones.
    QString wideLetters; // codes
    QString plain;
    QString markCodeCharacters; // every code that is a mark
    // The other way: code -> Unicode
    QHash<QChar, QString> lowerCodes;
    QHash<QChar, QString> upperCodes;
    QHash<QChar, QString> codeMarks; // every mark code (and the subscript) -> combining marks
    QHash<QChar, QString> punctuationCodes;
};

// Turns hexadecimal code points joined by + into text: 0313+0301 gives a string of two combining
// marks.
QString chars(const QString& field)
{
    QString out;
    for (const QString& code : field.split(u'+'))
        out += QString::fromUcs4(std::u32string(1, char32_t(code.toUInt(nullptr, 16))).c_str(), 1);
    return out;
}

char32_t codePoint(const QString& field)
{
    return char32_t(field.toUInt(nullptr, 16));
}

Table load()
{
    Table table;
    QFile file(QStringLiteral(":/data/SPIonicTable.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The SPIonic code table is missing from the program");
    QStringList noCapital;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        const QString& kind = f[0];
        if (kind == QLatin1String("letter") && f.size() == 3) {
            // The first code of a letter is the one written (v, not j, for final sigma).
            if (!table.lower.contains(codePoint(f[2])))
                table.lower.insert(codePoint(f[2]), f[1][0]);
            table.lowerCodes.insert(f[1][0], chars(f[2]));
        } else if (kind == QLatin1String("mark") && f.size() == 4) {
            // A - in the third field means there is no wide form. Otherwise both codes are entered
            // in codeMarks with the same marks, so either one reads back alike.
            table.marks.insert(chars(f[3]), { f[1], f[2] == QLatin1String("-") ? f[1] : f[2] });
            table.markCodeCharacters += f[1];
            table.codeMarks.insert(f[1][0], chars(f[3]));
            if (f[2] != QLatin1String("-")) {
                table.markCodeCharacters += f[2];
                table.codeMarks.insert(f[2][0], chars(f[3]));
            }
        } else if (kind == QLatin1String("subscript") && f.size() == 3) {
            table.subscriptCode = f[1][0];
            table.subscriptMark = codePoint(f[2]);
            table.markCodeCharacters += f[1];
            table.codeMarks.insert(f[1][0], chars(f[2]));
        } else if ((kind == QLatin1String("punct") || kind == QLatin1String("also")) && f.size() == 3) {
            // An also row adds a way into a code but no way back, so two characters can share a
            // code without competing when it is read.
            table.punctuation.insert(codePoint(f[2]), f[1][0]);
            if (kind == QLatin1String("punct"))
                table.punctuationCodes.insert(f[1][0], chars(f[2]));
        } else if (kind == QLatin1String("markalias") && f.size() == 3) {
            table.markAliases.insert(codePoint(f[1]), codePoint(f[2]));
        } else if (kind == QLatin1String("nocapital") && f.size() == 2) {
            noCapital << f[1].split(QString(), Qt::SkipEmptyParts);
        } else if (kind == QLatin1String("wide") && f.size() == 2) {
            table.wideLetters += f[1];
        } else if (kind == QLatin1String("plain") && f.size() == 2) {
            for (const QString& code : f[1].split(u' ', Qt::SkipEmptyParts))
                table.plain += QChar(char16_t(code.toUInt(nullptr, 16)));
        }
    }
    // Capitals wait until the whole file is read, so nocapital rows may stand anywhere. Two small
    // letters can share a capital, as both sigmas do, and a later insert replaces an earlier one
    // in no fixed order; a nocapital row keeps a code out of that contest.
    for (auto it = table.lower.cbegin(); it != table.lower.cend(); ++it) {
        if (noCapital.contains(QString(it.value())))
            continue;
        const QString capital = QString::fromUcs4(&it.key(), 1).toUpper();
        table.upper.insert(capital.toUcs4().value(0), it.value().toUpper());
    }
    for (auto it = table.lowerCodes.cbegin(); it != table.lowerCodes.cend(); ++it) {
        if (!noCapital.contains(QString(it.key())))
            table.upperCodes.insert(it.key().toUpper(), it.value().toUpper());
    }
    return table;
}

const Table& table()
{
    static const Table loaded = load();
    return loaded;
}

// Some nonspacing marks have combining class 0, so the class alone would miss them.
bool isCombining(char32_t c)
{
    return QChar::combiningClass(c) != 0 || QChar::category(c) == QChar::Mark_NonSpacing;
}

// Codes for the marks on one letter, iota subscript apart: a breathing or diaeresis takes the
// accent into one code where the table has the pair.
bool markCodes(const QList<char32_t>& marks, bool wide, QString* out)
{
    const Table& t = table();
    QString breathing, diaeresis, accent;
    for (const char32_t m : marks) {
        const QString s = QString::fromUcs4(&m, 1);
        // Sorting the marks puts the breathing or diaeresis before the accent in the lookup key,
        // whatever order they came in. Any other mark counts as an accent here and fails at the
        // lookup unless the table has it.
        if (m == 0x0313 || m == 0x0314)
            breathing += s;
        else if (m == 0x0308)
            diaeresis += s;
        else
            accent += s;
    }
    auto code = [&](const QString& key) -> std::optional<QString> {
        const auto it = t.marks.constFind(key);
        if (it == t.marks.cend())
            return std::nullopt;
        return wide ? it->wide : it->narrow;
    };
    for (const QString& first : { breathing, diaeresis }) {
        if (first.isEmpty())
            continue;
        if (!accent.isEmpty()) {
            if (const auto both = code(first + accent)) {
                *out += *both;
                // The pair has used up the accent, so it must not be written again below.
                accent.clear();
                continue;
            }
        }
        const auto alone = code(first);
        if (!alone)
            return false;
        *out += *alone;
    }
    if (!accent.isEmpty()) {
        const auto alone = code(accent);
        if (!alone)
            return false;
        *out += *alone;
    }
    return true;
}

} // namespace

QString fromUnicode(const QString& text, QList<Fault>* faults)
{
    const Table& t = table();
    // Decompose each character on its own, keeping the index of the character it came from.
    struct Unit
    {
        char32_t c;
        qsizetype at;
    };
    QList<Unit> units;
    const QList<uint> points = text.toUcs4();
    qsizetype at = 0;
    // U+1F04 decomposes to 03B1, 0313 and 0301, and all three keep the index of the one character.
    // The index counts UTF-16 units, so a character outside the BMP advances it by two.
    for (const uint point : points) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
        for (const uint d : one.normalized(QString::NormalizationForm_D).toUcs4())
            units.append({ t.markAliases.value(char32_t(d), char32_t(d)), at });
        at += one.size();
    }

    QString out;
    auto fault = [&](Fault::Kind kind, const Unit& unit) {
        if (faults)
            faults->append({ kind, unit.at, unit.c });
    };
    // Each pass takes one base and the marks after it, so i moves on by at least one. A mark with
    // no base before it becomes a base itself and ends in the branch for other characters.
    for (qsizetype i = 0; i < units.size();) {
        const Unit base = units[i];
        qsizetype j = i + 1;
        QList<char32_t> marks;
        bool subscript = false;
        while (j < units.size() && isCombining(units[j].c)) {
            // The subscript is kept apart because its code comes last, even after a capital, whose
            // other marks stand in front.
            if (units[j].c == t.subscriptMark)
                subscript = true;
            else
                marks.append(units[j].c);
            ++j;
        }
        const bool lower = t.lower.contains(base.c);
        if (lower || t.upper.contains(base.c)) {
            const QChar letter = lower ? t.lower.value(base.c) : t.upper.value(base.c);
            QString codes;
            if (!markCodes(marks, lower && t.wideLetters.contains(letter), &codes)) {
                // The letter stays; marks the encoding cannot write are named and left out.
                for (qsizetype k = i + 1; k < j; ++k) {
                    if (units[k].c != t.subscriptMark)
                        fault(Fault::Kind::NoCode, units[k]);
                }
                // markCodes may have written some codes before it failed. Dropping them means the
                // letter carries all of these marks or none; an iota subscript is still written.
                codes.clear();
            }
            if (lower)
                out += letter + codes;
            else
                out += codes + letter;
            if (subscript)
                out += t.subscriptCode;
        } else {
            const char32_t c = base.c;
            // The order decides the outcome: a character with a punctuation code or on the plain
            // list is written before the tests that would reject it. Latin letters and digits
            // found in neither become faults.
            if (t.punctuation.contains(c))
                out += t.punctuation.value(c);
            else if (c < 0x80 && t.plain.contains(QChar(char16_t(c))))
                out += QChar(char16_t(c));
            else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                fault(Fault::Kind::LatinLetter, base);
            else if (c < 0x80 && (t.markCodeCharacters.contains(QChar(char16_t(c))) || QChar::isDigit(c)))
                fault(Fault::Kind::MarkCode, base);
            else
                fault(Fault::Kind::NoCode, base);
            for (qsizetype k = i + 1; k < j; ++k)
                fault(Fault::Kind::NoCode, units[k]);
        }
        i = j;
    }
    return out;
}

bool holdsUnicodeGreek(const QString& text)
{
    // Both ranges lie outside the surrogates, so testing single UTF-16 units is enough. Combining
    // accents from U+0300 on are not in them and do not count as Greek by themselves.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x0370 && u <= 0x03FF) || (u >= 0x1F00 && u <= 0x1FFF))
            return true;
    }
    return false;
}

QString fromMixed(const QString& text, QList<Fault>* faults)
{
    return holdsUnicodeGreek(text) ? fromNonAsciiRuns(text, faults) : text;
}

QString fromNonAsciiRuns(const QString& text, QList<Fault>* faults)
{
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        const bool ascii = text[i].unicode() < 0x80;
        // Both halves of a surrogate pair are non-ASCII, so a run never splits one. A combining
        // mark after an ASCII letter starts a new run and is converted without that letter.
        while (j < text.size() && (text[j].unicode() < 0x80) == ascii)
            ++j;
        if (ascii) {
            out += QStringView(text).sliced(i, j - i);
        } else {
            QList<Fault> found;
            out += fromUnicode(text.sliced(i, j - i), faults ? &found : nullptr);
            for (Fault& fault : found) {
                // Faults come back counted from the start of the run: 1 in a run that begins at 5
                // becomes 6. When faults is null, found stays empty and this loop does not run.
                fault.at += i;
                faults->append(fault);
            }
        }
        i = j;
    }
    return out;
}

QString toUnicode(const QString& spionic)
{
    const Table& t = table();
    QString out;
    const qsizetype n = spionic.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = spionic[i];
        if (const auto letter = t.lowerCodes.constFind(ch); letter != t.lowerCodes.cend()) {
            // A small letter takes every mark code that follows it.
            out += *letter;
            for (++i; i < n && t.codeMarks.contains(spionic[i]); ++i)
                out += t.codeMarks.value(spionic[i]);
            continue;
        }
        if (t.codeMarks.contains(ch)) {
            // Marks stand before a capital; anywhere else they are plain characters (digits,
            // brackets, slashes in ordinary text).
            qsizetype j = i;
            // The subscript ends the scan, since it is read only after its letter. If no capital
            // follows the run, just the first character is written as it is and the next pass
            // looks at the rest afresh.
            while (j < n && t.codeMarks.contains(spionic[j]) && spionic[j] != t.subscriptCode)
                ++j;
            if (j > i && j < n && t.upperCodes.contains(spionic[j])) {
                out += t.upperCodes.value(spionic[j]);
                for (qsizetype k = i; k < j; ++k)
                    out += t.codeMarks.value(spionic[k]);
                i = j + 1;
                if (i < n && spionic[i] == t.subscriptCode) {
                    out += t.codeMarks.value(t.subscriptCode);
                    ++i;
                }
                continue;
            }
            out += ch;
            ++i;
            continue;
        }
        // Only a subscript is taken after a capital; any other mark code there is left for the
        // next pass, where it may belong to a following capital.
        if (const auto capital = t.upperCodes.constFind(ch); capital != t.upperCodes.cend()) {
            out += *capital;
            ++i;
            if (i < n && spionic[i] == t.subscriptCode) {
                out += t.codeMarks.value(t.subscriptCode);
                ++i;
            }
            continue;
        }
        out += t.punctuationCodes.value(ch, QString(ch));
        ++i;
    }
    // Composing last joins each letter with the marks appended after it: 03B1, 0313, 0301 becomes
    // U+1F04. Characters that passed through are normalised too.
    return out.normalized(QString::NormalizationForm_C);
}

QString describe(const Fault& fault)
{
    const QString shown = QString::fromUcs4(&fault.character, 1);
    const QString code = QStringLiteral("U+%1").arg(QString::number(uint(fault.character), 16).toUpper().rightJustified(4, u'0'));
    switch (fault.kind) {
    case Fault::Kind::LatinLetter:
        return QStringLiteral("Latin letter '%1'").arg(shown);
    case Fault::Kind::MarkCode:
        return QStringLiteral("'%1' standing apart from a letter (SPIonic reads it as a mark)").arg(shown);
    case Fault::Kind::NoCode:
        break;
    }
    // A combining mark would attach itself to the quotation mark, so it is named by its code point
    // alone.
    if (isCombining(fault.character))
        return QStringLiteral("the mark %1, which has no SPIonic code").arg(code);
    return QStringLiteral("'%1' (%2), which has no SPIonic code").arg(shown, code);
}

} // namespace SPIonicConverter
