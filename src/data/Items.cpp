// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Items.h"

#include "data/HugePages.h"
#include "data/Parallel.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// --- TextStore ---

TextStore::Ref TextStore::ref(std::uint64_t position, qsizetype size, bool wide)
{
    Q_ASSERT(size < (1 << 24) && position < (std::uint64_t(1) << 39));
    Ref r;
    r.low = static_cast<std::uint32_t>(position);
    r.high = static_cast<std::uint32_t>(position >> 32) | (wide ? 0x80u : 0u)
        | (static_cast<std::uint32_t>(size) << 8);
    return r;
}

char* TextStore::room(qsizetype bytes, int alignment, std::uint64_t& position)
{
    const std::uint64_t size = static_cast<std::uint64_t>(bytes);
    std::uint64_t at = (m_used + static_cast<std::uint64_t>(alignment) - 1) & ~(static_cast<std::uint64_t>(alignment) - 1);
    const size_t block = static_cast<size_t>(at >> BlockBits);
    const bool fits = block < m_blocks.size() && (at & BlockMask) + size <= BlockSize;
    if (!fits) {
        // A new block; a text longer than a block gets one of its own, several numbers long.
        const std::uint64_t numbers = std::max<std::uint64_t>(1, (size + BlockSize - 1) >> BlockBits);
        at = static_cast<std::uint64_t>(m_blocks.size()) << BlockBits;
        // Not zeroed: only the texts written into it are ever read, and zeroing the blocks of
        // a large file took a tenth of its load. Aligned so that, once a table has outgrown its
        // first block, each block can be one large page.
        const size_t bytes = static_cast<size_t>(numbers << BlockBits);
        char* memory = static_cast<char*>(std::aligned_alloc(HugePages::Size, bytes));
        if (!memory)
            throw std::bad_alloc();
        if (!m_blocks.empty())
            HugePages::advise(memory, bytes);
        m_owned.emplace_back(memory);
        m_blocks.push_back(memory);
        for (std::uint64_t i = 1; i < numbers; ++i)
            m_blocks.push_back(nullptr);
    }
    // What follows a text of several block numbers starts a block of its own.
    m_used = size > BlockSize ? static_cast<std::uint64_t>(m_blocks.size()) << BlockBits : at + size;
    position = at;
    return const_cast<char*>(m_blocks[static_cast<size_t>(at >> BlockBits)]) + (at & BlockMask);
}

void TextStore::keep(const QByteArray& bytes)
{
    // Bytes that only point at memory someone else owns (QByteArray::fromRawData, which has no
    // capacity of its own) could go before the store does: their texts are copied.
    if (!m_kept.isNull() || bytes.isEmpty() || bytes.capacity() == 0)
        return;
    m_kept = bytes;
    // The bytes take the block numbers from the next whole one on, a block's length apart, so
    // that a position there reads back as the byte at that distance into them.
    m_keptPosition = static_cast<std::uint64_t>(m_blocks.size()) << BlockBits;
    for (qsizetype offset = 0; offset < m_kept.size(); offset += qsizetype(BlockSize))
        m_blocks.push_back(m_kept.constData() + offset);
    m_used = static_cast<std::uint64_t>(m_blocks.size()) << BlockBits;
}

TextStore::Ref TextStore::addLatin1(const char* data, qsizetype size)
{
    if (size == 0)
        return {};
    // Copying a million-item file's texts, into memory the system first clears, was a good
    // part of its load.
    const char* kept = m_kept.constData();
    if (kept && data >= kept && data + size <= kept + m_kept.size())
        return ref(m_keptPosition + static_cast<std::uint64_t>(data - kept), size, false);
    std::uint64_t position;
    std::memcpy(room(size, 1, position), data, static_cast<size_t>(size));
    return ref(position, size, false);
}

TextStore::Ref TextStore::add(QAnyStringView text)
{
    return text.visit([this](auto view) -> Ref {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>)
            return addLatin1(view.data(), view.size());
        else if constexpr (std::is_same_v<View, QStringView>)
            return addUtf16(view);
        else
            return addUtf16(view.toString());
    });
}

TextStore::Ref TextStore::addUtf16(QStringView utf16)
{
    if (utf16.isEmpty())
        return {};
    const char16_t* chars = utf16.utf16();
    const qsizetype size = utf16.size();
    bool narrow = true;
    for (qsizetype i = 0; i < size && narrow; ++i)
        narrow = chars[i] < 0x100;
    std::uint64_t position;
    if (narrow) {
        char* out = room(size, 1, position);
        for (qsizetype i = 0; i < size; ++i)
            out[i] = static_cast<char>(chars[i]);
        return ref(position, size, false);
    }
    std::memcpy(room(size * 2, 2, position), chars, static_cast<size_t>(size) * 2);
    return ref(position, size, true);
}

std::uint32_t TextStore::sourceNumber(const QString& name)
{
    if (m_lastSource < m_sources.size() && m_sources[m_lastSource] == name)
        return m_lastSource;
    auto found = m_sourceNumbers.constFind(name);
    if (found == m_sourceNumbers.cend()) {
        found = m_sourceNumbers.insert(name, static_cast<std::uint32_t>(m_sources.size()));
        m_sources.push_back(name);
    }
    m_lastSource = *found;
    return m_lastSource;
}

qint64 TextStore::findSource(const QString& name) const
{
    const auto found = m_sourceNumbers.constFind(name);
    return found == m_sourceNumbers.cend() ? -1 : static_cast<qint64>(*found);
}

// --- ItemTable ---

TextStore& ItemTable::store()
{
    if (!m_store)
        m_store = std::make_shared<TextStore>();
    return *m_store;
}

void ItemTable::reserve(int rows)
{
    m_rows.reserve(static_cast<std::size_t>(std::max(rows, 0)));
}

Item ItemTable::row(int rowNo) const
{
    if (!inRange(rowNo))
        return {};
    const Row& r = stored(rowNo);
    QString top = m_store->view(r.top).toString();
    QString bottom = m_store->view(r.bottom).toString();
    if (m_swapped)
        std::swap(top, bottom);
    return Item{ m_store->sourceName(r.source), std::move(top), std::move(bottom) };
}

QString ItemTable::source(int rowNo) const
{
    return inRange(rowNo) ? m_store->sourceName(stored(rowNo).source) : QString();
}

void ItemTable::setRow(int rowNo, const Item& item)
{
    Q_ASSERT(inRange(rowNo));
    TextStore& texts = store();
    Row r{ texts.sourceNumber(item.source), texts.add(item.top), texts.add(item.bottom) };
    if (m_swapped)
        std::swap(r.top, r.bottom);
    m_rows.data()[rowNo - 1] = r;
}

std::uint32_t ItemTable::sourceNumber(const QString& name)
{
    return store().sourceNumber(name);
}

void ItemTable::appendTexts(std::uint32_t source, QAnyStringView top, QAnyStringView bottom)
{
    TextStore& texts = store();
    Row r{ source, texts.add(top), texts.add(bottom) };
    if (m_swapped)
        std::swap(r.top, r.bottom);
    m_rows.push_back(r);
}

void ItemTable::append(const Item& item)
{
    appendTexts(sourceNumber(item.source), item.top, item.bottom);
}

void ItemTable::appendRow(const ItemTable& from, int rowNo)
{
    if (!from.inRange(rowNo)) {
        append(Item{});
        return;
    }
    if (m_rows.empty() && m_store != from.m_store)
        m_store = from.m_store; // an empty table can take on any store
    if (m_store != from.m_store) {
        append(from.row(rowNo));
        return;
    }
    Row r = from.stored(rowNo);
    if (from.m_swapped != m_swapped)
        std::swap(r.top, r.bottom);
    m_rows.push_back(r);
}

void ItemTable::appendMarkedRows(const ItemTable& from, const std::vector<std::uint64_t>& marked)
{
    const int rows = from.count(); // before any row is appended: `from` may be this table
    const int words = static_cast<int>(std::min<std::size_t>(marked.size(), (rows + MarkBits - 1) / MarkBits));
    // Marks past the last row are not rows.
    const auto word = [&](int w) {
        const int beyond = (w + 1) * MarkBits - rows;
        return beyond > 0 ? marked[size_t(w)] & (~std::uint64_t(0) >> beyond) : marked[size_t(w)];
    };
    // Where each word's rows start among the new rows.
    std::vector<int> before(static_cast<size_t>(words) + 1, 0);
    for (int w = 0; w < words; ++w)
        before[size_t(w) + 1] = before[size_t(w)] + qPopulationCount(word(w));
    const int total = before[size_t(words)];
    if (total == 0)
        return;
    if (m_rows.empty() && m_store != from.m_store)
        m_store = from.m_store;
    if (m_store != from.m_store) {
        for (int w = 0; w < words; ++w) {
            for (std::uint64_t bits = word(w); bits; bits &= bits - 1)
                appendRow(from, w * MarkBits + qCountTrailingZeroBits(bits) + 1);
        }
        return;
    }
    Row* const out = m_rows.extend(static_cast<size_t>(total));
    const bool swap = from.m_swapped != m_swapped;
    const Row* const in = &from.m_rows[0];
    Parallel::forEachPart(words, Parallel::partsFor(total, 100000), 1, [&](int, int first, int last) {
        for (int w = first - 1; w < last; ++w) {
            Row* to = out + before[size_t(w)];
            for (std::uint64_t bits = word(w); bits; bits &= bits - 1) {
                Row r = in[size_t(w) * MarkBits + qCountTrailingZeroBits(bits)];
                if (swap)
                    std::swap(r.top, r.bottom);
                *to++ = r;
            }
        }
    });
}

void ItemTable::clear()
{
    m_rows.clear();
    m_store.reset(); // the texts go with the last table that uses them
    m_swapped = false;
}

void ItemTable::swapTopAndBottom(int rows)
{
    const int last = std::min(rows, count());
    if (last <= 0)
        return;
    if (last == count()) {
        m_swapped = !m_swapped;
        return;
    }
    Row* stored = m_rows.data(); // one detach for the whole swap
    for (int i = 0; i < last; ++i)
        std::swap(stored[i].top, stored[i].bottom);
}

// --- SourceRows ---

void SourceRows::clear()
{
    m_store.reset();
    m_start.clear();
    m_rows.clear();
}

void SourceRows::build(const ItemTable& table)
{
    clear();
    if (!table.m_store)
        return;
    m_store = table.m_store;
    // Counted first, then placed: one array for all sources, however many there are.
    const size_t sources = m_store->sourceCount();
    m_start.assign(sources + 1, 0);
    for (int row = 1; row <= table.count(); ++row)
        ++m_start[table.stored(row).source + 1];
    for (size_t i = 1; i <= sources; ++i)
        m_start[i] += m_start[i - 1];
    m_rows.resize(static_cast<size_t>(table.count()));
    std::vector<int> next(m_start.begin(), m_start.end() - 1);
    for (int row = 1; row <= table.count(); ++row)
        m_rows[static_cast<size_t>(next[table.stored(row).source]++)] = row;
}

SourceRows::Range SourceRows::rows(const QString& name) const
{
    if (!m_store)
        return {};
    const qint64 number = m_store->findSource(name);
    if (number < 0 || static_cast<size_t>(number) + 1 >= m_start.size())
        return {};
    const int* base = m_rows.data();
    return { base + m_start[static_cast<size_t>(number)], base + m_start[static_cast<size_t>(number) + 1] };
}
