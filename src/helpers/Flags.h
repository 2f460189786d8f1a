#pragma once

#include <cstdint>

namespace helpers {

// The value a 16-bit flag takes for true; 0 is false, and any non-zero value reads as true.
inline constexpr std::int16_t kTrue = -1;

}  // namespace helpers
