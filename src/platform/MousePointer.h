/*
 * Gives two mouse pointer shapes fixed 16-bit numeric values.
 */
#pragma once

#include <cstdint>

namespace platform {

enum class MousePointer : std::int16_t { Default = 0, Hourglass = 11 };

}  // namespace platform
