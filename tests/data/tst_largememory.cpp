// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Large arrays: shared until written, in large pages from 2 MiB on; work shared among cores.
#include "data/HugePages.h"
#include "data/Parallel.h"
#include "data/SharedArray.h"

#include <QTest>

#include <atomic>
#include <cstring>
#include <cstdint>
#include <memory>
#include <vector>

class TestLargeMemory : public QObject
{
    Q_OBJECT

private slots:
    void copiesShareUntilOneIsWritten();
    void growsAcrossTheLargePageSize();
    void largeBlocksAreWholeAlignedPages();
    void releasedPagesServeTheNextLargeArrays();
    void partsCoverEveryRowOnce_data();
    void partsCoverEveryRowOnce();
};

void TestLargeMemory::copiesShareUntilOneIsWritten()
{
    SharedArray<int> a;
    for (int i = 0; i < 5; ++i)
        a.push_back(i);
    SharedArray<int> b = a;
    QCOMPARE(&b[0], &a[0]); // not copied by the copy

    b.push_back(5);
    b.data()[0] = 100;
    QCOMPARE(a.size(), std::size_t(5));
    QCOMPARE(a[0], 0);
    QCOMPARE(b.size(), std::size_t(6));
    QCOMPARE(b[0], 100);
    QCOMPARE(b[5], 5);

    // Clearing a shared array leaves the other copy whole; clearing one's own keeps its room.
    SharedArray<int> c = b;
    c.clear();
    QVERIFY(c.empty());
    QCOMPARE(b.size(), std::size_t(6));
    const std::size_t room = b.capacity();
    const int* place = &b[0];
    c = SharedArray<int>();
    b.clear();
    QCOMPARE(b.capacity(), room);
    b.push_back(7);
    QCOMPARE(&b[0], place);

    // An item of the array itself appended as the array moves to a larger block.
    SharedArray<int> d;
    d.push_back(42);
    while (d.size() < d.capacity())
        d.push_back(1);
    d.push_back(d[0]);
    QCOMPARE(d[d.size() - 1], 42);
}

void TestLargeMemory::growsAcrossTheLargePageSize()
{
    // From malloc's sizes to blocks of whole large pages, each item kept on every move.
    struct Row
    {
        std::uint32_t a;
        std::uint64_t b;
    };
    SharedArray<Row> rows;
    const std::uint32_t count = 3 * HugePages::Size / sizeof(Row);
    for (std::uint32_t i = 0; i < count; ++i)
        rows.push_back(Row{ i, std::uint64_t(i) * 3 });
    QCOMPARE(rows.size(), std::size_t(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        if (rows[i].a != i || rows[i].b != std::uint64_t(i) * 3)
            QFAIL(qPrintable(QStringLiteral("row %1").arg(i)));
    }
    SharedArray<Row> copy = rows;
    copy.reserve(2 * count); // a copy of its own, at once
    QVERIFY(&copy[0] != &rows[0]);
    QCOMPARE(copy[count - 1].b, std::uint64_t(count - 1) * 3);
}

void TestLargeMemory::largeBlocksAreWholeAlignedPages()
{
    for (const std::size_t bytes : { HugePages::Size, HugePages::Size + 1, 5 * HugePages::Size - 3 }) {
        auto* data = static_cast<unsigned char*>(HugePages::allocate(bytes));
        QVERIFY(data);
#ifdef Q_OS_LINUX
        QCOMPARE(reinterpret_cast<std::uintptr_t>(data) % HugePages::Size, std::uintptr_t(0));
#endif
        data[0] = 1;
        data[bytes - 1] = 2;
        QCOMPARE(data[0] + data[bytes - 1], 3);
        HugePages::release(data, bytes);
    }
    HugePages::release(nullptr, HugePages::Size); // nothing to give back
    HugePages::Vector<int> numbers(HugePages::Size, 9);
    QCOMPARE(numbers.back(), 9);
}

void TestLargeMemory::releasedPagesServeTheNextLargeArrays()
{
#ifdef Q_OS_LINUX
    const std::size_t limit = HugePages::SpareLimit;
    const auto fill = [](void* data, std::size_t bytes, unsigned char value) {
        QVERIFY(data);
        std::memset(data, value, bytes);
    };
    // A block as large as the limit leaves no other spare pages.
    void* whole = HugePages::allocate(limit);
    fill(whole, limit, 1);
    HugePages::release(whole, limit);
    QCOMPARE(HugePages::spareBytes(), limit);

    // Later requests are cut from it, in whole pages, and may be written over.
    const auto start = reinterpret_cast<std::uintptr_t>(whole);
    void* first = HugePages::allocate(3 * HugePages::Size - 5);
    void* second = HugePages::allocate(2 * HugePages::Size);
    QCOMPARE(reinterpret_cast<std::uintptr_t>(first), start);
    QCOMPARE(reinterpret_cast<std::uintptr_t>(second), start + 3 * HugePages::Size);
    QCOMPARE(HugePages::spareBytes(), limit - 5 * HugePages::Size);
    fill(first, 3 * HugePages::Size - 5, 2);
    fill(second, 2 * HugePages::Size, 3);
    QCOMPARE(static_cast<unsigned char*>(first)[3 * HugePages::Size - 6], 2);
    HugePages::release(first, 3 * HugePages::Size - 5);
    HugePages::release(second, 2 * HugePages::Size);
    QCOMPARE(HugePages::spareBytes(), limit);

    // Runs are not joined again: a request larger than each is new memory, still aligned.
    void* fresh = HugePages::allocate(limit - HugePages::Size);
    QVERIFY(fresh);
    QCOMPARE(reinterpret_cast<std::uintptr_t>(fresh) % HugePages::Size, std::uintptr_t(0));
    fill(fresh, limit - HugePages::Size, 4);
    QCOMPARE(HugePages::spareBytes(), limit);

    // What is released beyond the limit goes back to the system.
    void* large = HugePages::allocate(3 * limit);
    fill(large, 3 * limit, 5);
    HugePages::release(large, 3 * limit);
    HugePages::release(fresh, limit - HugePages::Size);
    QVERIFY(HugePages::spareBytes() <= limit);
#else
    QSKIP("large pages are asked for on Linux only");
#endif
}

void TestLargeMemory::partsCoverEveryRowOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("step");
    QTest::newRow("none") << 0 << 4 << 64;
    QTest::newRow("one row, four parts") << 1 << 4 << 64;
    QTest::newRow("fewer rows than a step a part") << 130 << 4 << 64;
    QTest::newRow("uneven") << 1003 << 3 << 1;
    QTest::newRow("words of 64") << 100001 << 3 << 64;
    QTest::newRow("one part") << 500 << 1 << 64;
}

void TestLargeMemory::partsCoverEveryRowOnce()
{
    QFETCH(int, count);
    QFETCH(int, parts);
    QFETCH(int, step);
    std::unique_ptr<std::atomic<int>[]> visits(new std::atomic<int>[std::size_t(count) + 2]());
    std::atomic<bool> misplaced { false };
    std::vector<std::atomic<int>> firstOf(static_cast<std::size_t>(parts));
    for (auto& first : firstOf)
        first = -1;
    Parallel::forEachPart(count, parts, step, [&](int part, int first, int last) {
        if (part < 0 || part >= parts || first < 1 || last > count || first > last || (first - 1) % step != 0)
            misplaced = true;
        else
            firstOf[std::size_t(part)] = first;
        for (int row = first; row <= last; ++row)
            ++visits[std::size_t(row)];
    });
    QVERIFY(!misplaced);
    for (int row = 0; row <= count + 1; ++row)
        QCOMPARE(visits[std::size_t(row)].load(), row >= 1 && row <= count ? 1 : 0);
    // Parts start in order of their numbers.
    int previous = 0;
    for (const auto& first : firstOf) {
        if (first < 0)
            continue;
        QVERIFY(first > previous);
        previous = first;
    }
}

QTEST_GUILESS_MAIN(TestLargeMemory)
#include "tst_largememory.moc"
