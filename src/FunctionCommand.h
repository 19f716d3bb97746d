// SPDX-License-Identifier: GPL-3.0-or-later
// The failure scope that the function dialogs' commands share: a parameter text
// that cannot be read or an arithmetic failure ends the command where it
// arose, and the main window's label says so; the steps already done stay done.
#pragma once

#include <utility>

#include "plot/extended.h"
#include "toolkit/readnumber.h"

/// "Ungültige Funktionswerte!" in the main window's `Lafunktion`; the main window
/// defines it, so that the scope needs nothing of the windows above it.
void showInvalidFunction();

/// Runs a command's steps; a failure is caught here, once, and never reaches
/// the default error report.
template <class Steps>
void runFunctionCommand(Steps&& steps) {
    try {
        std::forward<Steps>(steps)();
    } catch (const toolkit::UnreadableNumber&) {
        showInvalidFunction();
    } catch (const plot::ArithmeticError&) {
        showInvalidFunction();
    }
}
