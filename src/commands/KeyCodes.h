#pragma once

#include <cstdint>

#include "platform/Keystrokes.h"

// The keys of the command map, as the key-down event delivers them: the system's virtual-key
// numbers. Their modifiers are the platform's modifier bits.
namespace commands {

using platform::kAltBit;
using platform::kCtrlBit;
using platform::kNoModifier;
using platform::kShiftBit;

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

}  // namespace commands
