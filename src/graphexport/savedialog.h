// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's file dialog for saving the graph, with a choice of size below the file
// type and whether the bounds are written beside the picture.
#pragma once

#include <QString>
#include <optional>

#include "graphexport/saveflow.h"

class QWidget;

namespace graphexport {

inline constexpr int kLargestFactor = 4;

enum class GraphFormat { Png, Svg };

/// A file and the factor (1 … kLargestFactor) by which each pixel is enlarged;
/// the format the file is written in, and whether the four bounds stand in a
/// margin around the picture.
struct SaveChoice {
    QString path;
    int factor = 1;
    GraphFormat format = GraphFormat::Png;
    bool bounds = false;
};

/// The title, types, name and failure line of saving the graph.
SaveRequest graphSaveRequest();

/// Opens the dialog with `suggestion` preset; nothing when the user cancels.
/// The format follows the name's suffix where it is one of the two, the chosen
/// file type otherwise.
/// The save flow's dialog, with the size choice in it.
std::optional<SaveChoice> askWhereToSave(QWidget& parent, const SaveChoice& suggestion);

}  // namespace graphexport
