// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Items.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace {
// The plain meaning of an item table: a list of rows whose texts really move when swapped.
using Model = std::vector<Item>;

void modelSwap(Model& model, int rows)
{
    for (int i = 0; i < rows && i < static_cast<int>(model.size()); ++i)
        std::swap(model[static_cast<size_t>(i)].top, model[static_cast<size_t>(i)].bottom);
}

Item makeItem(int n)
{
    return Item{ QStringLiteral("S%1").arg(n % 3), QStringLiteral("top %1").arg(n), QStringLiteral("bottom %1").arg(n) };
}

bool sameRows(const ItemTable& table, const Model& model)
{
    if (table.count() != static_cast<int>(model.size()))
        return false;
    for (int row = 0; row <= table.count() + 1; ++row) {
        const Item& got = table.row(row);
        const Item expected = row >= 1 && row <= table.count() ? model[static_cast<size_t>(row - 1)] : Item{};
        if (got.source != expected.source || got.top != expected.top || got.bottom != expected.bottom)
            return false;
    }
    return true;
}
} // namespace

class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeRowsThatReallySwap();
    void copiesKeepTheirOwnOrientation();
    void textsKeepEveryCharacter_data();
    void textsKeepEveryCharacter();
    void viewsStayValidWhileTablesGrow();
    void keptBytesAreReadWhereTheyStand();
    void sourceRows_data();
    void sourceRows();
};

void TestItems::readsLikeRowsThatReallySwap()
{
    // Random sequences of every change a table undergoes, each checked against the plain model.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        ItemTable table;
        Model model;
        int next = 0;
        for (int step = 0; step < 30; ++step) {
            const int count = table.count();
            switch (random() % 8) {
            case 0:
            case 1:
                table.append(makeItem(next));
                model.push_back(makeItem(next));
                ++next;
                break;
            case 2: { // every row, or more: the whole table
                const int rows = count + static_cast<int>(random() % 2);
                table.swapTopAndBottom(rows);
                modelSwap(model, rows);
                break;
            }
            case 3: { // some leading rows only
                const int rows = count == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(count));
                table.swapTopAndBottom(rows);
                modelSwap(model, rows);
                break;
            }
            case 4:
                if (count > 0) {
                    const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(count));
                    Item changed = table.row(row);
                    changed.top = QStringLiteral("changed %1").arg(step);
                    table.setRow(row, changed);
                    model[static_cast<size_t>(row - 1)] = changed;
                }
                break;
            case 6: // a row of a copy, perhaps of the other orientation, as the working list takes it
                if (count > 0) {
                    const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(count));
                    ItemTable other = table;
                    if (random() % 2)
                        other.swapTopAndBottom(other.count());
                    Item expected = model[static_cast<size_t>(row - 1)];
                    if (other.top(row) != table.top(row))
                        std::swap(expected.top, expected.bottom);
                    table.appendRow(other, row);
                    model.push_back(expected);
                }
                break;
            case 7: { // marked rows of a copy, of the table itself or of a table of its own
                ItemTable other = table;
                Model otherModel = model;
                const unsigned kind = random() % 3;
                if (kind == 0) { // texts in another store: copied, not shared
                    other = ItemTable();
                    otherModel.clear();
                    for (int n = 0; n < 70; ++n) {
                        other.append(makeItem(1000 + n));
                        otherModel.push_back(makeItem(1000 + n));
                    }
                }
                if (kind != 1 && random() % 2) {
                    other.swapTopAndBottom(other.count());
                    modelSwap(otherModel, other.count());
                }
                if (kind == 1)
                    other = ItemTable(); // the table's rows its own, so that they grow in place
                const ItemTable& from = kind == 1 ? table : other;
                const int rows = from.count();
                // Marks past the last row, too: they are no rows.
                std::vector<std::uint64_t> marked(static_cast<size_t>(rows / 64 + 2));
                for (std::uint64_t& word : marked)
                    word = (std::uint64_t(random()) << 32) ^ random();
                table.appendMarkedRows(from, marked);
                for (int row = 1; row <= rows; ++row) {
                    if (marked[size_t(row - 1) / 64] >> ((row - 1) % 64) & 1)
                        model.push_back(otherModel[size_t(row - 1)]);
                }
                break;
            }
            case 5:
                if (random() % 4 == 0) {
                    table.clear();
                    model.clear();
                }
                break;
            }
            QVERIFY2(sameRows(table, model), qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
        }
    }
}

void TestItems::copiesKeepTheirOwnOrientation()
{
    ItemTable full;
    Model plain;
    for (int n = 1; n <= 5; ++n) {
        full.append(makeItem(n));
        plain.push_back(makeItem(n));
    }
    ItemTable work = full;
    work.swapTopAndBottom(work.count());
    Model swapped = plain;
    modelSwap(swapped, 5);
    const ItemTable saved = work; // a copy taken while swapped reads swapped
    QVERIFY(sameRows(full, plain));
    QVERIFY(sameRows(work, swapped));
    QVERIFY(sameRows(saved, swapped));

    work = full; // assignment takes the other table's orientation with its rows
    QVERIFY(sameRows(work, plain));
    ItemTable moved = std::move(work);
    moved.swapTopAndBottom(99);
    QVERIFY(sameRows(moved, swapped));
    QVERIFY(sameRows(saved, swapped));
    QVERIFY(sameRows(full, plain));
}

void TestItems::textsKeepEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << QStringLiteral("the house of a good man");
    QTest::newRow("SPIonic") << QStringLiteral("a)gge/llw lo&gov*");
    QTest::newRow("Latin-1 letters") << QString::fromUtf8("caf\xc3\xa9 na\xc3\xafve \xc3\xbf");
    QTest::newRow("Greek letters") << QString::fromUtf8("\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82 word");
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("a \xf0\x9f\x8f\x9b b");
    QTest::newRow("Latin-1 then wider") << QString::fromUtf8("\xc3\xa9\xe2\x80\x94");
    QTest::newRow("longer than a block") << QString(3 * 1024 * 1024 + 7, QLatin1Char('x')) + QChar(0x3b1);
}

void TestItems::textsKeepEveryCharacter()
{
    // Stored a byte a character where they can be: every text must still read back unchanged,
    // as a string and as a view, in either orientation.
    QFETCH(QString, text);
    ItemTable table;
    table.append(Item{ QStringLiteral("S"), QStringLiteral("before"), QStringLiteral("b") });
    table.append(Item{ text, text, QStringLiteral("other ") + text });
    table.append(Item{ QStringLiteral("S"), QStringLiteral("after"), QStringLiteral("a") });
    QCOMPARE(table.row(2).top, text);
    QCOMPARE(table.row(2).source, text);
    QCOMPARE(table.top(2).toString(), text);
    QCOMPARE(table.bottom(2).toString(), QStringLiteral("other ") + text);
    QCOMPARE(table.row(1).top, QStringLiteral("before"));
    QCOMPARE(table.row(3).top, QStringLiteral("after"));
    table.swapTopAndBottom(table.count());
    QCOMPARE(table.row(2).bottom, text);
    QCOMPARE(table.bottom(2).toString(), text);
}

void TestItems::viewsStayValidWhileTablesGrow()
{
    // A view of a row's text is kept while the table, or a table sharing its texts, grows by
    // many blocks' worth: the texts already stored must not move.
    ItemTable table;
    for (int n = 1; n <= 10; ++n)
        table.append(makeItem(n));
    const QAnyStringView kept = table.top(7);
    ItemTable grown = table;
    for (int n = 11; n <= 200000; ++n) {
        grown.append(makeItem(n));
        table.appendRow(grown, n);
    }
    QCOMPARE(kept.toString(), QStringLiteral("top 7"));
    for (int row : { 1, 10, 11, 99999, 200000 }) {
        QCOMPARE(table.row(row).top, QStringLiteral("top %1").arg(row));
        QCOMPARE(grown.row(row).bottom, QStringLiteral("bottom %1").arg(row));
    }
}

void TestItems::keptBytesAreReadWhereTheyStand()
{
    // Five blocks' worth of bytes, with a text across the boundary of the first two.
    constexpr qsizetype Block = qsizetype(1) << 21;
    QByteArray bytes(5 * Block + 123, 'x');
    const QByteArray across = "a text that runs across the end of the first block";
    bytes.replace(Block - 10, across.size(), across);
    bytes.replace(3 * Block, 5, "last!");
    const char* data = bytes.constData();

    ItemTable table;
    table.append(Item{ QStringLiteral("before"), QStringLiteral("stored before"), QStringLiteral("\u03b1") });
    table.keepBytes(bytes);
    const std::uint32_t source = table.sourceNumber(QStringLiteral("S"));
    table.appendTexts(source, QLatin1StringView(data + Block - 10, across.size()), QLatin1StringView(data, 1));
    table.appendTexts(source, QLatin1StringView(data + 3 * Block, 5), QStringLiteral("\u03b2 not kept"));
    // A second buffer is not kept: its texts are copied.
    QByteArray other("other text");
    table.keepBytes(other);
    table.appendTexts(source, QLatin1StringView(other.constData(), other.size()), QLatin1StringView());
    other.fill('z');
    // Nor are bytes that only point at memory of someone else's.
    {
        char borrowed[] = "borrowed text";
        ItemTable other;
        other.keepBytes(QByteArray::fromRawData(borrowed, sizeof borrowed - 1));
        other.appendTexts(other.sourceNumber(QString()), QLatin1StringView(borrowed, 8), QLatin1StringView());
        std::fill(std::begin(borrowed), std::end(borrowed), 'z');
        QCOMPARE(other.row(1).top, QStringLiteral("borrowed"));
    }
    // Texts added afterwards go to blocks of their own, and those already there stay.
    const QAnyStringView first = table.top(2);
    for (int n = 0; n < 100000; ++n)
        table.append(makeItem(n));
    bytes = QByteArray(); // the table's copy is the one left

    QCOMPARE(table.row(1).top, QStringLiteral("stored before"));
    QCOMPARE(table.row(1).bottom, QStringLiteral("\u03b1"));
    QCOMPARE(table.row(2).top, QString::fromLatin1(across));
    QCOMPARE(table.row(2).bottom, QStringLiteral("x"));
    QCOMPARE(first.toString(), QString::fromLatin1(across));
    QCOMPARE(static_cast<const char*>(table.top(2).data()), data + Block - 10); // not copied
    QCOMPARE(table.row(3).top, QStringLiteral("last!"));
    QCOMPARE(table.row(3).bottom, QStringLiteral("\u03b2 not kept"));
    QCOMPARE(table.row(4).top, QStringLiteral("other text"));
    QCOMPARE(table.row(4).source, QStringLiteral("S"));
    QCOMPARE(table.row(100004).top, QStringLiteral("top 99999"));
}

void TestItems::sourceRows_data()
{
    QTest::addColumn<QStringList>("sources"); // the source of each row, in order
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("rows");

    const QStringList mixed{ QStringLiteral("Colours"), QStringLiteral("Colours"), QStringLiteral("Animals"),
        QString(), QStringLiteral("colours"), QStringLiteral("Colours"), QStringLiteral("Colours "),
        QStringLiteral("Animals") };
    QTest::newRow("groups of one heading in file order") << mixed << QStringLiteral("Colours") << QList<int>{ 1, 2, 6 };
    QTest::newRow("case counts") << mixed << QStringLiteral("colours") << QList<int>{ 5 };
    QTest::newRow("spaces count") << mixed << QStringLiteral("Colours ") << QList<int>{ 7 };
    QTest::newRow("items before any heading") << mixed << QString() << QList<int>{ 4 };
    QTest::newRow("two separate groups") << mixed << QStringLiteral("Animals") << QList<int>{ 3, 8 };
    QTest::newRow("unknown name") << mixed << QStringLiteral("Birds") << QList<int>{};
    QTest::newRow("empty table") << QStringList{} << QStringLiteral("Colours") << QList<int>{};
}

void TestItems::sourceRows()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, name);
    QFETCH(QList<int>, rows);
    ItemTable table;
    for (const QString& source : sources)
        table.append(Item{ source, QStringLiteral("e"), QStringLiteral("g") });
    SourceRows index;
    index.build(table);
    const SourceRows::Range found = index.rows(name);
    QCOMPARE(QList<int>(found.begin(), found.end()), rows);

    // A rebuild forgets the rows of the table before.
    index.build(ItemTable());
    QCOMPARE(index.rows(name).size(), 0);
}

QTEST_GUILESS_MAIN(TestItems)
#include "tst_items.moc"
