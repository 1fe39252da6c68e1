// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Containment with letter case ignored under the user's language.
#include "data/LocaleMatch.h"

#include <QTest>

// Checks LocaleMatch::contains row by row: contains_data() lists a text, a search, a locale name
// and the expected answer, and Qt Test runs contains() once for each row. The locale is an
// argument, so the same pair of strings can be tried under two languages and give opposite
// answers.
class TestLocaleMatch : public QObject
{
    Q_OBJECT

private slots:
    void contains_data();
    void contains();
};

void TestLocaleMatch::contains_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("found");

    QTest::newRow("case ignored") << "Euripides, Medea 1–8"
                                  << "MEDEA"
                                  << "en_GB" << true;
    QTest::newRow("across an en dash") << "Euripides, Medea 1–8"
                                       << "a 1–8"
                                       << "en_GB" << true;
    QTest::newRow("absent") << "Homer, Iliad 1, 1–7"
                            << "odyssey"
                            << "en_GB" << false;
    // The search is one letter longer than the text, six against five, so even a matching
    // beginning must not count.
    QTest::newRow("longer than the text") << "Iliad"
                                          << "Iliads"
                                          << "en_GB" << false;
    // A null QString stands for the empty search, which every text contains.
    QTest::newRow("empty search") << "Iliad" << QString() << "en_GB" << true;
    QTest::newRow("accented letters") << "Ἰλιάς the épopée"
                                      << "ÉPOPÉE"
                                      << "fr_FR" << true;
    // Turkish upper-cases i to a dotted capital, so "istanbul" no longer holds ISTANBUL.
    QTest::newRow("dotless capital, English") << "istanbul"
                                              << "ISTANBUL"
                                              << "en_GB" << true;
    QTest::newRow("dotless capital, Turkish") << "istanbul"
                                              << "ISTANBUL"
                                              << "tr_TR" << false;
    QTest::newRow("dotted capital, Turkish") << "istanbul"
                                             << "İstanbul"
                                             << "tr_TR" << true;
}

void TestLocaleMatch::contains()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, locale);
    QFETCH(bool, found);
    // The locale is built from the row's name, so the machine's own language settings don't decide
    // the result.
    QCOMPARE(LocaleMatch::contains(text, search, QLocale(locale)), found);
}

QTEST_GUILESS_MAIN(TestLocaleMatch)
#include "tst_localematch.moc"
