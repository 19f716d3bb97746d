// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version, --scale and a worksheet to open. It is read before
// the application object exists, so that help and version need no display and the scale factor
// reaches Qt's start-up.
#pragma once

#include <QString>
#include <optional>

namespace commandline {

/// What the command line decided.
struct Decision {
    /// Set when the program ends here: 0 after the help or the version, 1 when they
    /// could not be written, 2 after a wrong argument (each failure explained in German
    /// on standard error, the option named as typed).
    std::optional<int> exitCode;
    /// The factor --scale asked for (1 to 4); without the option, the environment's own.
    std::optional<int> scale;
    /// The worksheet (a .kurvato file) named on the command line, to be opened at start.
    std::optional<QString> sheet;
};

/// Reads the arguments; prints the help or the version on standard output, or what is
/// wrong with an argument on standard error.
Decision read(int argc, char** argv);

/// Makes the application object created afterwards show everything `scale` times as
/// large, each pixel an exact square block.
void applyScale(int scale);

}  // namespace commandline
