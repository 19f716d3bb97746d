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

/// Writes `contents` to `path` through a temporary file in the same folder that
/// replaces the target only once it is complete and on the disk, so a failure
/// leaves any existing file as it was and no partial one behind. Returns the
/// reason (German) when it fails. A symbolic link is written through: its target
/// is replaced whole. A file marked read-only, and anything that is not a plain
/// file (a device, a pipe, a socket), is refused for every user, root included.
std::optional<QString> writeFile(const QByteArray& contents, const QString& path);

/// The line that says why a file operation failed with the system error `error`:
/// our own German words for the common causes, whatever the locale, the
/// system's words for the rest.
QString causeOf(int error);

/// `picture` as PNG, written as writeFile does.
std::optional<QString> writePng(const QImage& picture, const QString& path);

}  // namespace graphexport
