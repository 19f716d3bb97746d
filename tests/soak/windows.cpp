// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows.h"

#include <QMenu>
#include <QMessageBox>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "toolkit/text.h"

namespace soak {

// Identifies windows for the soak by address: the pointers are gathered anew on each call, and
// windowName turns a match into a name by its position in the array.
std::array<QWidget*, 7> programWindows() {
    return {MainProgram,       AboutBox,       Hilfe,   anderefunktionen,
            anderefunktionen2, anderepolynome, optionen};
}

std::string windowName(const QWidget& window) {
    // Must keep the order of programWindows(), since one index serves both arrays.
    constexpr std::array<const char*, 7> kNames = {
        "MainProgram",       "AboutBox",       "Hilfe",   "anderefunktionen",
        "anderefunktionen2", "anderepolynome", "optionen"};
    const std::array<QWidget*, 7> windows = programWindows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (&window == windows[i]) return kNames[i];
    }
    // Reached only when no address matched; each cast yields null for another type, so the caption
    // is the last resort.
    if (qobject_cast<const QMessageBox*>(&window)) return "error report";
    if (qobject_cast<const QMenu*>(&window)) return "menu " + toolkit::toUtf8(window.objectName());
    return "window " + toolkit::toUtf8(window.windowTitle());
}

std::string quoted(const QString& text) {
    constexpr qsizetype kShown = 80;
    // Counted in UTF-16 units: 80 stay whole, 81 become the first 80 plus an ellipsis.
    const QString shown = text.size() > kShown ? text.left(kShown) + u'\u2026' : text;
    return '"' + toolkit::toUtf8(shown) + '"';
}

}  // namespace soak
