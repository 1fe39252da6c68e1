// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/SharedArray.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// One vocabulary entry. In the full table `top` is the English text and `bottom` the Greek;
// in the working list `top` is whatever the top box shows, because "Greek on top" swaps them.
struct Item
{
    QString source;
    QString top;
    QString bottom;
};

// The texts of the items of one or more tables, packed one after another in large blocks: a
// text of Latin-1 characters (all of SPIonic, nearly all English) takes a byte a character,
// any other text two, and neither needs an allocation or a header of its own. Texts are only
// ever added, so a text once stored stays where it is for as long as the store lives.
class TextStore
{
public:
    // Where a text stands: 39 bits of position, 24 of length, one for two-byte characters.
    struct Ref
    {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
    };

    Ref add(QAnyStringView text);
    Ref addLatin1(const char* data, qsizetype size);
    // Keeps `bytes` (a file as read) with the texts: a Latin-1 text added from within them is
    // then referred to where it stands, not copied. A store keeps one such buffer at most.
    void keep(const QByteArray& bytes);
    Ref addUtf16(QStringView text);
    QAnyStringView view(Ref ref) const
    {
        const qsizetype size = static_cast<qsizetype>(ref.high >> 8);
        if (size == 0)
            return QLatin1StringView();
        const std::uint64_t position = (static_cast<std::uint64_t>(ref.high & 0x7F) << 32) | ref.low;
        const char* start = m_blocks[static_cast<size_t>(position >> BlockBits)] + (position & BlockMask);
        if (ref.high & 0x80)
            return QStringView(reinterpret_cast<const char16_t*>(start), size);
        return QLatin1StringView(start, size);
    }

    // Source names, each stored once: items refer to their source by number.
    std::uint32_t sourceNumber(const QString& name);
    const QString& sourceName(std::uint32_t number) const { return m_sources[number]; }
    // The number of `name` if some item of this store may carry it, else -1.
    qint64 findSource(const QString& name) const;
    std::uint32_t sourceCount() const { return static_cast<std::uint32_t>(m_sources.size()); }

private:
    static constexpr int BlockBits = 21; // a block is one large page where those are used
    static constexpr std::uint64_t BlockSize = std::uint64_t(1) << BlockBits;
    static constexpr std::uint64_t BlockMask = BlockSize - 1;

    char* room(qsizetype bytes, int alignment, std::uint64_t& position);
    static Ref ref(std::uint64_t position, qsizetype size, bool wide);

    struct Free
    {
        void operator()(char* block) const { std::free(block); }
    };
    // Where each block number starts; a long text takes several numbers, and kept bytes as
    // many as they span, each a block's length further on.
    std::vector<const char*> m_blocks;
    std::vector<std::unique_ptr<char, Free>> m_owned;
    std::uint64_t m_used = 0; // position of the first free byte
    QByteArray m_kept;
    std::uint64_t m_keptPosition = 0;
    std::vector<QString> m_sources;
    QHash<QString, std::uint32_t> m_sourceNumbers;
    std::uint32_t m_lastSource = 0; // items come in runs under one heading
};

// A table of items addressed by row number from 1. Rows outside 1..count() read as an empty
// item, so a display of "row 0" shows two empty texts without a special case.
// Copies share their rows until one of them changes, so saving the working list costs nothing;
// the texts live in a store that tables made from one another share.
class ItemTable
{
public:
    int count() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    Item row(int rowNo) const; // the row's texts as strings of their own
    // The texts of a row without making strings of them; empty outside 1..count(). A view
    // stays valid as long as some table made from this one lives.
    // Inline: a search reads the top text of every row.
    QAnyStringView top(int rowNo) const
    {
        if (!inRange(rowNo))
            return QLatin1StringView();
        const Row& r = stored(rowNo);
        return m_store->view(m_swapped ? r.bottom : r.top);
    }
    QAnyStringView bottom(int rowNo) const
    {
        if (!inRange(rowNo))
            return QLatin1StringView();
        const Row& r = stored(rowNo);
        return m_store->view(m_swapped ? r.top : r.bottom);
    }
    QString source(int rowNo) const;
    // The row's source by number, so that rows are grouped by source without comparing names;
    // numbers run from 0 to sourceCount() - 1 and are shared by tables made from one another.
    std::uint32_t sourceNumberOf(int rowNo) const { return stored(rowNo).source; } // rowNo within 1..count()
    const QString& sourceName(std::uint32_t number) const { return m_store->sourceName(number); }
    std::uint32_t sourceCount() const { return m_store ? m_store->sourceCount() : 0; }
    void setRow(int rowNo, const Item& item); // rowNo must be within 1..count()
    void append(const Item& item);
    // Appends row rowNo of `from` (which may be this table) as it reads there, without
    // copying its texts when the two tables share their store.
    void appendRow(const ItemTable& from, int rowNo);
    // Appends, in order, the rows of `from` marked in `marked` (row r is bit (r - 1) % MarkBits
    // of word (r - 1) / MarkBits), as appendRow would. Many rows are written by every core.
    static constexpr int MarkBits = 64;
    void appendMarkedRows(const ItemTable& from, const std::vector<std::uint64_t>& marked);
    void clear();
    void reserve(int rows);
    // Swaps the top and bottom texts of rows 1..rows (clamped to the table). Swapping every row
    // only turns a flag, so that "Greek on top" costs the same for a million rows as for ten.
    void swapTopAndBottom(int rows);

    // For the loader: appends an item under the source numbered by sourceNumber(); texts given
    // as Latin-1 are stored as they are, without a string made of them.
    std::uint32_t sourceNumber(const QString& name);
    void appendTexts(std::uint32_t source, QAnyStringView top, QAnyStringView bottom);
    // For the loader: the file as read stays with the texts, and Latin-1 texts appended from
    // within it are not copied.
    void keepBytes(const QByteArray& bytes) { store().keep(bytes); }

private:
    friend class SourceRows;
    struct Row
    {
        std::uint32_t source;
        TextStore::Ref top;
        TextStore::Ref bottom;
    };
    TextStore& store();
    const Row& stored(int rowNo) const
    {
        Q_ASSERT(inRange(rowNo));
        return m_rows[static_cast<std::size_t>(rowNo - 1)];
    }
    bool inRange(int rowNo) const { return rowNo >= 1 && rowNo <= count(); }

    SharedArray<Row> m_rows;
    std::shared_ptr<TextStore> m_store;
    // When set, every row reads with its top and bottom texts exchanged; the stored rows stay
    // untouched and shared with the tables they were copied from.
    bool m_swapped = false;
};

// The rows of a table that belong to each source name, in table order, built once after a
// load so that choosing a source reads only that source's rows. Names compare exactly.
class SourceRows
{
public:
    struct Range
    {
        const int* first = nullptr;
        const int* last = nullptr;
        const int* begin() const { return first; }
        const int* end() const { return last; }
        int size() const { return static_cast<int>(last - first); }
    };

    void build(const ItemTable& table);
    void clear();
    // Row numbers (from 1) of the items whose source is `name`; empty when there are none.
    Range rows(const QString& name) const;

private:
    std::shared_ptr<TextStore> m_store; // where the names are numbered
    std::vector<int> m_start; // by source number: where its rows begin in m_rows
    std::vector<int> m_rows;
};
