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
#include "graphexport/saveflow.h"
#include "plot/plotstate.h"
#include "plot/showncurve.h"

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

    /// Owned by `window`; the drawing and the state must outlive it.
    GraphCommands(QWidget& window, toolkit::PaintBox& drawing, plot::CurveSource shownCurve,
                  const plot::TPlotState& state);

    /// Puts the picture on the clipboard, exactly as the surface shows it.
    void copy();
    /// Asks for a file, its type and size, and whether the bounds go beside the
    /// picture, and writes it; says in a box what failed.
    void save();
    /// The print preview; from there the print dialog prints the page on a
    /// printer, and "Als PDF speichern …" saves it through the save flow. The
    /// bounds stand beside the printed graph unless switched off there.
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
    plot::CurveSource shownCurve_;
    const plot::TPlotState& state_;
    QMenu* menu_;
    FileChoice fileChoice_;
    FileSaver saver_;
    /// The printed page saved as a PDF file.
    FileSaver pdfSaver_;
    /// How the last save was made, for the next one in this run. The bounds are
    /// left out until asked for: the file then is exactly the surface, as a
    /// copy is.
    SaveChoice last_;
    bool printBounds_ = true;
};

/// Attaches the three commands to the main window; `drawing` is its surface,
/// `shownCurve` tells which curve it shows, whose text a printed page repeats
/// when it is the main polynomial.
GraphCommands& attachGraphCommands(QWidget& window, toolkit::PaintBox& drawing,
                                   plot::CurveSource shownCurve, const plot::TPlotState& state);

}  // namespace graphexport
