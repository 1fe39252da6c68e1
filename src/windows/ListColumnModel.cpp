// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ListColumnModel.h"

const Item& ListRows::item(int row) const
{
    if (order.empty())
        return table.row(row + 1);
    if (row < 0 || row >= static_cast<int>(order.size()))
        return table.row(0);
    return table.row(order[static_cast<size_t>(row)]);
}

ListColumnModel::ListColumnModel(const ListRows& rows, Column column, QObject* parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
    , m_column(column)
{
}

int ListColumnModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_suspended ? 0 : m_rows.count;
}

void ListColumnModel::setSuspended(bool suspended)
{
    beginResetModel();
    m_suspended = suspended;
    endResetModel();
}

QVariant ListColumnModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return QVariant();
    const Item& item = m_rows.item(index.row());
    return m_column == Top ? item.top : item.bottom;
}

QStringList ListColumnModel::stringList() const
{
    QStringList texts;
    texts.reserve(m_rows.count);
    for (int row = 0; row < m_rows.count; ++row)
        texts << (m_column == Top ? m_rows.item(row).top : m_rows.item(row).bottom);
    return texts;
}
