/*
 * Checks that PaletteColor gives an Rgb only for indices 0 to 15, refusing -1 and 16, and
 * spot-checks two entries.
 */
#include <gtest/gtest.h>

#include "platform/Color.h"

namespace {

TEST(Palette, RefusesIndicesOutsideSixteenColours) {
    EXPECT_FALSE(platform::PaletteColor(-1).has_value());
    EXPECT_FALSE(platform::PaletteColor(16).has_value());
    EXPECT_EQ(platform::PaletteColor(14), (platform::Rgb{255, 255, 0}));
    EXPECT_EQ(platform::PaletteColor(7), (platform::Rgb{192, 192, 192}));
}

}  // namespace
