// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/Items.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// The rows of the List source window: its own share of a table of items, rows 1..count, in
// order or in an order of its own. Sharing the table, rather than copying each text into a
// list, is what lets a million rows fill in one step.
struct ListRows
{
    ItemTable table;
    int count = 0;
    HugePages::Vector<int> order; // the table rows in the order shown; empty while in order

    int tableRow(int row) const; // the table row shown in row `row` (from 0); 0 outside
    QString source(int row) const { return table.source(tableRow(row)); }
    QAnyStringView top(int row) const { return table.top(tableRow(row)); }
    QAnyStringView bottom(int row) const { return table.bottom(tableRow(row)); }
};

// One column of those rows (the top or the bottom texts) for a list view.
class ListColumnModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Column
    {
        Top,
        Bottom,
    };
    ListColumnModel(const ListRows& rows, Column column, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList stringList() const; // the texts in the order shown

    // Bracket every change of the shared rows; the view then shows the first `shown` of them.
    void beginChange() { beginResetModel(); }
    void endChange(int shown);
    // Shows the rows up to `shown` (the first row not shown) as well.
    void showRows(int shown);
    int shownRows() const { return m_shown; }
    // Shows no rows while on: a view changes the height of no rows faster than of a million.
    void setSuspended(bool suspended);

private:
    const ListRows& m_rows;
    Column m_column;
    int m_shown = 0;
    bool m_suspended = false;
};
