#pragma once

#include <cstdint>

// The keys and modifiers of the command map, as the key-down event delivers them: the
// system's virtual-key numbers, and the modifier bits 1 Shift, 2 Ctrl and 4 Alt.
namespace commands {

inline constexpr std::int16_t kKeyA = 65;
inline constexpr std::int16_t kKeyF1 = 112;
inline constexpr std::int16_t kKeyF2 = 113;
inline constexpr std::int16_t kKeyF3 = 114;
inline constexpr std::int16_t kKeyF4 = 115;
inline constexpr std::int16_t kKeyF5 = 116;
inline constexpr std::int16_t kKeyF6 = 117;
inline constexpr std::int16_t kKeyF7 = 118;
inline constexpr std::int16_t kKeyF8 = 119;
inline constexpr std::int16_t kKeyF9 = 120;
inline constexpr std::int16_t kKeyF10 = 121;
inline constexpr std::int16_t kKeyF11 = 122;
inline constexpr std::int16_t kKeyF12 = 123;

inline constexpr std::int16_t kNoModifier = 0;
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

}  // namespace commands
