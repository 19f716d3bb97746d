// SPDX-License-Identifier: GPL-3.0-or-later
#include "valuetable/tablemodel.h"

#include <utility>

#include "plot/valuetabletexts.h"
#include "toolkit/text.h"

namespace valuetable {

// Keeps the rows of a two-column table and turns a cell into text only when a view asks data for
// it. setRows swaps the rows and tells the views, which then ask again.
TableModel::TableModel(std::string separator, QObject* parent)
    : QAbstractTableModel(parent), separator_(std::move(separator)) {}

// A drawing that keeps the number of rows changes their values alone: the
// views repaint them, without the reset that rebuilds their layout.
void TableModel::setRows(std::vector<plot::TableRow> rows) {
    if (rows.size() == rows_.size()) {
        rows_ = std::move(rows);
        // With 5 rows the signal spans (0, 0) to (4, 1); an empty table has no corner cells to
        // name.
        if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 1));
        return;
    }
    beginResetModel();
    // Must stand between begin and end, as rowCount reads rows_ directly.
    rows_ = std::move(rows);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent gets 0 rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const plot::TableRow& row = rows_[static_cast<std::size_t>(index.row())];
    return toolkit::fromUtf8(index.column() == 0 ? plot::xText(row, separator_)
                                                 : plot::yText(row, separator_));
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The base class numbers the rows in the vertical header.
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    return toolkit::fromUtf8(section == 0 ? plot::tabletexts::kX : plot::tabletexts::kY);
}

}  // namespace valuetable
