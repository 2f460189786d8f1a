#pragma once

#include "platform/Place.h"

// Work areas of screens of 1024 by 768 pixels at 15 twips a pixel, with no panel, laid out as
// a desktop may have them around the primary screen.
namespace testsupport::screens {

inline constexpr platform::Place kPrimary{0, 0, 15360, 11520};
inline constexpr platform::Place kRightOfPrimary{15360, 0, 15360, 11520};
inline constexpr platform::Place kAbovePrimary{0, -11520, 15360, 11520};
inline constexpr platform::Place kLeftOfPrimary{-15360, 0, 15360, 11520};

}  // namespace testsupport::screens
