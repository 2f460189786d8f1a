#pragma once

#include <cstdint>

namespace helpers {

// The value a 16-bit flag takes for true; 0 is false, and any non-zero value reads as true.
inline constexpr std::int16_t kTrue = -1;

// The flag of a truth value: kTrue or 0, so that flags combine with bitwise and, or and not.
constexpr std::int16_t AsFlag(bool on) {
    return on ? kTrue : 0;
}

}  // namespace helpers
