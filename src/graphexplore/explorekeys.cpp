// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/explorekeys.h"

#include <QFlags>

namespace graphexplore {

namespace {

struct Binding {
    int key;
    Qt::KeyboardModifier held;
    ExploreKey action;
};

// + needs Shift on some layouts, and Shift leaves - and + what they are.
constexpr Binding kBindings[] = {
    {Qt::Key_Escape, Qt::NoModifier, ExploreKey::Leave},
    {Qt::Key_Left, Qt::NoModifier, ExploreKey::Left},
    {Qt::Key_Right, Qt::NoModifier, ExploreKey::Right},
    {Qt::Key_Left, Qt::ControlModifier, ExploreKey::PreviousLandmark},
    {Qt::Key_Right, Qt::ControlModifier, ExploreKey::NextLandmark},
    {Qt::Key_Home, Qt::NoModifier, ExploreKey::First},
    {Qt::Key_End, Qt::NoModifier, ExploreKey::Last},
    {Qt::Key_Return, Qt::NoModifier, ExploreKey::Repeat},
    {Qt::Key_Enter, Qt::NoModifier, ExploreKey::Repeat},
    {Qt::Key_Space, Qt::NoModifier, ExploreKey::Sweep},
    {Qt::Key_Plus, Qt::NoModifier, ExploreKey::Faster},
    {Qt::Key_Plus, Qt::ShiftModifier, ExploreKey::Faster},
    {Qt::Key_Minus, Qt::NoModifier, ExploreKey::Slower},
    {Qt::Key_Minus, Qt::ShiftModifier, ExploreKey::Slower},
    {Qt::Key_B, Qt::NoModifier, ExploreKey::BrailleLine},
    {Qt::Key_K, Qt::NoModifier, ExploreKey::Bounds},
    {Qt::Key_X, Qt::NoModifier, ExploreKey::JumpToX},
};

}  // namespace

std::optional<ExploreKey> exploreKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's keys are the mode's as the main keys are.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    for (const Binding& binding : kBindings)
        if (binding.key == key && held == binding.held) return binding.action;
    return std::nullopt;
}

}  // namespace graphexplore
