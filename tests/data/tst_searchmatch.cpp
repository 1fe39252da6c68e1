// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search's rules: which English texts are hits, and which occurrences get marked.
#include "data/SearchMatch.h"

#include <QTest>

#include <algorithm>

using Offsets = QList<qsizetype>;

namespace {
// Adds a row in the column order of matches_data(): text, search, whole word, hit. The values are
// streamed by position, so the two must change together.
void matchRow(const char* name, const QString& text, const QString& search, bool wholeWord, bool hit)
{
    QTest::newRow(name) << text << search << wholeWord << hit;
}

// Containment as Qt defines it with case ignored, the rule the linear scan must keep.
bool reference(const QString& text, const QString& search, bool wholeWord)
{
    // Only the first occurrence is tested for being a whole word, even if a later one stands
    // alone. The word test itself is SearchMatch's own, so this reference checks the finding of
    // the text, while the rows of matches_data() pin down what counts as a word.
    const qsizetype first = text.indexOf(search, 0, Qt::CaseInsensitive);
    return first >= 0 && (!wholeWord || SearchMatch::isWholeWordAt(text, first, search.size()));
}

// The counterpart for occurrencesToMark_data(); `marks` holds the start of each marked occurrence,
// in rising order.
void markRow(const char* name, const QString& text, const QString& search, bool wholeWord, const Offsets& marks)
{
    QTest::newRow(name) << text << search << wholeWord << marks;
}
} // namespace

// Two rules are tested that differ on purpose. A hit ignores case for accented letters too and,
// for whole words, looks at the first occurrence only. Marking ignores case for a to z only and
// judges each occurrence by itself, so a text can be a hit with nothing marked, or have a mark
// without being a hit.
class TestSearchMatch : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void occurrencesToMark_data();
    void occurrencesToMark();
    void matcherAgreesWithTheGeneralTest();
    void collectHitsKeepsEveryHitInOrder_data();
    void collectHitsKeepsEveryHitInOrder();
};

void TestSearchMatch::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("hit");

    matchRow("to: to go", "to go", "to", false, true);
    matchRow("to: tomorrow", "tomorrow", "to", false, true);
    matchRow("to: into", "into", "to", false, true);
    matchRow("whole to: to go", "to go", "to", true, true);
    matchRow("whole to: tomorrow", "tomorrow", "to", true, false);
    matchRow("whole to: into", "into", "to", true, false);
    // The first "to" is inside "into", and that settles it: the separate "to" at the end is not
    // considered.
    matchRow("whole to: ends the text", "go into it, to", "to", true, false);
    matchRow("whole to: alone, ends the text", "I went to", "to", true, true);

    matchRow("cat: first occurrence in a word", "concatenate; cat", "cat", false, true);
    matchRow("whole cat: first occurrence decides", "concatenate; cat", "cat", true, false);
    // An apostrophe, a hyphen and a digit all end a word, as this row and the next two show.
    matchRow("whole cat: apostrophe", "cat's", "cat", true, true);
    matchRow("whole cat: hyphen", "cat-like", "cat", true, true);
    matchRow("whole cat: digit", "cat9", "cat", true, true);
    matchRow("whole cat: catalogue", "catalogue", "cat", true, false);
    // The é before "cat" does not join it to a longer word, although it does take part in ignoring
    // case below.
    matchRow("whole cat: accented letter is no letter", "écat", "cat", true, true);

    matchRow("case: capitals", "The CAT", "cat", false, true);
    matchRow("case: accented capital", "ÉCOLE", "école", false, true);
    matchRow("case: accented capital, whole", "une ÉCOLE", "école", true, true);
    matchRow("case: search in capitals", "déjà vu", "DÉJÀ", false, true);
    // The space at the end of the search is part of it, so the text must contain that space as
    // well.
    matchRow("not trimmed", "cat", "cat ", false, false);
    matchRow("not trimmed, hit", "cat food", "cat ", false, true);
    matchRow("absent", "dog", "cat", false, false);
    matchRow("longer than the text", "ca", "cat", false, false);
    // Searches that make a scan without a failure table compare the whole search text at
    // nearly every position, from the front or from the back.
    const QString longA(9990, u'a');
    // A plain scan would compare about 5000 characters at each of 4990 positions, some 25 million
    // steps, before finding no "b".
    QTest::newRow("a x5000 + b in a x9990") << longA << QString(5000, u'a') + u'b' << false << false;
    // The same trap for a scan that compares from the end of the search backwards.
    QTest::newRow("b + a x5000 in a x9990") << longA << u'b' + QString(5000, u'a') << false << false;
    // The only occurrence starts at 4990 and ends with the text, so stopping one position early
    // would miss it.
    QTest::newRow("a x5000 + b at the end") << longA + u'b' << QString(5000, u'a') + u'b' << false << true;
    // Found at 0, but followed by another "a", so it is no whole word.
    QTest::newRow("A x5000 in a x9990, whole word") << longA << QString(5000, u'A') << true << false;
    // Each of these letters takes two UTF-16 units. Case can be ignored only if the pair is folded
    // as one character.
    matchRow("case: supplementary letter", "\U00010400", "\U00010428", false, true);
}

// Puts each row through the free function and through a Matcher, which must agree.
void TestSearchMatch::matches()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, wholeWord);
    QFETCH(bool, hit);
    QCOMPARE(SearchMatch::matches(text, search, wholeWord), hit);
    QCOMPARE(SearchMatch::Matcher(search, wholeWord).matches(text), hit);
    // The item tables hand a text of Latin-1 characters over as its bytes.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; })) {
        // Kept in a variable because the view below only points at its bytes.
        const QByteArray latin1 = text.toLatin1();
        QCOMPARE(SearchMatch::Matcher(search, wholeWord).matches(QLatin1StringView(latin1)), hit);
    }
}

// Has no table of expected results: reference() supplies them, for every search with every text
// and both settings of whole word.
void TestSearchMatch::matcherAgreesWithTheGeneralTest()
{
    // Every pairing of texts and searches, plain and not, where folding could tell them apart.
    const QStringList texts{ QString(), QStringLiteral("to"), QStringLiteral("TOmorrow, to go"),
        QStringLiteral("into the city"), QStringLiteral("Kin"), QStringLiteral("\u212Ain"), QStringLiteral("Cla\u017F"),
        QStringLiteral("class"), QStringLiteral("STRASSE"), QStringLiteral("stra\u00DFe"), QStringLiteral("\u00C9cole to"),
        QStringLiteral("a-to'b"), QStringLiteral("xtox to"), QStringLiteral("\u0130stanbul"), QStringLiteral("istanbul"),
        QStringLiteral("\U00010400 to"), QStringLiteral("x\U00010428"), QString(QChar(0xD801)) + "to",
        QStringLiteral("\u00B5m"), QStringLiteral("\u00FFes"), QStringLiteral("na\u00EFve TO") };
    const QStringList searches{ QString(), QStringLiteral("to"), QStringLiteral("TO"), QStringLiteral("k"),
        QStringLiteral("\u212A"), QStringLiteral("s"), QStringLiteral("\u017F"), QStringLiteral("ss"), QStringLiteral("\u00DF"),
        QStringLiteral("\u00E9cole"), QStringLiteral("i"), QStringLiteral("I"), QStringLiteral("\u0130"),
        QStringLiteral("tox"), QStringLiteral("to "), QStringLiteral("b"), QStringLiteral("\U00010428"),
        QStringLiteral("\U00010400 TO"), QString(QChar(0xD801)),
        QStringLiteral("\u039C"), QStringLiteral("\u0178"), QStringLiteral("\u00CF") };
    for (const bool wholeWord : { false, true }) {
        for (const QString& search : searches) {
            // One Matcher serves all the texts, so anything it wrongly kept from one text would
            // show in the next.
            const SearchMatch::Matcher matcher(search, wholeWord);
            for (const QString& text : texts) {
                const bool expected = reference(text, search, wholeWord);
                const QString what = QStringLiteral("'%1' in '%2', whole word %3").arg(search, text).arg(wholeWord);
                QVERIFY2(matcher.matches(text) == expected && SearchMatch::matches(text, search, wholeWord) == expected,
                    qPrintable(what));
                // The same text as the item tables hand it over, a byte a character.
                if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; })) {
                    const QByteArray latin1 = text.toLatin1();
                    QVERIFY2(matcher.matches(QLatin1StringView(latin1)) == expected, qPrintable(what + " (Latin-1)"));
                }
            }
        }
    }
}

void TestSearchMatch::collectHitsKeepsEveryHitInOrder_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("a few rows") << 300;
    QTest::newRow("enough for every core") << 400003; // over 100,000 hits
}

void TestSearchMatch::collectHitsKeepsEveryHitInOrder()
{
    QFETCH(int, rows);
    // Hits in runs and alone, at the first and last rows, and one text in UTF-16.
    const auto isHit = [rows](int row) {
        // Multiples of 7 give single hits, and every fifth block of 64 rows gives a run, such as
        // rows 320 to 383. Row 1, the last row and the middle one are hits whatever the count.
        return row == 1 || row == rows || row % 7 == 0 || (row / 64) % 5 == 0 || row == rows / 2;
    };
    ItemTable items;
    for (int row = 1; row <= rows; ++row) {
        // A hit reads like "in TO 7", any other row like "no 8". The number makes each text
        // different, so a hit in the wrong place is noticed. In the middle row the added α is
        // outside Latin-1, which makes that text the one in UTF-16.
        const QString top = (isHit(row) ? QStringLiteral("in TO %1") : QStringLiteral("no %1")).arg(row)
            + (row == rows / 2 ? QStringLiteral(" \u00DF\u03B1") : QString());
        items.append(Item{ QStringLiteral("S"), top, QStringLiteral("gk") });
    }
    ItemTable hits;
    // The table is not empty beforehand, and its old item would itself match "to". The checks
    // below pass only if collectHits() removes it.
    hits.append(Item{ QStringLiteral("old"), QStringLiteral("to"), QStringLiteral("to") });
    SearchMatch::collectHits(SearchMatch::Matcher(QStringLiteral("to"), true), items, hits);
    int expected = 0;
    for (int row = 1; row <= rows; ++row) {
        if (!isHit(row))
            continue;
        ++expected;
        // The count is checked first so that top() is not asked for a row beyond the end. Rows
        // count from 1 in both tables.
        if (expected > hits.count() || hits.top(expected).toString() != items.top(row).toString())
            QFAIL(qPrintable(QStringLiteral("hit %1 is not row %2").arg(expected).arg(row)));
    }
    // The loop finds missing or misplaced hits; only this finds extra ones after the last.
    QCOMPARE(hits.count(), expected);
    QCOMPARE(hits.source(1), QStringLiteral("S"));
}

void TestSearchMatch::occurrencesToMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<Offsets>("marks");

    // "ana" also starts at 3, but that overlaps the mark covering 1 to 3. The scan goes on at 4.
    markRow("ana in banana: no overlap", "banana", "ana", false, Offsets{ 1 });
    markRow("a in banana", "banana", "a", false, Offsets{ 1, 3, 5 });
    markRow("aa in aaaaa", "aaaaa", "aa", false, Offsets{ 0, 2 });
    markRow("case of a to z ignored", "BaNaNa", "ANA", false, Offsets{ 1 });
    // matches() calls the same pair a hit, but for marking É and é are different letters.
    markRow("accented capital not marked", "ÉCOLE", "école", false, Offsets{});
    markRow("accented small not marked by capital", "école", "ÉCOLE", false, Offsets{});
    markRow("accented letters exact", "une école", "école", false, Offsets{ 4 });
    markRow("both occurrences", "concatenate; cat", "cat", false, Offsets{ 3, 13 });
    // The opposite of the whole word rule in matches(), where this text is no hit: the occurrence
    // at 3 is passed over and the one at 13 is still marked.
    markRow("whole: each occurrence by itself", "concatenate; cat", "cat", true, Offsets{ 13 });
    // The last "cat", at 20, runs on into "catalogue" and gets no mark.
    markRow("whole: apostrophe, hyphen, digit, longer word", "cat's cat-like cat9 catalogue", "cat", true,
        Offsets{ 0, 6, 15 });
    // The occurrences at 0 and 3 touch each other, so neither is a whole word. Only the one at 7
    // is.
    markRow("whole: skipped occurrences still consume text", "catcat cat", "cat", true, Offsets{ 7 });
    markRow("empty search", "banana", "", false, Offsets{});
    markRow("empty text", "", "a", false, Offsets{});
    markRow("prompt text absent", "to go", "Enter search text (English)", false, Offsets{});
    // The "aa" at the start and the one at 3 each break off at a "b". The search must then resume
    // without skipping the full match at 6.
    markRow("partial match restarts inside itself", "aabaabaaab", "aaab", false, Offsets{ 6 });
    // After 0 and 4000 only 1990 characters are left from 8000 on, too few for a third mark.
    markRow("long runs, no overlap", QString(9990, u'a'), QString(4000, u'A'), false, Offsets{ 0, 4000 });
    markRow("b + a x5000 in a x9990", QString(9990, u'a'), u'b' + QString(5000, u'a'), false, Offsets{});
}

void TestSearchMatch::occurrencesToMark()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, wholeWord);
    QFETCH(Offsets, marks);
    QCOMPARE(SearchMatch::occurrencesToMark(text, search, wholeWord), marks);
}

QTEST_GUILESS_MAIN(TestSearchMatch)
#include "tst_searchmatch.moc"
