// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TextPool.h"

#include <QTest>

#include <vector>

class TestTextPool : public QObject
{
    Q_OBJECT

private slots:
    void stringsKeepTheirTextsAfterThePool();
    void changingOneStringLeavesTheOthers();
};

namespace {
QString sample(int n)
{
    // Lengths from 0 up, one far longer than a block, with text that is not Latin-1 now and then.
    if (n == 7)
        return QString(200000, QLatin1Char('x'));
    QString text = QStringLiteral("item %1 ").arg(n).repeated(n % 5);
    if (n % 3 == 0)
        text += QStringLiteral("\u1F00\u03BB\u03C6\u03B1");
    return text;
}
} // namespace

void TestTextPool::stringsKeepTheirTextsAfterThePool()
{
    std::vector<QString> made;
    {
        TextPool pool;
        for (int n = 0; n < 40000; ++n) {
            const QString text = sample(n);
            if (n % 2 == 0) {
                made.push_back(pool.add(text));
            } else {
                const QByteArray latin1 = text.toLatin1();
                made.push_back(pool.addLatin1(latin1.constData(), latin1.size()));
            }
        }
    }
    for (int n = 0; n < static_cast<int>(made.size()); ++n) {
        const QString expected = n % 2 == 0 ? sample(n) : QString::fromLatin1(sample(n).toLatin1());
        QCOMPARE(made[static_cast<size_t>(n)], expected);
        // Readers of utf16() expect the NUL after the text.
        QCOMPARE(made[static_cast<size_t>(n)].utf16()[expected.size()], u'\0');
    }
}

void TestTextPool::changingOneStringLeavesTheOthers()
{
    TextPool pool;
    QString first = pool.add(u"alpha");
    const QString second = pool.add(u"beta");
    QString copy = first;
    first.append(QStringLiteral(" and more"));
    first[0] = QLatin1Char('A');
    QCOMPARE(first, QStringLiteral("Alpha and more"));
    QCOMPARE(copy, QStringLiteral("alpha"));
    QCOMPARE(second, QStringLiteral("beta"));

    // The last string left in a block may grow where the others were.
    std::vector<QString> others;
    for (int n = 0; n < 10; ++n)
        others.push_back(pool.add(QStringLiteral("other %1").arg(n)));
    QString last = pool.add(u"last");
    others.clear();
    copy.clear();
    first.clear();
    last += QStringLiteral(" grows");
    QCOMPARE(last, QStringLiteral("last grows"));
    QCOMPARE(second, QStringLiteral("beta"));
}

QTEST_GUILESS_MAIN(TestTextPool)
#include "tst_textpool.moc"
