// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's file dialog for saving the graph, with a choice of size below the file type.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace graphexport {

inline constexpr int kLargestFactor = 4;

/// A file and the factor (1 … kLargestFactor) by which each pixel is enlarged.
struct SaveChoice {
    QString path;
    int factor = 1;
};

/// Opens the dialog with `suggestion` preset; nothing when the user cancels.
/// Qt's own dialog rather than the desktop's, so that the size choice sits in it.
std::optional<SaveChoice> askWhereToSave(QWidget& parent, const SaveChoice& suggestion);

}  // namespace graphexport
