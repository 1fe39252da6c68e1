// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <unordered_map>
#include <vector>

// One vocabulary entry. In the full table `top` is the English text and `bottom` the Greek;
// in the working list `top` is whatever the top box shows, because "Greek on top" swaps them.
struct Item
{
    QString source;
    QString top;
    QString bottom;
};

// A table of items addressed by row number from 1. Rows outside 1..count() read as an empty
// item, so a display of "row 0" shows two empty texts without a special case.
// Copies share their rows until one of them changes, so saving the working list costs nothing.
class ItemTable
{
public:
    ItemTable() = default;
    ItemTable(const ItemTable& other);
    ItemTable& operator=(const ItemTable& other);
    ItemTable(ItemTable&&) noexcept = default;
    ItemTable& operator=(ItemTable&&) noexcept = default;

    int count() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Item& row(int rowNo) const;
    Item& at(int rowNo); // rowNo must be within 1..count()
    void append(Item item);
    void clear();
    void reserve(int rows) { m_rows.reserve(rows); }
    // Swaps the top and bottom texts of rows 1..rows (clamped to the table). Swapping every row
    // only turns a flag, so that "Greek on top" costs the same for a million rows as for ten.
    void swapTopAndBottom(int rows);

private:
    const Item& swappedView(int index) const;
    void swapStoredRows(int last) const; // really swaps the texts of the first `last` stored rows
    void forgetExchanged();

    // Mutable because a read may store the rows the way they read (see swappedView); what the
    // table holds, row by row, never changes by a read.
    mutable QList<Item> m_rows;
    // When set, every row reads with its top and bottom texts exchanged. The stored rows stay
    // untouched (and shared with the tables they were copied from); the exchanged rows that
    // have been read are kept in m_exchanged, one node each, so that the references handed out
    // stay valid like references into the rows themselves.
    mutable bool m_swapped = false;
    mutable std::unordered_map<int, Item> m_exchanged;
    // Exchanged rows no longer read but perhaps still referred to; freed with the next change
    // of the table, or once two newer sets have been retired.
    mutable std::vector<std::unordered_map<int, Item>> m_retired;
    static constexpr size_t MaxExchanged = 4096;
};

// The rows of a table that belong to each source name, in table order, built once after a
// load so that choosing a source reads only that source's rows. Names compare exactly.
class SourceRows
{
public:
    void build(const ItemTable& table);
    void clear() { m_rows.clear(); }
    // Row numbers (from 1) of the items whose source is `name`; empty when there are none.
    const std::vector<int>& rows(const QString& name) const;

private:
    QHash<QString, std::vector<int>> m_rows;
};
