// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed answers against the answers of real items: Greek letter by letter in the SPIonic codes'
// meaning, English without regard to case, punctuation around it or a leading article.
#include "data/AnswerCheck.h"

#include <QTest>

using namespace AnswerCheck;

namespace {
// The answer with what the check marks: a wrong letter (with its marks) in [ ], a differing
// mark in { }, so one row shows both where and what kind of difference was found.
QString marked(const QString& answer, const QList<Difference>& differences)
{
    // The differences must be in order of position and must not overlap, since the text is copied
    // in one pass from left to right. For "leuko&v" with a mark difference at 5 of length 1,
    // "leuko" is copied, then "{&}", then the rest, "v".
    QString out;
    qsizetype at = 0;
    for (const Difference& d : differences) {
        out += answer.mid(at, d.start - at);
        out += (d.letter ? QStringLiteral("[%1]") : QStringLiteral("{%1}")).arg(answer.mid(d.start, d.length));
        at = d.start + d.length;
    }
    // Copies what follows the last difference. With an empty list this is the whole answer, which
    // is why the rows with a right answer expect it back without brackets.
    return out + answer.mid(at);
}
} // namespace

// The tests are tables: a row gives the typed text, the stored answer, the expected verdict in
// words and the answer with its marks. New behaviour is covered by adding a row, and the row's
// name tells which rule failed.
class TestAnswerCheck : public QObject
{
    Q_OBJECT

private slots:
    void greek_data();
    void greek();
    void english_data();
    void english();
    void longTextsAreMarkedWhole();
};

// In the expected verdicts, "nearly right" is for answers whose letters all agree and whose marks
// do not; it names the kinds of mark concerned. A single letter that differs makes the verdict
// "wrong".
void TestAnswerCheck::greek_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shown"); // the answer with its marked differences

    // Marks are compared by meaning: a narrow and a wide code are one mark, and the iota
    // subscript may stand before or after the accent.
    QTest::newRow("same") << "i3ppov"
                          << "i3ppov"
                          << "right"
                          << "i3ppov";
    // The two codes are different characters, so a plain comparison of the strings would reject
    // this answer.
    QTest::newRow("narrow for wide acute") << "le/wn"
                                           << "le&wn"
                                           << "right"
                                           << "le&wn";
    QTest::newRow("wide for narrow rough+acute") << "i#ppov"
                                                 << "i3ppov"
                                                 << "right"
                                                 << "i3ppov";
    QTest::newRow("subscript before accent") << "sw|&zw"
                                             << "sw&|zw"
                                             << "right"
                                             << "sw&|zw";

    // Accent only.
    QTest::newRow("accent missing") << "leukov"
                                    << "leuko&v"
                                    << "nearly right: accent"
                                    << "leuko{&}v";
    // A wrong accent is treated like a missing one: the letter below it is right, so the answer is
    // nearly right and the answer's own accent is marked.
    QTest::newRow("grave for acute") << "leuko\\v"
                                     << "leuko&v"
                                     << "nearly right: accent"
                                     << "leuko{&}v";
    // The answer has no accent at this place to point at, so the letter that wrongly received one
    // is marked instead, in braces because the letter itself is right.
    QTest::newRow("accent added") << "ku&w/n"
                                  << "ku&wn"
                                  << "nearly right: accent"
                                  << "ku&{w}n";
    // Both codes hold the same breathing, so only the accent is named. The code is a single
    // character, though, and is marked as a whole.
    QTest::newRow("accent in a combined code") << "i9ppov"
                                               << "i3ppov"
                                               << "nearly right: accent"
                                               << "i{3}ppov";
    // Breathing only.
    QTest::newRow("smooth for rough") << "i1ppov"
                                      << "i3ppov"
                                      << "nearly right: breathing"
                                      << "i{3}ppov";
    // The typed accent agrees with the one inside the answer's combined code, so the verdict
    // speaks of the breathing alone.
    QTest::newRow("breathing missing") << "o/fiv"
                                       << "o!fiv"
                                       << "nearly right: breathing"
                                       << "o{!}fiv";
    // Before a capital the breathing is written first and belongs to the letter after it. The mark
    // therefore falls on position 0, ahead of the letter.
    QTest::newRow("breathing before a capital") << "Aqhnai=oi"
                                                << "0Aqhnai=oi"
                                                << "nearly right: breathing"
                                                << "{0}Aqhnai=oi";
    // With the breathing typed, the texts differ only in the code used for the circumflex, which
    // is no difference in meaning.
    QTest::newRow("capital with its breathing") << "0Aqhnai~oi"
                                                << "0Aqhnai=oi"
                                                << "right"
                                                << "0Aqhnai=oi";
    // Iota subscript only.
    QTest::newRow("subscript missing") << "sw&zw"
                                       << "sw&|zw"
                                       << "nearly right: iota subscript"
                                       << "sw&{|}zw";
    // Diaeresis only, and marks of several kinds.
    QTest::newRow("diaeresis missing") << "prau/v"
                                       << "prau5v"
                                       << "nearly right: diaeresis"
                                       << "prau{5}v";
    // One missing code can lack two kinds of mark. The verdict names both, but there is just one
    // difference to show, since both sit in one character.
    QTest::newRow("breathing and accent") << "eipon"
                                          << "ei]pon"
                                          << "nearly right: accent, breathing"
                                          << "ei{]}pon";

    // Final sigma: s, v and j at the end of a word are one letter; inside a word s is not v.
    QTest::newRow("final s") << "leuko&s"
                             << "leuko&v"
                             << "right"
                             << "leuko&v";
    QTest::newRow("final j") << "leuko&j"
                             << "leuko&v"
                             << "right"
                             << "leuko&v";
    // The end of a word is also the place before a space, not only the end of the text.
    QTest::newRow("final s before a space") << "leuko\\s i3ppov"
                                            << "leuko\\v i3ppov"
                                            << "right"
                                            << "leuko\\v i3ppov";
    QTest::newRow("v inside a word") << "bavileu&v"
                                     << "basileu&v"
                                     << "wrong"
                                     << "ba[s]ileu&v";

    // Alternatives separated by ", ".
    QTest::newRow("second form") << "ei]pa"
                                 << "ei]pon, ei]pa"
                                 << "right"
                                 << "ei]pon, ei]pa";
    // Typing all the forms is accepted too, so the answer as a whole has to be tried besides its
    // single forms.
    QTest::newRow("whole answer") << "ei]pon, ei]pa"
                                  << "ei]pon, ei]pa"
                                  << "right"
                                  << "ei]pon, ei]pa";
    // The typed text is one letter away from either form: a for o in the first, an added n against
    // the second. The row thus also settles that the first form gets the mark here.
    QTest::newRow("nearest form marked") << "ei]pan"
                                         << "ei]pon, ei]pa"
                                         << "wrong"
                                         << "ei]p[o]n, ei]pa";
    // The positions count from the start of the whole answer and not of the form: the second form
    // begins at 8 and its mark stands at 10.
    QTest::newRow("nearly right form") << "ei=pa"
                                       << "ei]pon, ei]pa"
                                       << "nearly right: breathing"
                                       << "ei]pon, ei{]}pa";
    // The answer stays one text, so the typed part matches its first eight characters and all the
    // rest counts as missing. Neighbouring letters are reported one by one, while h! is one
    // difference because a letter takes its marks with it.
    QTest::newRow("comma without space is no separator") << "h!ggeila"
                                                         << "h!ggeila,h!ggelka"
                                                         << "wrong"
                                                         << "h!ggeila[,][h!][g][g][e][l][k][a]";

    // Spaces and closing punctuation.
    QTest::newRow("extra spaces") << "  gnw~qi    seauto&n "
                                  << "gnw~qi seauto&n"
                                  << "right"
                                  << "gnw~qi seauto&n";
    // The full stop is left out of the comparison and also gets no mark, although it is part of
    // the answer shown.
    QTest::newRow("closing full stop of the answer") << "gnw~qi seauto&n"
                                                     << "gnw~qi seauto&n."
                                                     << "right"
                                                     << "gnw~qi seauto&n.";
    QTest::newRow("closing question mark typed") << "i3ppov;"
                                                 << "i3ppov"
                                                 << "right"
                                                 << "i3ppov";
    // The answer holds nothing that corresponds to the added dot, so the character after that
    // place, the space, is marked. A missing space, in the next row, gives the same picture.
    QTest::newRow("raised dot inside counts") << "gnw~qi: seauto&n"
                                              << "gnw~qi seauto&n"
                                              << "wrong"
                                              << "gnw~qi[ ]seauto&n";
    QTest::newRow("space missing") << "gnw~qiseauto&n"
                                   << "gnw~qi seauto&n"
                                   << "wrong"
                                   << "gnw~qi[ ]seauto&n";

    // Other differences are wrong, and the letters are marked with their marks.
    QTest::newRow("wrong letter") << "le&on"
                                  << "le&wn"
                                  << "wrong"
                                  << "le&[w]n";
    // Marks take up positions of their own: h is the fifth letter, yet it starts at 6 because of
    // the two marks before it. Counting letters alone would put the bracket in the wrong place.
    QTest::newRow("wrong letter after a breathing") << "a)lw&pec"
                                                    << "a)lw&phc"
                                                    << "wrong"
                                                    << "a)lw&p[h]c";
    // Either p could be the missing one; the row expects the second to be marked.
    QTest::newRow("letter missing") << "i3pov"
                                    << "i3ppov"
                                    << "wrong"
                                    << "i3p[p]ov";
    // The missing letter is marked together with its mark, so the difference starts at 0 and has a
    // length of 2.
    QTest::newRow("marked letter missing") << "ppov"
                                           << "i3ppov"
                                           << "wrong"
                                           << "[i3]ppov";
    // After the last letter there is no following one to mark, so an addition at the end is shown
    // on the last letter of the answer.
    QTest::newRow("letter added at the end") << "i3ppovv"
                                             << "i3ppov"
                                             << "wrong"
                                             << "i3ppo[v]";
    // The accent was typed correctly, but it belongs to the wrong letter and is bracketed with it.
    QTest::newRow("wrong letter and an accent") << "krita&v"
                                                << "krith&v"
                                                << "wrong"
                                                << "krit[h&]v";
    // Three differences at once: i lacks its accent, h has one too many, and v was typed as c. The
    // first two are shown in braces and the third in brackets, and the third alone decides the
    // verdict.
    QTest::newRow("right letters, a wrong accent beside a wrong letter") << "krith/c"
                                                                         << "kri/thv"
                                                                         << "wrong"
                                                                         << "kri{/}t{h}[v]";
    QTest::newRow("capital for small") << "Leuko&v"
                                       << "leuko&v"
                                       << "wrong"
                                       << "[l]euko&v";
    // Wrong, yet without any difference to show: there is nothing to compare letter by letter. An
    // empty list of differences therefore does not mean a right answer; the verdict has to be
    // read.
    QTest::newRow("nothing typed") << ""
                                   << "i3ppov"
                                   << "wrong"
                                   << "i3ppov";
    QTest::newRow("only spaces typed") << "   "
                                       << "i3ppov"
                                       << "wrong"
                                       << "i3ppov";
}

void TestAnswerCheck::greek()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    QFETCH(QString, shown);

    // The verdict and the marks come from the same result, so a row fails if either of them is off
    // even when the other is as expected.
    const Result result = compareGreek(typed, answer);
    QCOMPARE(verdictText(result), verdict);
    QCOMPARE(marked(answer, result.differences), shown);
}

void TestAnswerCheck::english_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shown");

    QTest::newRow("case") << "lion"
                          << "Lion"
                          << "right"
                          << "Lion";
    QTest::newRow("article the") << "the Lion"
                                 << "lion"
                                 << "right"
                                 << "lion";
    // The leading article is ignored on both sides, so it may be missing from the typed text as
    // well as added to it.
    QTest::newRow("article a in the answer") << "horse"
                                             << "A horse"
                                             << "right"
                                             << "A horse";
    QTest::newRow("article an") << "an orator"
                                << "Orator"
                                << "right"
                                << "Orator";
    QTest::newRow("to of a verb") << "announce"
                                  << "to announce"
                                  << "right"
                                  << "to announce";
    QTest::newRow("surrounding punctuation") << "\"Fox!\""
                                             << "fox."
                                             << "right"
                                             << "fox.";
    QTest::newRow("spaces") << "  white   wine "
                            << "white wine"
                            << "right"
                            << "white wine";
    // The leading "to" is dropped from each form after the answer has been split, otherwise
    // "carry" would not match the second one.
    QTest::newRow("alternatives") << "carry"
                                  << "to bring, to carry"
                                  << "right"
                                  << "to bring, to carry";
    // Dropping the article would leave nothing to compare, so a text that consists of the article
    // alone must keep it.
    QTest::newRow("the word the alone") << "the"
                                        << "The"
                                        << "right"
                                        << "The";
    // Two characters were added, the a and a space, but both belong to the same place in the
    // answer and give one mark, on the letter that follows.
    QTest::newRow("article inside counts") << "black a horse"
                                           << "black horse"
                                           << "wrong"
                                           << "black [h]orse";
    // The comparison ignores case, but the marks are set in the answer as it is written, with its
    // capital.
    QTest::newRow("wrong letter") << "Lyon"
                                  << "Lion"
                                  << "wrong"
                                  << "L[i]on";
    QTest::newRow("plural") << "horses"
                            << "horse"
                            << "wrong"
                            << "hors[e]";
    // There is no "nearly right" here as there is for Greek marks: é and e are simply two letters.
    QTest::newRow("accents are letters in English") << "cafe"
                                                    << "café"
                                                    << "wrong"
                                                    << "caf[é]";
}

void TestAnswerCheck::english()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    QFETCH(QString, shown);

    const Result result = compareEnglish(typed, answer);
    QCOMPARE(verdictText(result), verdict);
    QCOMPARE(marked(answer, result.differences), shown);
}

void TestAnswerCheck::longTextsAreMarkedWhole()
{
    // A pasted page against a long answer is not aligned letter by letter (that would take
    // seconds); the answer is marked whole instead, and a right answer is still right.
    const QString answer = QString("a)gge/llw ").repeated(300).trimmed();
    // The answer is 300 times 10 characters less the last space, 2999 in all; against 20000 typed
    // characters an alignment would have some 60 million pairs to look at.
    const QString typed = QString("b").repeated(20000);
    const Result wrong = compareGreek(typed, answer);
    QCOMPARE(wrong.verdict, Verdict::Wrong);
    // One letter difference from 0 over the full 2999 characters. The outer parentheses are needed
    // because QCOMPARE is a macro and would take the commas inside the braces as separators of its
    // arguments.
    QCOMPARE(wrong.differences, (QList<Difference>{ { 0, answer.size(), true } }));
    // Equal texts must be recognised before their length rules out an alignment, or a long right
    // answer would be called wrong.
    QCOMPARE(compareGreek(answer, answer).verdict, Verdict::Right);
}

// The comparison works on strings alone, so this test runs without an application object, unlike
// the tests of the windows.
QTEST_APPLESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
