// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ListColumnModel.h"

#include <algorithm>

int ListRows::tableRow(int row) const
{
    if (row < 0 || row >= count)
        return 0;
    return order.empty() ? row + 1 : order[static_cast<size_t>(row)];
}

ListColumnModel::ListColumnModel(const ListRows& rows, Column column, QObject* parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
    , m_column(column)
{
}

int ListColumnModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_suspended ? 0 : m_shown;
}

void ListColumnModel::endChange(int shown)
{
    m_shown = std::clamp(shown, 0, m_rows.count);
    endResetModel();
}

void ListColumnModel::showRows(int shown)
{
    shown = std::min(shown, m_rows.count);
    if (shown <= m_shown)
        return;
    beginInsertRows(QModelIndex(), m_shown, shown - 1);
    m_shown = shown;
    endInsertRows();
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
    return (m_column == Top ? m_rows.top(index.row()) : m_rows.bottom(index.row())).toString();
}

QStringList ListColumnModel::stringList() const
{
    QStringList texts;
    texts.reserve(m_rows.count);
    for (int row = 0; row < m_rows.count; ++row)
        texts << (m_column == Top ? m_rows.top(row) : m_rows.bottom(row)).toString();
    return texts;
}
