// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program says to its user, in one place.
#pragma once

#include "plot/extended.h"

namespace plot::messages {

inline constexpr const char* kApplicationTitle = "Kurvato v0.9b";
inline constexpr const char* kInvalidBounds = "Ungültige Koordinatenwerte!";
inline constexpr const char* kInvalidFunction = "Ungültige Funktionswerte!";
inline constexpr const char* kInvalidNumber = "Keine gültige Zahl!";

inline constexpr const char* kInvalidOperation = "Ungültige Gleitkommaoperation";
inline constexpr const char* kDivisionByZero = "Gleitkommadivision durch Null";
inline constexpr const char* kOverflow = "Gleitkommaüberlauf";

constexpr const char* failure(FailureKind kind) {
    switch (kind) {
        case FailureKind::InvalidOperation:
            return kInvalidOperation;
        case FailureKind::DivisionByZero:
            return kDivisionByZero;
        case FailureKind::Overflow:
            return kOverflow;
    }
    return kInvalidOperation;
}

}  // namespace plot::messages
