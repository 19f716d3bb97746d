// SPDX-License-Identifier: GPL-3.0-or-later
// The program's seven windows: created once at start, in their fixed order,
// and destroyed together at the end.
#pragma once

class QString;

/// Creates MainProgram, AboutBox, Hilfe, anderefunktionen, anderefunktionen2,
/// anderepolynome and optionen, in this order, all hidden, and sets their references;
/// then attaches copying, saving and printing the graph to the main window.
void createWindows();

/// Opens the worksheet window with the sheet in the file at `path`, or says why not.
void openWorksheet(const QString& path);

/// Destroys the seven windows, the last created first, and clears their references.
void destroyWindows();
