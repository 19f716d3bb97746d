// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/drawingaccess.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include "graphexplore/graphexplorer.h"
#include "graphexplore/modetexts.h"
#include "toolkit/paintbox.h"
#include "toolkit/text.h"

namespace graphexplore {

namespace {

class DrawingAccess : public QAccessibleWidget {
public:
    DrawingAccess(toolkit::PaintBox& drawing, const GraphExplorer& explorer)
        : QAccessibleWidget(&drawing, QAccessible::Client), explorer_(explorer) {}

    QAccessible::Role role() const override {
        return explorer_.exploring() ? QAccessible::List : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && explorer_.exploring())
            return toolkit::fromUtf8(texts::kListName);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override {
        return explorer_.exploring() ? plot::kExploredColumns : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override {
        return explorer_.exploring() ? explorer_.item(index) : QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // The echo is no child of its own: columnOf() gives it the index of the column it repeats,
        // and child() with that index returns the regular item.
        return explorer_.exploring() ? explorer_.columnOf(child)
                                     : QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* focusChild() const override {
        return explorer_.exploring() ? explorer_.item(explorer_.column()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (!explorer_.exploring()) return QAccessibleWidget::childAt(x, y);
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        // One pixel is one column, so the x inside the drawing is the index; item() returns
        // nullptr for an x past the last column.
        return widget()->rect().contains(at) ? explorer_.item(at.x()) : nullptr;
    }

private:
    const GraphExplorer& explorer_;
};

// Qt offers this factory every object that needs an interface, so nullptr leaves anything but a
// drawing with an explorer to Qt's other factories. The explorer is found as a direct child
// because its constructor makes the drawing its parent.
QAccessibleInterface* drawingAccess(const QString&, QObject* object) {
    auto* drawing = qobject_cast<toolkit::PaintBox*>(object);
    if (!drawing) return nullptr;
    const auto* explorer =
        drawing->findChild<const GraphExplorer*>(QString(), Qt::FindDirectChildrenOnly);
    return explorer ? new DrawingAccess(*drawing, *explorer) : nullptr;
}

}  // namespace

// The explorer must already be the drawing's child, since the query below may run the factory at
// once.
void installDrawingAccess(QWidget& drawing) {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(drawingAccess);
        installed = true;
    }
    // An interface Qt made for the drawing before the explorer was there would
    // stay in its cache and never show the columns.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&drawing);
    if (cached && !dynamic_cast<DrawingAccess*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

ColumnAccess::ColumnAccess(const GraphExplorer& explorer, std::int32_t column, bool echo)
    : explorer_(explorer), column_(column), echo_(echo) {}

QWindow* ColumnAccess::window() const {
    return explorer_.drawing().window()->windowHandle();
}

QAccessibleInterface* ColumnAccess::parent() const {
    return QAccessible::queryAccessibleInterface(&explorer_.drawing());
}

// The name is built anew on each call, so it includes a word pending at this column, and
// setColumn() alone renames the echo.
QString ColumnAccess::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? explorer_.itemName(column_) : QString();
}

QRect ColumnAccess::rect() const {
    const QWidget& drawing = explorer_.drawing();
    // A screen reader takes two objects of one role and name at the same
    // place for the same and says nothing: the echo stops a pixel short.
    const int height = echo_ ? drawing.height() - 1 : drawing.height();
    // In a drawing 300 pixels high, column 40 gives a strip at x = 40, 1 wide and 300 high, its
    // echo 299.
    return QRect(drawing.mapToGlobal(QPoint(column_, 0)), QSize(1, height));
}

QAccessible::State ColumnAccess::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    // Compared by column, not by object, so the echo reports the focus as well once announce() has
    // moved it to the current column.
    const bool current = explorer_.exploring() && explorer_.column() == column_;
    s.focused = current;
    s.selected = current;
    return s;
}

}  // namespace graphexplore
