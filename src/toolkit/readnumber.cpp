// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/readnumber.h"

#include <optional>
#include <string>

#include "plot/numbertext.h"
#include "toolkit/text.h"

namespace toolkit {

// The rejected text goes into the message as UTF-8, because std::runtime_error holds bytes, not a
// QString.
UnreadableNumber::UnreadableNumber(const QString& text)
    : std::runtime_error("no number: \"" + toUtf8(text) + '"') {}

plot::Ext readNumber(const QLineEdit& edit) {
    const QString text = edit.text();
    const std::optional<long double> value = plot::readFloat(toUtf8(text), decimalSeparator());
    // Tests whether a value was read, not the value itself, so a text read as 0 passes.
    if (!value) throw UnreadableNumber(text);
    return plot::Ext::fromRaw(*value);
}

}  // namespace toolkit
