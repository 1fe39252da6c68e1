// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Items.h"

#include <QTest>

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
    void referencesStayValidWhileReading();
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
            switch (random() % 6) {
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
                    table.at(row).top = QStringLiteral("changed %1").arg(step);
                    model[static_cast<size_t>(row - 1)].top = QStringLiteral("changed %1").arg(step);
                }
                break;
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

void TestItems::referencesStayValidWhileReading()
{
    // A caller may keep a row's text while it reads further rows, as with a row shown.
    // Large enough that reading it all stores the rows the way they read, part of the way through.
    ItemTable table;
    for (int n = 1; n <= 20000; ++n)
        table.append(makeItem(n));
    const ItemTable shared = table;
    table.swapTopAndBottom(table.count());
    const QString& kept = table.row(7).top;
    for (int row = 1; row <= table.count(); ++row)
        QCOMPARE(table.row(row).top, QStringLiteral("bottom %1").arg(row));
    QCOMPARE(kept, QStringLiteral("bottom 7"));
    QCOMPARE(shared.row(7).top, QStringLiteral("top 7")); // a copy is not affected
    table.swapTopAndBottom(table.count());
    for (int row = 1; row <= table.count(); ++row)
        QCOMPARE(table.row(row).top, QStringLiteral("top %1").arg(row));
    table.swapTopAndBottom(table.count());
    for (int row = table.count(); row >= 1; --row)
        QCOMPARE(table.row(row).bottom, QStringLiteral("top %1").arg(row));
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
    const std::vector<int>& found = index.rows(name);
    QCOMPARE(QList<int>(found.begin(), found.end()), rows);

    // A rebuild forgets the rows of the table before.
    index.build(ItemTable());
    QVERIFY(index.rows(name).empty());
}

QTEST_GUILESS_MAIN(TestItems)
#include "tst_items.moc"
