// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the controls' accessibility adds for the screen reader.
#pragma once

#include <string_view>

namespace toolkit::accessibletexts {

/// What the screen reader calls the notification of a message, before its text.
inline constexpr std::string_view kNoticeName = "Meldung";

}  // namespace toolkit::accessibletexts
