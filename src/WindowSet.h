// SPDX-License-Identifier: GPL-3.0-or-later
// The program's seven windows: created once at start, in their fixed order,
// and destroyed together at the end.
#pragma once

/// Creates MainProgram, AboutBox, Hilfe, anderefunktionen, anderefunktionen2,
/// anderepolynome and optionen, in this order, all hidden, and sets their references;
/// then attaches copying, saving and printing the graph to the main window.
void createWindows();

/// Destroys the seven windows, the last created first, and clears their references.
void destroyWindows();
