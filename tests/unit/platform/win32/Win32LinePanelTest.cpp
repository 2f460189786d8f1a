/*
 * Checks the line and panel controls on a test host window. A line reads its coordinates back in
 * twips, and its window covers the pixels between both ends. A framed panel's inner scale leaves
 * out its border. A panel passes its child button's click on to that button. The fixture makes a
 * fresh host for each test, stops the test in SetUp if there is none, and destroys the host
 * afterwards.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>

#include "platform/win32/MessagePump.h"
#include "platform/win32/TestHost.h"
#include "platform/win32/Win32Buttons.h"
#include "platform/win32/Win32Line.h"
#include "platform/win32/Win32Panel.h"

namespace {

using platform::win32::Win32Line;
using platform::win32::Win32Panel;

class Win32LinePanelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(host, nullptr); }
    void TearDown() override { ::DestroyWindow(host); }

    HWND host = testsupport::MakeHost();
};

// GetWindowRect gives screen coordinates, so both corners are mapped as two POINTs into the
// parent's client area.
RECT PlaceInParent(HWND control) {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(Win32LinePanelTest, LineReadsBackAsWrittenAndCoversBothEnds) {
    Win32Line line(host, platform::Rgb{255, 255, 255});
    const int dpi = platform::win32::DpiOf(line.Handle());
    line.SetX1(1440);
    line.SetY1(720.5);
    line.SetX2(15);
    line.SetY2(720.5);
    EXPECT_EQ(line.X1(), 1440);
    EXPECT_EQ(line.Y1(), 720.5);
    EXPECT_EQ(line.X2(), 15);
    const RECT covered = PlaceInParent(line.Handle());
    // The 15-twip end becomes 15 * dpi / 1440 pixels, rounded; at 96 dpi that is exactly 1.
    EXPECT_EQ(covered.left, std::lround(15.0 * dpi / 1440));
    // 1440 twips make an inch, so the far end lies at dpi pixels, and the rectangle's exclusive
    // right edge is one past it.
    EXPECT_EQ(covered.right, dpi + 1) << "an inch from the corner, its last pixel included";
    EXPECT_EQ(covered.bottom - covered.top, 1) << "a level line is one pixel high";
    EXPECT_EQ(::SendMessageW(line.Handle(), WM_NCHITTEST, 0, 0), HTTRANSPARENT)
        << "the mouse goes through to the parent";

    line.SetY2(std::nan(""));
    EXPECT_EQ(line.PixelEnd().y, 0) << "a coordinate that is no number draws at 0";
}

TEST_F(Win32LinePanelTest, PanelBorderLiesOutsideItsScale) {
    Win32Panel framed(host, true);
    Win32Panel plain(host, false, platform::Rgb{192, 192, 192});
    for (Win32Panel* panel : {&framed, &plain}) {
        ASSERT_TRUE(panel->Move(0, 0, 2880, 1440));
    }
    const double pixel = 1440.0 / platform::win32::DpiOf(host);
    EXPECT_NEAR(framed.ScaleWidth(), framed.Width() - 2 * pixel, 1);
    EXPECT_NEAR(framed.ScaleHeight(), framed.Height() - 2 * pixel, 1);
    EXPECT_EQ(plain.ScaleWidth(), plain.Width());
    EXPECT_EQ(plain.ScaleHeight(), plain.Height());
}

TEST_F(Win32LinePanelTest, PanelHandsItsButtonsTheirClicks) {
    Win32Panel panel(host, true);
    platform::win32::Win32CommandButton button(panel.Handle(), u"&Quitter");
    ASSERT_TRUE(panel.Move(0, 0, 2880, 600));
    ASSERT_TRUE(button.Move(60, 60, 1215, 300));
    int clicks = 0;
    const platform::win32::Connection buttonClickConnection =
        button.onClick.Connect([&clicks] { ++clicks; });
    ::SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    testsupport::HandleWaitingMessages();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
