// SPDX-License-Identifier: GPL-3.0-or-later
// Files the graph goes into: written in one step, enlarged by whole pixels as PNG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace graphexport {

/// Each pixel becomes a `factor` x `factor` block of the same colour.
QImage enlarged(const QImage& picture, int factor);

/// Writes `contents` to `path` through a temporary file that replaces the target
/// only once it is complete, so a failure leaves any existing file as it was and
/// no partial one behind. Returns the reason (German) when it fails. A file
/// marked read-only is refused for every user, root included.
std::optional<QString> writeFile(const QByteArray& contents, const QString& path);

/// `picture` as PNG, written as writeFile does.
std::optional<QString> writePng(const QImage& picture, const QString& path);

}  // namespace graphexport
