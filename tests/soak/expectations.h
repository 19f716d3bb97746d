// SPDX-License-Identifier: GPL-3.0-or-later
// What one input must do, judged from the state just before it: the readout
// on the drawing's margin, a spin edit's step and refused keys, the options dialog's
// "&OK", and what a drawing command leaves when it cannot read its parameters.
#pragma once

#include <QPoint>
#include <Qt>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace toolkit {
class SpinEdit;
}

namespace soak {

/// Run after the input: what went wrong, or an empty text.
using Verify = std::function<std::string()>;
/// Run just before the input: looks at the state and says how to judge the input.
using Expectation = std::function<Verify()>;

/// The pointer moves to `at` in the main window's coordinates: on the drawing's
/// margin the readout is emptied, unless `pressedOnSurface` (pressed on the
/// drawing and held, so the drawing receives the move wherever it goes).
Expectation readoutExpectation(QPoint at, bool pressedOnSurface);

/// An arrow of `spin` is clicked: its text becomes the value read plus
/// `direction`, limited to the range; at a limit nothing at all happens.
Expectation spinStepExpectation(toolkit::SpinEdit& spin, int direction);

/// A key goes to whatever has the focus: Up and Down step a spin edit, Enter
/// in it changes nothing, Enter on the options dialog's "&OK" presses it.
Expectation keyExpectation(Qt::Key key, Qt::KeyboardModifiers modifiers);

/// A typed character: a spin edit refuses what cannot belong to a number.
Expectation typedExpectation(char16_t character);

/// "&OK" of the options dialog: a whole number is taken and closes the dialog,
/// anything else leaves it open with its message.
Expectation countAcceptedExpectation();

/// "&Hilfspunkte einblenden": only helper points are added, or nothing while
/// the button is disabled.
Expectation gridExpectation();

/// "&Berechnen" of the main window: afterwards `Button2` is enabled.
Expectation mainDrawingExpectation();

/// A command that reads `edits` before `init` (sine, sine plus cosine, degree
/// 7): with one unreadable, the picture and `Button2` stay and the label says so.
/// With `readsAfterInit` (cosine, root) `init` comes first and `Button2` is enabled.
Expectation functionCommandExpectation(std::vector<QLineEdit*> edits, bool readsAfterInit);

/// An action of a polynomial bar that leaves it where it was changes nothing.
Expectation barExpectation(QScrollBar& bar);

}  // namespace soak
