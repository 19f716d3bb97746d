// SPDX-License-Identifier: GPL-3.0-or-later
// The .kurvato file: a sheet as versioned JSON text, every number exact (it
// reads back to the same bits). Reading says in German what is wrong with a
// file, and a refused file leaves nothing changed.
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

#include "plot/sheet.h"

namespace worksheet {

inline constexpr int kFileVersion = 1;
/// A sheet of eight curves is a few kilobytes; a file beyond this is refused unread.
inline constexpr qint64 kLargestFile = 1024 * 1024;

QByteArray sheetJson(const plot::Sheet& sheet);

/// The sheet in `json`, or why it is none.
std::variant<plot::Sheet, QString> parseSheet(const QByteArray& json);

/// The sheet in the file at `path`, or why it is none.
std::variant<plot::Sheet, QString> readSheetFile(const QString& path);

}  // namespace worksheet
