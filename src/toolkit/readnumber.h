// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a real parameter from an edit, as the function dialogs do: the float
// reader with the user's decimal separator, and one failure for every text it rejects.
#pragma once

#include <QLineEdit>
#include <QString>
#include <stdexcept>

#include "plot/extended.h"

namespace toolkit {

/// An edit's text that is no number. A command catches it together with
/// plot::ArithmeticError and shows its own fixed message.
class UnreadableNumber : public std::runtime_error {
public:
    explicit UnreadableNumber(const QString& text);
};

/// The edit's text as an extended real; throws UnreadableNumber.
plot::Ext readNumber(const QLineEdit& edit);

}  // namespace toolkit
