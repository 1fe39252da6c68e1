// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Items.h"

#include <algorithm>
#include <utility>

ItemTable::ItemTable(const ItemTable& other)
    : m_rows(other.m_rows)
    , m_swapped(other.m_swapped)
{
}

ItemTable& ItemTable::operator=(const ItemTable& other)
{
    if (this != &other) {
        m_rows = other.m_rows;
        m_swapped = other.m_swapped;
        forgetExchanged();
    }
    return *this;
}

const Item& ItemTable::row(int rowNo) const
{
    static const Item empty;
    if (rowNo < 1 || rowNo > count())
        return empty;
    return m_swapped ? swappedView(rowNo - 1) : m_rows.at(rowNo - 1);
}

const Item& ItemTable::swappedView(int index) const
{
    auto found = m_exchanged.find(index);
    if (found == m_exchanged.end() && m_exchanged.size() >= MaxExchanged) {
        // Most of the table is being read (a whole list shown): storing the rows the way they
        // read costs one pass, where exchanging every row on its own would cost a node per row.
        swapStoredRows(count());
        m_swapped = false;
        return m_rows.at(index);
    }
    if (found == m_exchanged.end()) {
        const Item& stored = m_rows.at(index);
        found = m_exchanged.emplace(index, Item{ stored.source, stored.bottom, stored.top }).first;
    }
    return found->second;
}

Item& ItemTable::at(int rowNo)
{
    Q_ASSERT(rowNo >= 1 && rowNo <= count());
    // A row changed in place must be stored the way it reads.
    if (m_swapped) {
        swapStoredRows(count());
        m_swapped = false;
    }
    forgetExchanged(); // the row may change
    return m_rows[rowNo - 1];
}

void ItemTable::append(Item item)
{
    if (m_swapped)
        std::swap(item.top, item.bottom);
    m_rows.push_back(std::move(item));
}

void ItemTable::clear()
{
    m_rows.clear();
    m_swapped = false;
    forgetExchanged();
}

void ItemTable::swapTopAndBottom(int rows)
{
    const int last = std::min(rows, count());
    if (last <= 0)
        return;
    if (last == count()) {
        // The exchanged rows already read stay right for the next time the flag is set.
        m_swapped = !m_swapped;
        return;
    }
    swapStoredRows(last);
}

void ItemTable::forgetExchanged()
{
    m_exchanged.clear();
    m_retired.clear();
}

void ItemTable::swapStoredRows(int last) const
{
    // Rows read exchanged must stay valid a while longer: they are retired, not freed. Only the
    // last few are kept, so toggling and reading a whole list again and again needs no more.
    if (!m_exchanged.empty()) {
        m_retired.push_back(std::move(m_exchanged));
        m_exchanged.clear();
        if (m_retired.size() > 2)
            m_retired.erase(m_retired.begin());
    }
    Item* items = m_rows.data(); // one detach for the whole swap
    for (int i = 0; i < last; ++i)
        std::swap(items[i].top, items[i].bottom);
}

void SourceRows::build(const ItemTable& table)
{
    m_rows.clear();
    std::vector<int>* current = nullptr;
    const QString* currentName = nullptr;
    for (int row = 1; row <= table.count(); ++row) {
        const QString& name = table.row(row).source;
        // Items come in runs under one heading: look the name up only when it changes.
        if (!currentName || name != *currentName) {
            current = &m_rows[name];
            currentName = &name;
        }
        current->push_back(row);
    }
}

const std::vector<int>& SourceRows::rows(const QString& name) const
{
    static const std::vector<int> none;
    const auto found = m_rows.constFind(name);
    return found == m_rows.cend() ? none : *found;
}
