// SPDX-License-Identifier: GPL-3.0-or-later
// The failure scope that the function dialogs' commands share: a parameter text
// that cannot be read or an arithmetic failure ends the command where it
// arose, and the main window's label says so; the steps already done stay done.
#pragma once

#include <QString>
#include <utility>

#include "Unit1.h"
#include "plot/extended.h"
#include "plot/messages.h"
#include "toolkit/readnumber.h"
#include "toolkit/text.h"

/// "Ungültige Funktionswerte!" in the main window's `Lafunktion`.
inline void showInvalidFunction() {
    MainProgram->Lafunktion->setText(toolkit::fromUtf8(plot::messages::kInvalidFunction));
}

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
