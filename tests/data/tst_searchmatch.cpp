// The search's rules: which English texts are hits, and which occurrences get marked.
#include "data/SearchMatch.h"

#include <QTest>

using Offsets = QList<qsizetype>;

class TestSearchMatch : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void occurrencesToMark_data();
    void occurrencesToMark();
};

void TestSearchMatch::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("hit");

    QTest::newRow("to: to go") << "to go" << "to" << false << true;
    QTest::newRow("to: tomorrow") << "tomorrow" << "to" << false << true;
    QTest::newRow("to: into") << "into" << "to" << false << true;
    QTest::newRow("whole to: to go") << "to go" << "to" << true << true;
    QTest::newRow("whole to: tomorrow") << "tomorrow" << "to" << true << false;
    QTest::newRow("whole to: into") << "into" << "to" << true << false;
    QTest::newRow("whole to: ends the text") << "go into it, to" << "to" << true << false;
    QTest::newRow("whole to: alone, ends the text") << "I went to" << "to" << true << true;

    QTest::newRow("cat: first occurrence in a word") << "concatenate; cat" << "cat" << false << true;
    QTest::newRow("whole cat: first occurrence decides") << "concatenate; cat" << "cat" << true << false;
    QTest::newRow("whole cat: apostrophe") << "cat's" << "cat" << true << true;
    QTest::newRow("whole cat: hyphen") << "cat-like" << "cat" << true << true;
    QTest::newRow("whole cat: digit") << "cat9" << "cat" << true << true;
    QTest::newRow("whole cat: catalogue") << "catalogue" << "cat" << true << false;
    QTest::newRow("whole cat: accented letter is no letter") << "écat" << "cat" << true << true;

    QTest::newRow("case: capitals") << "The CAT" << "cat" << false << true;
    QTest::newRow("case: accented capital") << "ÉCOLE" << "école" << false << true;
    QTest::newRow("case: accented capital, whole") << "une ÉCOLE" << "école" << true << true;
    QTest::newRow("case: search in capitals") << "déjà vu" << "DÉJÀ" << false << true;
    QTest::newRow("not trimmed") << "cat" << "cat " << false << false;
    QTest::newRow("not trimmed, hit") << "cat food" << "cat " << false << true;
    QTest::newRow("absent") << "dog" << "cat" << false << false;
    QTest::newRow("longer than the text") << "ca" << "cat" << false << false;
}

void TestSearchMatch::matches()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, wholeWord);
    QFETCH(bool, hit);
    QCOMPARE(SearchMatch::matches(text, search, wholeWord), hit);
}

void TestSearchMatch::occurrencesToMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<Offsets>("marks");

    QTest::newRow("ana in banana: no overlap") << "banana" << "ana" << false << Offsets{1};
    QTest::newRow("a in banana") << "banana" << "a" << false << Offsets{1, 3, 5};
    QTest::newRow("aa in aaaaa") << "aaaaa" << "aa" << false << Offsets{0, 2};
    QTest::newRow("case of a to z ignored") << "BaNaNa" << "ANA" << false << Offsets{1};
    QTest::newRow("accented capital not marked") << "ÉCOLE" << "école" << false << Offsets{};
    QTest::newRow("accented small not marked by capital") << "école" << "ÉCOLE" << false << Offsets{};
    QTest::newRow("accented letters exact") << "une école" << "école" << false << Offsets{4};
    QTest::newRow("both occurrences") << "concatenate; cat" << "cat" << false << Offsets{3, 13};
    QTest::newRow("whole: each occurrence by itself") << "concatenate; cat" << "cat" << true << Offsets{13};
    QTest::newRow("whole: apostrophe, hyphen, digit, longer word")
        << "cat's cat-like cat9 catalogue" << "cat" << true << Offsets{0, 6, 15};
    QTest::newRow("whole: skipped occurrences still consume text") << "catcat cat" << "cat" << true << Offsets{7};
    QTest::newRow("empty search") << "banana" << "" << false << Offsets{};
    QTest::newRow("empty text") << "" << "a" << false << Offsets{};
    QTest::newRow("prompt text absent") << "to go" << "Enter search text (English)" << false << Offsets{};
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
