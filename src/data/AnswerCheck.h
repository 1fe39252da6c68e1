// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// Checks a typed answer against the answer of an item. Greek is compared letter by letter in
// the meaning of its SPIonic codes rather than as ASCII: the narrow and the wide code of a mark
// are one mark, a mark before a capital belongs to it, "s", "v" and "j" at the end of a word are
// all the final sigma, runs of spaces are one space and a closing . , : or ; does not count.
// An answer of several forms separated by ", " is right when any one of them is.
namespace AnswerCheck {

enum class Verdict
{
    Right,
    NearlyRight, // only accents, breathings, iota subscripts or diaeresis differ
    Wrong,
};

// The kinds of mark a nearly right answer has wrong.
enum Mark : unsigned
{
    Accent = 1,
    Breathing = 2,
    Subscript = 4,
    Diaeresis = 8,
};

// A part of the answer, as given, that the typed text does not match: a letter with its marks
// (`letter`) or the codes of a mark (or the bare letter where the typed text added a mark).
struct Difference
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool letter = false;

    friend bool operator==(const Difference& a, const Difference& b)
    {
        return a.start == b.start && a.length == b.length && a.letter == b.letter;
    }
};

struct Result
{
    Verdict verdict = Verdict::Wrong;
    unsigned marks = 0; // the Mark kinds that differ, for a nearly right answer
    QList<Difference> differences; // in the answer as given, in order
};

Result compareGreek(const QString& typed, const QString& answer);

// English: without regard to case, to punctuation around the answer, to runs of spaces, or to
// a leading "to ", "the ", "a " or "an ".
Result compareEnglish(const QString& typed, const QString& answer);

// "right", "nearly right: accent" (the kinds that differ, "accent, breathing" and so on), "wrong".
QString verdictText(const Result& result);

} // namespace AnswerCheck
