// SPDX-License-Identifier: GPL-3.0-or-later
// The value table's rows as Qt's views read them: columns "x" and "y", each
// cell the engine's text, written when a view asks for it.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "plot/valuetable.h"

namespace valuetable {

class TableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// `separator` is the user's decimal separator.
    TableModel(std::string separator, QObject* parent);

    void setRows(std::vector<plot::TableRow> rows);
    const std::vector<plot::TableRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::string separator_;
    std::vector<plot::TableRow> rows_;
};

}  // namespace valuetable
