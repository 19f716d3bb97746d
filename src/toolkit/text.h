// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the widgets' texts and the engine's UTF-8 text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

std::string toUtf8(const QString& text);
QString fromUtf8(std::string_view text);

/// The user's decimal separator, taken from the locale once, at first use.
const std::string& decimalSeparator();

}  // namespace toolkit
