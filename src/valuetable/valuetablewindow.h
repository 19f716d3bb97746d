// SPDX-License-Identifier: GPL-3.0-or-later
// The value table's window: x and y of the curve the drawing shows, at a step
// the user sets, following every drawing while it is open; copied as
// tab-separated text, saved as CSV. Opened by the drawing's context menu and
// Ctrl+T, beside the main window and modeless.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include "toolkit/form.h"

#include "graphexport/saveflow.h"
#include "plot/showncurve.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace graphexport {
class GraphCommands;
}

namespace toolkit {
class PaintBox;
}

class QEvent;

namespace valuetable {

class TableModel;

class ValueTableWindow : public QWidget {
    Q_OBJECT

public:
    using FileChoice = graphexport::FileSaver::FileChoice;

    /// A window of its own that stays above `owner`, which it follows.
    ValueTableWindow(QWidget& owner, toolkit::PaintBox& drawing, plot::CurveSource shownCurve);

    /// Shows the window in front, with the table of what the drawing shows now.
    void open();
    /// Puts the selected cells on the clipboard, or the whole table with its header.
    void copy();
    /// Asks for a file and writes the table as CSV; says in a box what failed.
    void saveCsv();

    const TableModel& model() const { return *model_; }
    /// Replaces Qt's file dialog, where a test names the file itself.
    void setFileChoice(FileChoice choice) { saver_.setFileChoice(std::move(choice)); }

    /// Placed beside its owner the first time it is shown (toolkit::besideOwner), so that
    /// it hides neither the drawing nor the bounds; the same on every window manager.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeBesideOwner();
    void refresh();
    void describe(const QString& text);
    /// Why there is no table: no rows, nothing to copy or save.
    void say(const QString& text);

    // First of all: the widgets made below send their events to the window at once.
    toolkit::FirstPlacement placement_;
    QWidget& owner_;
    plot::CurveSource shownCurve_;
    std::string separator_;
    QLineEdit* step_;
    QLabel* status_;
    QTableView* view_;
    TableModel* model_;
    QPushButton* copyButton_;
    QPushButton* saveButton_;
    graphexport::FileSaver saver_;
};

/// Adds the command "Wertetabelle" with Ctrl+T to the drawing's menu; the
/// window is made at its first opening and deleted with `owner`.
void attachValueTable(QWidget& owner, graphexport::GraphCommands& commands,
                      toolkit::PaintBox& drawing, plot::CurveSource shownCurve);

}  // namespace valuetable
