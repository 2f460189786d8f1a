/*
 * Checks where a frame is moved so that its title bar can be reached on one of the given work
 * areas. PlaceWithinReach returns nothing when the frame can stay, or the new place;
 * TitleBarWithinReach must agree with that answer, and any moved frame must pass it. Each case
 * lists the work areas, the frame and the expected place, and the frame's size only changes when
 * it is larger than every area.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "helpers/WithinReach.h"
#include "support/ScreenLayouts.h"

namespace {

using platform::Place;
using namespace testsupport::screens;
// The primary screen less a panel of 30 pixels along its top.
constexpr Place kPrimaryBelowPanel{0, 450, 15360, 11070};

// One layout: the work areas, the frame as left, top, width and height, and where it should end
// up.
struct ReachCase {
    const char* name;
    std::vector<Place> workAreas;
    Place frame;
    // Nothing: the frame is within reach and stays where it is.
    std::optional<Place> moved;
};

// Lets the test framework print a case by its name.
std::ostream& operator<<(std::ostream& out, const ReachCase& c) {
    return out << c.name;
}

class WithinReach : public testing::TestWithParam<ReachCase> {};

TEST_P(WithinReach, MovesOnlyAFrameOutOfReach) {
    const ReachCase& c = GetParam();
    const std::optional<Place> moved = helpers::PlaceWithinReach(c.frame, c.workAreas);
    ASSERT_EQ(moved.has_value(), c.moved.has_value());
    // With no work area, only PlaceWithinReach is checked.
    if (!c.workAreas.empty()) {
        EXPECT_EQ(helpers::TitleBarWithinReach(c.frame, c.workAreas), !c.moved.has_value());
    }
    if (moved) {
        EXPECT_EQ(moved->left, c.moved->left);
        EXPECT_EQ(moved->top, c.moved->top);
        EXPECT_EQ(moved->width, c.moved->width);
        EXPECT_EQ(moved->height, c.moved->height);
        // A moved frame must itself pass the reach test, whatever the layout.
        EXPECT_TRUE(helpers::TitleBarWithinReach(*moved, c.workAreas));
    }
}

// The primary is 15360 by 11520. With 6840 of width, a frame at 13080 keeps 2280, a third of its
// bar, on screen and stays, while 13081 is moved flush to the right edge at 8520. The top may hang
// 120 above the area and the top of the frame may sit 300 above its bottom; past that it goes to 0
// or to 11520 - 5190 = 6330. A frame near a screen goes onto it, one far from all goes onto the
// primary, and one larger than every screen is shrunk to the primary's area.
INSTANTIATE_TEST_SUITE_P(
    Screens, WithinReach,
    testing::Values(
        ReachCase{"OnTheOnlyScreen", {kPrimary}, {3015, 2970, 6840, 5190}, std::nullopt},
        ReachCase{"FarBeyondTheOnlyScreen",
                  {kPrimary},
                  {60000, 2970, 6840, 5190},
                  Place{8520, 2970, 6840, 5190}},
        ReachCase{
            "AThirdOfTheBarOnScreenIsEnough", {kPrimary}, {13080, 2970, 6840, 5190}, std::nullopt},
        ReachCase{"LessThanAThirdIsNot",
                  {kPrimary},
                  {13081, 2970, 6840, 5190},
                  Place{8520, 2970, 6840, 5190}},
        ReachCase{
            "BorderHangingOverTheTopEdge", {kPrimary}, {-120, -120, 6840, 5190}, std::nullopt},
        ReachCase{
            "BarCutByTheTopEdge", {kPrimary}, {1000, -121, 6840, 5190}, Place{1000, 0, 6840, 5190}},
        ReachCase{"BarJustAboveTheBottomEdge", {kPrimary}, {1000, 11220, 6840, 5190}, std::nullopt},
        ReachCase{"BarCutByTheBottomEdge",
                  {kPrimary},
                  {1000, 11221, 6840, 5190},
                  Place{1000, 6330, 6840, 5190}},
        ReachCase{"BarUnderAPanel",
                  {kPrimaryBelowPanel},
                  {1000, 300, 6840, 5190},
                  Place{1000, 450, 6840, 5190}},
        ReachCase{"OnTheRightHandScreen",
                  {kPrimary, kRightOfPrimary},
                  {18000, 1500, 6840, 5190},
                  std::nullopt},
        ReachCase{"AcrossTwoScreensSideBySide",
                  {kPrimary, kRightOfPrimary},
                  {11940, 1500, 6840, 5190},
                  std::nullopt},
        ReachCase{"JustBeyondTheRightHandScreenGoesBackOnIt",
                  {kPrimary, kRightOfPrimary},
                  {30600, 1500, 6840, 5190},
                  Place{23880, 1500, 6840, 5190}},
        ReachCase{"FarFromEveryScreenGoesToThePrimary",
                  {kPrimary, kRightOfPrimary},
                  {100000, 1500, 6840, 5190},
                  Place{8520, 1500, 6840, 5190}},
        ReachCase{
            "OnTheScreenAbove", {kPrimary, kAbovePrimary}, {3000, -8000, 6840, 5190}, std::nullopt},
        ReachCase{"AboveTheScreenAboveGoesOntoIt",
                  {kPrimary, kAbovePrimary},
                  {3000, -20000, 6840, 5190},
                  Place{3000, -11520, 6840, 5190}},
        ReachCase{"OnAScreenLeftOfTheOrigin",
                  {kPrimary, kLeftOfPrimary},
                  {-10000, 1500, 6840, 5190},
                  std::nullopt},
        ReachCase{"MostlyLeftOfAScreenLeftOfTheOrigin",
                  {kPrimary, kLeftOfPrimary},
                  {-20000, 1500, 6840, 5190},
                  Place{-15360, 1500, 6840, 5190}},
        ReachCase{"LargerThanEveryScreenIsShrunkToTheArea",
                  {kPrimary, kRightOfPrimary},
                  {-5000, -5000, 40000, 15000},
                  Place{0, 0, 15360, 11520}},
        ReachCase{"LargerThanTheScreenButWithinReachStays",
                  {kPrimary},
                  {0, 0, 20000, 15000},
                  std::nullopt},
        ReachCase{"NoScreenKnownLeavesTheFrame", {}, {60000, 60000, 6840, 5190}, std::nullopt}),
    [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

}  // namespace
