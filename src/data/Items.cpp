#include "data/Items.h"

#include <algorithm>
#include <utility>

const Item& ItemTable::row(int rowNo) const
{
    static const Item empty;
    if (rowNo < 1 || rowNo > count())
        return empty;
    return m_rows[static_cast<size_t>(rowNo - 1)];
}

Item& ItemTable::at(int rowNo)
{
    return m_rows.at(static_cast<size_t>(rowNo - 1));
}

void ItemTable::swapTopAndBottom(int rows)
{
    const int last = std::min(rows, count());
    for (int i = 0; i < last; ++i)
        std::swap(m_rows[static_cast<size_t>(i)].top, m_rows[static_cast<size_t>(i)].bottom);
}
