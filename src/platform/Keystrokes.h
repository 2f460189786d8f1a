#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Text.h"

namespace platform {

// The keys that keystroke texts name between braces.
enum class NamedKey {
    Delete,
    Backspace,
    Enter,
    Tab,
    Escape,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    Insert,
};

// The modifier bits of a key or a mouse button pressed, any sum of them, as the key-down and
// mouse-down handlers of both toolkits and the command map count them.
inline constexpr std::int16_t kNoModifier = 0;
inline constexpr std::int16_t kShiftBit = 1;
inline constexpr std::int16_t kCtrlBit = 2;
inline constexpr std::int16_t kAltBit = 4;

// One key to press and release: a named key, or else the key of a character.
struct Keystroke {
    std::optional<NamedKey> key;
    char16_t character = 0;
    std::int16_t modifiers = 0;
    friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

// Reads keystrokes written the classic way: "^", "+" and "%" hold Ctrl, Shift and Alt for the
// next key; "{DEL}" (or DELETE, BS, BACKSPACE, ENTER, TAB, ESC, HOME, END, LEFT, RIGHT, UP,
// DOWN, INSERT, INS) names a key; any other character is its own key, written as given.
// Nothing for a text with an unknown name or an unfinished one.
std::optional<std::vector<Keystroke>> ReadKeystrokes(TextView keys);

}  // namespace platform
