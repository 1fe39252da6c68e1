#include "data/Items.h"

#include <algorithm>
#include <utility>

const Item& ItemTable::row(int rowNo) const
{
    static const Item empty;
    if (rowNo < 1 || rowNo > count())
        return empty;
    return m_rows.at(rowNo - 1);
}

Item& ItemTable::at(int rowNo)
{
    Q_ASSERT(rowNo >= 1 && rowNo <= count());
    return m_rows[rowNo - 1];
}

void ItemTable::swapTopAndBottom(int rows)
{
    const int last = std::min(rows, count());
    Item* items = m_rows.data(); // one detach for the whole swap
    for (int i = 0; i < last; ++i)
        std::swap(items[i].top, items[i].bottom);
}
