// SPDX-License-Identifier: GPL-3.0-or-later
// "Tastbild (PDF) speichern …": the drawing's curve, or a list of curves, as
// pages for swell paper and embossing, saved as PDF or SVG. The braille library
// is opened at the first use and kept.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "graphexport/saveflow.h"
#include "plot/showncurve.h"
#include "plot/tactile.h"
#include "tactile/louis.h"

class QWidget;

namespace graphexport {
class GraphCommands;
}

namespace tactile {

enum class TactileFormat { Pdf, Svg };

/// The format a file's ending asks for: SVG for ".svg" in any case, PDF otherwise.
TactileFormat formatOf(const QString& path);

/// Saves tactile pages through the program's save flow: asks for the file, lays
/// out, writes and says in a box what failed.
class TactileSaver {
public:
    using FileChoice = graphexport::FileSaver::FileChoice;
    using Opener = std::function<std::variant<Louis, std::string>()>;

    TactileSaver();

    /// What a refused save says: without a curve, and where no curve shows.
    struct Refusals {
        std::string_view noCurve;
        std::string_view nothingVisible;
    };

    /// True when the file was written. `curves` may be empty: then says so.
    bool save(QWidget& parent, const std::vector<plot::tactile::Curve>& curves,
              const plot::tactile::Bounds& bounds, const Refusals& refusals);
    /// The drawing's curves in its window.
    bool save(QWidget& parent, const std::vector<plot::tactile::Curve>& curves,
              const plot::Window& bounds);

    /// Replaces Qt's file dialog, where a test names the file itself.
    void setFileChoice(FileChoice choice) { saver_.setFileChoice(std::move(choice)); }
    /// Replaces how the braille library is opened, where a test hides it.
    void setOpener(Opener opener) { opener_ = std::move(opener); }

private:
    std::optional<QString> braille();

    graphexport::FileSaver saver_;
    Opener opener_;
    std::optional<Louis> louis_;
};

/// The drawing's curve as the one curve of a tactile page: named by its
/// function text, solid.
plot::tactile::Curve tactileCurve(const plot::DrawnCurve& curve);
plot::Window windowOf(const plot::TPlotState& state);

/// The command in the drawing's context menu.
class TactileCommand : public QObject {
    Q_OBJECT

public:
    using ShownCurve = std::function<const plot::DrawnCurve*()>;

    TactileCommand(QWidget& window, graphexport::GraphCommands& commands, ShownCurve shownCurve);

    void save();
    TactileSaver& saver() { return saver_; }

private:
    QWidget& window_;
    ShownCurve shownCurve_;
    TactileSaver saver_;
};

TactileCommand& attachTactileCommand(QWidget& window, graphexport::GraphCommands& commands,
                                     TactileCommand::ShownCurve shownCurve);

}  // namespace tactile
