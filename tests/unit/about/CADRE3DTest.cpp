#include <gtest/gtest.h>

#include <array>
#include <string>

#include "about/CADRE3D.h"
#include "platform/memory/MemoryControls.h"

namespace {

using platform::memory::MemoryControl;
using platform::memory::MemoryLine;

struct Segment {
    double x1, y1, x2, y2;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// Reduces a line to its endpoints so cases compare with ==; PrintTo makes gtest show a failure as
// (x1, y1)-(x2, y2).
Segment Of(const MemoryLine& line) {
    return {line.X1(), line.Y1(), line.X2(), line.Y2()};
}

void PrintTo(const Segment& s, std::ostream* os) {
    *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

struct FrameCase {
    std::string name;
    double width;
    double height;
    // Left, top, bottom and right lines.
    std::array<Segment, 4> lines;
};

class DrawFrame3D : public testing::TestWithParam<FrameCase> {};

TEST_P(DrawFrame3D, PlacesTheFourLinesOnePixelInsideTheEdges) {
    // The position (240, 120) does not appear in the expected lines, which depend only on width
    // and height.
    MemoryControl box(240, 120, GetParam().width, GetParam().height);
    MemoryLine left, top, bottom, right;
    about::CADRE3D::DrawFrame3D(box, left, top, bottom, right);
    EXPECT_EQ(Of(left), GetParam().lines[0]);
    EXPECT_EQ(Of(top), GetParam().lines[1]);
    EXPECT_EQ(Of(bottom), GetParam().lines[2]);
    EXPECT_EQ(Of(right), GetParam().lines[3]);
}

// Each case's name becomes its test's name. StoredPanel, 3555 by 495, puts the bottom at 495 - 15
// = 480 and the right at 3555 - 15 = 3540; HalfTwipSize's bottom lies at 40.5 - 15 = 25.5.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DrawFrame3D,
    testing::Values(
        FrameCase{
            "StoredPanel",
            3555,
            495,
            {{{15, 15, 15, 495}, {15, 15, 3555, 15}, {15, 480, 3555, 480}, {3540, 15, 3540, 495}}}},
        FrameCase{
            "SmallerBox",
            1000,
            300,
            {{{15, 15, 15, 300}, {15, 15, 1000, 15}, {15, 285, 1000, 285}, {985, 15, 985, 300}}}},
        FrameCase{"HalfTwipSize",
                  1234.5,
                  40.5,
                  {{{15, 15, 15, 40.5},
                    {15, 15, 1234.5, 15},
                    {15, 25.5, 1234.5, 25.5},
                    {1219.5, 15, 1219.5, 40.5}}}}),
    [](const auto& info) { return info.param.name; });

TEST(DrawFrame3DAgain, ReadsTheBoxSizeAtEachUse) {
    MemoryControl box(0, 0, 3555, 495);
    MemoryLine left, top, bottom, right;
    about::CADRE3D::DrawFrame3D(box, left, top, bottom, right);
    box.Move(0, 0, 600, 200);
    about::CADRE3D::DrawFrame3D(box, left, top, bottom, right);
    // After the move to 600 by 200, the bottom lies at 200 - 15 = 185 and the right at 600 - 15 =
    // 585, not at the first size's values.
    EXPECT_EQ(Of(bottom), (Segment{15, 185, 600, 185}));
    EXPECT_EQ(Of(right), (Segment{585, 15, 585, 200}));
}

}  // namespace
