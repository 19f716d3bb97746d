// SPDX-License-Identifier: GPL-3.0-or-later
// The program's seven windows as the soak names and walks them, and how its
// faults quote a text they show.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>

namespace soak {

/// MainProgram, AboutBox, Hilfe, anderefunktionen, anderefunktionen2, anderepolynome, optionen.
std::array<QWidget*, 7> programWindows();

/// The name of one of the program's windows, "error report" for a message box,
/// "menu" and its name for an open menu, or the caption of any other window.
std::string windowName(const QWidget& window);

/// The text in double quotes, cut after 80 characters.
std::string quoted(const QString& text);

}  // namespace soak
