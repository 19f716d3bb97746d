// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of the explored drawing. Qt 6.4 has no way to
// make a screen reader say a text at once; a focus event on an item does it.
// So while the drawing is explored it is a list with one item per column,
// named by what the step says, and each step focuses its item. Outside the
// mode the drawing is the plain widget it was, without those items, which
// would slow every walk of the accessible tree.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>
#include <QString>
#include <cstdint>

class QObject;
class QWidget;
class QWindow;

namespace graphexplore {

class GraphExplorer;

/// Makes the drawing, whose explorer is attached, answer with its own interface.
void installDrawingAccess(QWidget& drawing);

/// The item of one explored column.
class ColumnAccess : public QAccessibleInterface {
public:
    /// An echo stands for the same column once more, for a repeat.
    ColumnAccess(const GraphExplorer& explorer, std::int32_t column, bool echo = false);

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    std::int32_t column() const { return column_; }
    void setColumn(std::int32_t column) { column_ = column; }

private:
    const GraphExplorer& explorer_;
    std::int32_t column_;
    bool echo_;
};

}  // namespace graphexplore
