#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/Twips.h"

namespace {

using platform::TwipsToPixels;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct TwipsCase {
    const char* name;
    double twips;
    double dpi;
    double largest;
    std::optional<int> pixels;
};

class TwipsToPixelsTest : public testing::TestWithParam<TwipsCase> {};

// The limit holds for the pixel a value rounds to, the same on both toolkits: a value just
// beyond the last pixel still takes it, one that rounds past it is refused.
TEST_P(TwipsToPixelsTest, RoundsToTheNearestPixelWithinTheToolkitsLimit) {
    EXPECT_EQ(TwipsToPixels(GetParam().twips, GetParam().dpi, GetParam().largest),
              GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwipsToPixelsTest,
    testing::Values(TwipsCase{"OneInch", 1440, 96, 32767, 96},
                    TwipsCase{"HalfPixelAwayFromZero", 7.5, 96, 32767, 1},
                    TwipsCase{"NegativeHalfPixelAwayFromZero", -7.5, 96, 32767, -1},
                    TwipsCase{"OtherResolution", 1440, 120, 32767, 120},
                    TwipsCase{"JustBeyondTheLastPixel", 1506, 96, 100, 100},
                    TwipsCase{"RoundsPastTheLastPixel", 1507.5, 96, 100, std::nullopt},
                    TwipsCase{"RoundsPastTheFirstPixel", -1507.5, 96, 100, std::nullopt},
                    TwipsCase{"NotANumber", kNaN, 96, 32767, std::nullopt},
                    TwipsCase{"Infinite", kInfinity, 96, 32767, std::nullopt}),
    [](const testing::TestParamInfo<TwipsCase>& info) { return info.param.name; });

}  // namespace
