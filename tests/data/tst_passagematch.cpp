// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The passage search's containment: case folded alike under every locale, dashes alike.
#include "data/PassageMatch.h"

#include <QLocale>
#include <QTest>

// Checks PassageMatch::contains with one table of texts and searches, each row tried under three
// default locales. The function takes no locale, so the test changes the application's default
// instead and expects the same answer each time. The rows cover letter case, the different dash
// characters and the edges of containment.
class TestPassageMatch : public QObject
{
    Q_OBJECT

private slots:
    void contains_data();
    void contains();
};

void TestPassageMatch::contains_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("found");

    QTest::newRow("case ignored") << "Euripides, Medea 1–8"
                                  << "MEDEA" << true;
    QTest::newRow("en dash in both") << "Euripides, Medea 1–8"
                                     << "a 1–8" << true;
    QTest::newRow("hyphen finds an en dash") << "Euripides, Medea 1–8"
                                             << "Medea 1-8" << true;
    QTest::newRow("en dash finds a hyphen") << "Aristophanes, Clouds 1-20"
                                            << "Clouds 1–20" << true;
    // The search holds U+2212, the mathematical minus, which is neither the hyphen nor the en dash
    // of the rows above.
    QTest::newRow("minus sign finds both") << "Homer, Iliad 1, 1–7"
                                           << "1−7" << true;
    // Dashes are alike but not skipped: "1–8" is three characters and "18" two, so they must
    // differ.
    QTest::newRow("a dash is still a character") << "Euripides, Medea 1–8"
                                                 << "Medea 18" << false;
    QTest::newRow("absent") << "Homer, Iliad 1, 1–7"
                            << "odyssey" << false;
    QTest::newRow("longer than the text") << "Iliad"
                                          << "Iliads" << false;
    QTest::newRow("empty search") << "Iliad" << QString() << true;
    QTest::newRow("accented capitals") << "Ἰλιάς the épopée"
                                       << "ÉPOPÉE" << true;
    QTest::newRow("dotless i, lower case") << "Homer, Iliad 1"
                                           << "iliad" << true;
    QTest::newRow("dotless i, upper case") << "Homer, Iliad 1"
                                           << "ILIAD" << true;
}

void TestPassageMatch::contains()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, found);
    // The user's locale makes no difference, Turkish least of all.
    for (const char* locale : { "en_GB", "tr_TR", "C" }) {
        // A QLocale made without a name takes this default, so code that leaned on it would answer
        // differently under tr_TR.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // The locale's name is the failure message, since the row's name alone would not tell
        // which of the three failed.
        QVERIFY2(PassageMatch::contains(text, search) == found, locale);
    }
    // Puts the C locale in place so that the last one tried does not carry over to later code.
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(TestPassageMatch)
#include "tst_passagematch.moc"
