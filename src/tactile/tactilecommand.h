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
#include <variant>
#include <vector>

#include "plot/showncurve.h"
#include "plot/tactile.h"
#include "tactile/louis.h"

class QWidget;

namespace graphexport {
class GraphCommands;
}

namespace tactile {

enum class TactileFormat { Pdf, Svg };

struct TactileChoice {
    QString path;
    TactileFormat format = TactileFormat::Pdf;
};

/// Saves tactile pages: asks for the file, lays out, writes through the
/// program's file writer and says in a box what failed.
class TactileSaver {
public:
    using FileChoice =
        std::function<std::optional<TactileChoice>(QWidget& parent, const QString& suggestion)>;
    using Opener = std::function<std::variant<Louis, std::string>()>;

    TactileSaver();

    /// True when the file was written. `curves` may be empty: then says so.
    bool save(QWidget& parent, const std::vector<plot::tactile::Curve>& curves,
              const plot::Window& bounds);

    /// Replaces Qt's file dialog, where a test names the file itself.
    void setFileChoice(FileChoice choice) { fileChoice_ = std::move(choice); }
    /// Replaces how the braille library is opened, where a test hides it.
    void setOpener(Opener opener) { opener_ = std::move(opener); }

private:
    std::optional<QString> braille();

    FileChoice fileChoice_;
    Opener opener_;
    std::optional<Louis> louis_;
    QString folder_;
};

/// Asks for a PDF or SVG file; the format follows the name's suffix.
std::optional<TactileChoice> askWhereToSaveTactile(QWidget& parent, const QString& suggestion);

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
