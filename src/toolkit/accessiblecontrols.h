// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen reader is told of three controls whose own accessibility
// Qt cannot know: the spin edit's value, a scroll bar that stands for a number
// in tenths, and a label's error messages. Nothing here changes what the
// controls show or do.
#pragma once

#include <QStringList>

class QLabel;
class QScrollBar;

namespace toolkit {

class SpinEdit;

/// The spin edit's line edit becomes a spin box with its value (text, caret
/// and selection as before), and each change of the value is told as such, so
/// that a screen reader says the new value after Up or Down as it does for a
/// plain spin box.
void exposeSpinEdit(SpinEdit& spin);

/// The bar's value is told as the number its edit shows: the position divided
/// by `divisor`, whole where it is whole ("-14", not "-140"), else in tenths.
void exposeScaledBar(QScrollBar& bar, int divisor);

/// Each time `label` comes to show one of `messages`, it is told as a
/// notification of its window, which the screen reader speaks wherever the
/// focus is.
void announceMessages(QLabel& label, const QStringList& messages);

}  // namespace toolkit
