// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, save and print the drawing: a context menu on the drawing surface and
// the keys Ctrl+Shift+C, Ctrl+S and Ctrl+P, attached to the main window from
// outside it.
#pragma once

#include <string_view>

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "graphexport/savedialog.h"
#include "graphexport/shownfunction.h"
#include "plot/plotstate.h"

class QAction;
class QKeySequence;
class QMenu;
class QPoint;
class QWidget;

namespace toolkit {
class PaintBox;
}

namespace graphexport {

class GraphCommands : public QObject {
    Q_OBJECT

public:
    /// Asks where to save, given a suggestion; nothing when cancelled.
    using FileChoice =
        std::function<std::optional<SaveChoice>(QWidget& parent, const SaveChoice& suggestion)>;

    /// Owned by `window`; the drawing, the polynomial's controls and the state
    /// must outlive it.
    GraphCommands(QWidget& window, toolkit::PaintBox& drawing, const PolynomialControls& polynomial,
                  const plot::TPlotState& state);

    /// Puts the picture on the clipboard, exactly as the surface shows it.
    void copy();
    /// Asks for a file and a size and writes the PNG; says in a box what failed.
    void save();
    /// The print preview; from there Qt's print dialog prints the page.
    void print();
    /// The lines the printed page shows under the graph.
    QStringList caption() const;

    /// A command of the drawing's context menu with its key, which acts in the
    /// main window and the modeless function dialogs, not under a modal window;
    /// for the additions beside copy, save and print.
    QAction& addCommand(const char* name, const QString& caption, const QKeySequence& key);
    /// The drawing's context menu, e.g. for a separator before further commands.
    QMenu& contextMenu() { return *menu_; }

    /// Replaces Qt's file dialog, where a test names the file itself.
    void setFileChoice(FileChoice choice) { fileChoice_ = std::move(choice); }

private:
    void command(const char* name, std::string_view caption, const QKeySequence& key,
                 void (GraphCommands::*run)());
    void showMenu(const QPoint& at);

    QWidget& window_;
    toolkit::PaintBox& drawing_;
    const ShownFunction& shownFunction_;
    const plot::TPlotState& state_;
    QMenu* menu_;
    FileChoice fileChoice_;
    /// Where and how large the last save went, for the next one in this run.
    QString folder_;
    int factor_ = 1;
};

/// The box a failed save shows: what failed, the file, the reason.
void tellNotSaved(QWidget& parent, const QString& path, const QString& reason);
/// The same box for another file than the graph's, `what` saying which was not saved.
void tellNotSaved(QWidget& parent, std::string_view what, const QString& path,
                  const QString& reason);

/// Attaches the three commands to the main window; `drawing` is its surface,
/// `polynomial` the controls whose function text a printed page repeats.
GraphCommands& attachGraphCommands(QWidget& window, toolkit::PaintBox& drawing,
                                   const PolynomialControls& polynomial,
                                   const plot::TPlotState& state);

}  // namespace graphexport
