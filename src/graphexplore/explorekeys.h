// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's own keys. Every other key (F1, F10, Alt+letter, …) is none of
// the mode's and goes on to the window as it would without it.
#pragma once

#include <Qt>
#include <optional>

namespace graphexplore {

enum class ExploreKey {
    Leave,             // Escape
    Left,              // Left
    Right,             // Right
    PreviousLandmark,  // Ctrl+Left
    NextLandmark,      // Ctrl+Right
    First,             // Home
    Last,              // End
    Repeat,            // Enter, Return
    Sweep,             // Space
    Faster,            // +, also on the keypad
    Slower,            // -, also on the keypad
    BrailleLine,       // B
    Bounds,            // K
    JumpToX,           // X
};

/// The mode's key for a key press, nothing for any other.
std::optional<ExploreKey> exploreKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace graphexplore
