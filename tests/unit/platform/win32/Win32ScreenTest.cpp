/*
 * Checks the screen service: its size in twips against the system's pixel metrics, the shared
 * screen contract with a window, and the hourglass pointer, which replaces the cursor until the
 * default pointer is set back.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/ScreenContract.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32Screen.h"
#include "platform/win32/Win32Window.h"

namespace {

TEST(Win32Screen, MeasuresThePrimaryMonitorInTwips) {
    platform::win32::Win32Screen screen;
    const int dpi = platform::win32::DpiOf(nullptr);
    // The width must equal the primary monitor's pixel width converted at the dpi DpiOf gives for
    // no window.
    EXPECT_EQ(screen.Width(), platform::win32::PixelsToTwips(::GetSystemMetrics(SM_CXSCREEN), dpi));
    // The test display is 1024 by 768 pixels; at the usual 96 pixels an inch, 15 twips each.
    if (dpi == 96 && ::GetSystemMetrics(SM_CXSCREEN) == 1024) {
        // At 15 twips a pixel, 1024 * 15 = 15360 and 768 * 15 = 11520.
        EXPECT_EQ(screen.Width(), 15360);
        EXPECT_EQ(screen.Height(), 11520);
    }
}

TEST(Win32Screen, KeepsTheScreenContractWithItsWindows) {
    platform::win32::Win32Screen screen;
    platform::win32::Win32Window window(u"Papirel");
    contract::CheckScreens(screen, window);
}

TEST(Win32Screen, TheHourglassOverridesEveryWindowsPointerUntilTakenBack) {
    platform::win32::Win32Screen screen;
    screen.SetMousePointer(platform::MousePointer::Hourglass);
    EXPECT_EQ(platform::win32::Win32Screen::OverridingCursor(), ::LoadCursorW(nullptr, IDC_WAIT));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_WAIT));
    screen.SetMousePointer(platform::MousePointer::Default);
    EXPECT_EQ(platform::win32::Win32Screen::OverridingCursor(), nullptr);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace
