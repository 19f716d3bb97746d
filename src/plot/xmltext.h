// SPDX-License-Identifier: GPL-3.0-or-later
// Text as it stands inside an element or an attribute of an SVG document.
#pragma once

#include <string>
#include <string_view>

namespace plot {

/// `text` with the characters XML gives a meaning (&, <, >, ") written as
/// entities; every other byte, UTF-8 included, as it is.
std::string xmlEscaped(std::string_view text);

}  // namespace plot
