#pragma once

#include <QList>
#include <QString>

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
    int count() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Item& row(int rowNo) const;
    Item& at(int rowNo); // rowNo must be within 1..count()
    void append(Item item) { m_rows.push_back(std::move(item)); }
    void clear() { m_rows.clear(); }
    void reserve(int rows) { m_rows.reserve(rows); }
    // Swaps the top and bottom texts of rows 1..rows (clamped to the table).
    void swapTopAndBottom(int rows);

private:
    QList<Item> m_rows;
};
