// SPDX-License-Identifier: GPL-3.0-or-later
// German braille through liblouis, opened when it is first needed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "tactile/louisapi.h"

namespace tactile {

class Louis {
public:
    /// Opens `library` and checks that it finds `table`; the German reason
    /// when either is missing.
    static std::variant<Louis, std::string> open(const char* library = louis::kLibrary,
                                                 const char* table = louis::kGermanTable);

    /// The braille cells (U+2800 …) of a UTF-8 text; nothing when the library
    /// fails on it.
    std::optional<std::u32string> translate(std::string_view utf8) const;

private:
    Louis(louis::TranslateStringFn function, std::string table)
        : translate_(function), table_(std::move(table)) {}

    louis::TranslateStringFn translate_;
    std::string table_;
};

}  // namespace tactile
