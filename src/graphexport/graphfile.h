// SPDX-License-Identifier: GPL-3.0-or-later
// The saved graph: enlarged by whole pixels, written as PNG in one step.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace graphexport {

/// Each pixel becomes a `factor` x `factor` block of the same colour.
QImage enlarged(const QImage& picture, int factor);

/// Writes `picture` as PNG to `path` through a temporary file that replaces the
/// target only once it is complete, so a failure leaves any existing file as it
/// was and no partial one behind. Returns the reason (German) when it fails.
/// A file marked read-only is refused for every user, root included.
std::optional<QString> writePng(const QImage& picture, const QString& path);

}  // namespace graphexport
