// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Words in SPIonic Greek: marks, digits and the apostrophe of elision belong to their word.
#include "data/SPIonicWords.h"

#include <QTest>

// Each case is one marked string that holds both the text and the expected answer. The tests strip
// the markers and compare positions, for word selection and for word-wise cursor moves.
class TestSPIonicWords : public QObject
{
    Q_OBJECT

private slots:
    void wordAround_data();
    void wordAround();
    void moves_data();
    void moves();
};

namespace {
// The marked text: "[" and "]" stand for the positions expected, "^" for the position given.
struct Marked
{
    QString text;
    // The value -1 means that the marker did not occur; positions count from 0 in the text without
    // markers.
    int given = -1;
    int first = -1;
    int second = -1;
};

// A marker's position is the number of characters kept before it. "[lo/go^v]," gives the text
// "lo/gov," with first 0, given 5 and second 6. Several markers may share one position.
Marked parse(const QString& marked)
{
    Marked result;
    for (const QChar c : marked) {
        const int here = static_cast<int>(result.text.size());
        if (c == QLatin1Char('^'))
            result.given = here;
        else if (c == QLatin1Char('['))
            result.first = here;
        else if (c == QLatin1Char(']'))
            result.second = here;
        else
            result.text += c;
    }
    return result;
}
} // namespace

void TestSPIonicWords::wordAround_data()
{
    // Which word a double-click at "^" selects, from "[" to "]".
    QTest::addColumn<QString>("marked");
    QTest::newRow("smooth breathing and acute") << "mh~nin [a!e^ide] qea\\";
    QTest::newRow("at the word's first mark") << "mh~nin [a!^eide] qea\\";
    QTest::newRow("grave at the end") << "mh~nin a!eide [qe^a\\]";
    QTest::newRow("iota subscript and circumflex") << "[a)rx^h~|] h}n";
    QTest::newRow("digit codes") << "0En [9o^9]";
    QTest::newRow("capital with its breathing") << "[0A^xilh~ov] ou0lome/nhn";
    QTest::newRow("diaeresis") << "[Phlhi+^a&dew] 0Axilh~ov";
    QTest::newRow("apostrophe of elision") << "h4 [muri^/'] 0Axaioi~v";
    QTest::newRow("comma ends a word") << "[lo/go^v], kai\\";
    QTest::newRow("raised dot ends a word") << "[qeo/^n]:";
    QTest::newRow("question mark ends a word") << "[ti/^];";
    QTest::newRow("dash ends a word") << "a-[b^c]";
    QTest::newRow("full stop ends a word") << "lo/gov.[0E^n]";
    // The position behind the last letter still belongs to the word, so the whole word is
    // selected.
    QTest::newRow("just after a word") << "[lo/gov]^ kai\\";
    // With a blank on both sides start and end are equal, and the selection is empty.
    QTest::newRow("between spaces") << "a [^] b";
}

void TestSPIonicWords::wordAround()
{
    QFETCH(QString, marked);
    const Marked m = parse(marked);
    QCOMPARE(SPIonicWords::wordStart(m.text, m.given), m.first);
    QCOMPARE(SPIonicWords::wordEnd(m.text, m.given), m.second);
}

void TestSPIonicWords::moves_data()
{
    // Ctrl+Left from "^" lands at "[", Ctrl+Right at "]".
    QTest::addColumn<QString>("marked");
    // The move to the right also passes the blank and lands on the next word's first character,
    // not on the end of this one.
    QTest::newRow("inside a word with marks") << "mh~nin [a!e^ide ]qea\\";
    QTest::newRow("at a word's start") << "[mh~nin ^a!eide]";
    QTest::newRow("over a comma and a space") << "[lo/gov, ^kai\\]";
    QTest::newRow("from the end of a word") << "h4 [muri/'^, ]0Axaioi~v";
    QTest::newRow("across a line break") << "[a!eide^\n]qea\\";
    // The second "]" overwrites the first while parsing, so the expected positions are 0 for left
    // and 6, the end of the text, for right.
    QTest::newRow("at the start of the text") << "[^]mh~nin]";
    // There is no further word, so the right move stays at the end of the text.
    QTest::newRow("at the end of the text") << "[qea\\^]";
}

void TestSPIonicWords::moves()
{
    QFETCH(QString, marked);
    const Marked m = parse(marked);
    QCOMPARE(SPIonicWords::previousWordStart(m.text, m.given), m.first);
    QCOMPARE(SPIonicWords::nextWordStart(m.text, m.given), m.second);
}

QTEST_GUILESS_MAIN(TestSPIonicWords)
#include "tst_spionicwords.moc"
