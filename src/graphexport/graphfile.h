// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one file writer, through which every save goes (the picture as
// PNG or SVG, the printed page as PDF, the value table as CSV, the sound as
// WAV): written in one step, with the reason in German when it fails.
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
/// file (a device, a pipe, a socket), is refused for every user, root included;
/// so is a file this user has no right to write, whatever its mode grants others.
std::optional<QString> writeFile(const QByteArray& contents, const QString& path);

/// The line that says why a file operation failed with the system error `error`:
/// our own German words, whatever the locale, for every cause a save can
/// meet; for any other, the system's name and number of it.
QString causeOf(int error);

/// `picture` as PNG, written as writeFile does.
std::optional<QString> writePng(const QImage& picture, const QString& path);

}  // namespace graphexport
