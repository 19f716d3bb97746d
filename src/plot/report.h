// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the default error report: the failure's message, closed with a
// full stop unless it already ends in a full stop or a character that sorts before it.
#pragma once

#include <string>

namespace plot {

/// `message` is UTF-8. A full stop is appended when the message is not empty and
/// its last character's code is above that of ".".
std::string reportText(std::string message);

}  // namespace plot
