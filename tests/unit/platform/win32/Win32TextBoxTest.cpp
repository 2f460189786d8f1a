/*
 * Checks the Win32 text box against the system edit control it creates. It covers the box's
 * styles, a text longer than the control's default limit, Esc in a multi-line box, the change
 * event for typed text, and placement in twips of the parent's client area. The host member is
 * declared before the box, so the host exists when the box is built on it. SetUp counts the box's
 * change events through a connection the fixture keeps.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/memory/MemoryTextBox.h"
#include "platform/win32/TestHost.h"
#include "platform/win32/Win32TextBox.h"

namespace {

using namespace std::string_literals;
using platform::Text;

class Win32TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(host, nullptr);
        changeConnection = box.onChange.Connect([this] { ++changes; });
    }
    void TearDown() override { ::DestroyWindow(host); }

    HWND host = testsupport::MakeHost();
    platform::win32::Win32TextBox box{host};
    int changes = 0;
    platform::win32::Connection changeConnection;
};

TEST_F(Win32TextBoxTest, IsTheSystemsMultiLineEditWithoutALimit) {
    const LONG_PTR style = ::GetWindowLongPtrW(box.Handle(), GWL_STYLE);
    for (const LONG_PTR bit : {ES_MULTILINE, ES_AUTOVSCROLL, WS_VSCROLL, ES_NOHIDESEL}) {
        EXPECT_EQ(style & bit, bit);
    }
    EXPECT_EQ(style & WS_HSCROLL, 0) << "long lines wrap";
    const Text big(100000, u'x');
    box.SetText(big);
    EXPECT_EQ(box.TextLength(), 100000) << "more than the control's default limit";
}

// The find dialog's search box shows its selection when the focus is on the dialog's buttons.
TEST_F(Win32TextBoxTest, ASingleLineBoxKeepsShowingItsSelection) {
    platform::win32::Win32TextBox line(host, platform::win32::Win32TextBox::Lines::Single);
    const LONG_PTR style = ::GetWindowLongPtrW(line.Handle(), GWL_STYLE);
    EXPECT_EQ(style & ES_NOHIDESEL, ES_NOHIDESEL);
    EXPECT_EQ(style & ES_MULTILINE, 0);
}

// Driven by the dialog keys, the system's multi-line box would close its window on Esc.
TEST_F(Win32TextBoxTest, EscClosesNoWindow) {
    box.SetFocus();
    // WM_GETDLGCODE carrying the Esc key message asks the box whether it wants that key, as dialog
    // key handling does before passing the key on.
    MSG escape{box.Handle(), WM_KEYDOWN, VK_ESCAPE, 1, 0, {}};
    ::SendMessageW(box.Handle(), WM_GETDLGCODE, VK_ESCAPE, reinterpret_cast<LPARAM>(&escape));
    ::SendMessageW(box.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
    MSG posted{};
    // Neither the key nor the box posted WM_CLOSE to the host, and the key put no character in the
    // box.
    EXPECT_FALSE(::PeekMessageW(&posted, host, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_EQ(box.GetText(), u"");
}

TEST_F(Win32TextBoxTest, TypedTextRaisesTheChangeEvent) {
    box.SetFocus();
    EXPECT_TRUE(box.HasFocus());
    ::SendMessageW(box.Handle(), WM_CHAR, L'\u00E9', 0);
    EXPECT_EQ(box.GetText(), u"\u00E9");
    EXPECT_EQ(changes, 1);
}

// Placed, a box reads back the twips it was given, though they fall between two pixels; moved
// to another pixel, it reads the pixel's twips.
TEST_F(Win32TextBoxTest, PlacedInTwipsOfItsParentsClientArea) {
    ASSERT_TRUE(box.Move(150, 1010, 1500, 755));
    // At 96 dpi a pixel is 15 twips and 1010 twips is 67⅓ pixels, so reading back exactly 1010
    // shows the box returns the twips it was given.
    EXPECT_EQ(box.Left(), 150);
    EXPECT_EQ(box.Top(), 1010);
    EXPECT_EQ(box.Width(), 1500);
    EXPECT_EQ(box.Height(), 755);
    EXPECT_FALSE(box.Move(0, 0, -15, 100)) << "a negative size refuses the whole move";
    EXPECT_TRUE(box.SetWidth(3000));
    EXPECT_EQ(box.Left(), 150);
    EXPECT_EQ(box.Top(), 1010);
    EXPECT_EQ(box.Width(), 3000);
    const int dpi = platform::win32::DpiOf(box.Handle());
    int pixels = 0;
    ASSERT_TRUE(platform::win32::TwipsToPixels(1010, dpi, pixels));
    ::SetWindowPos(box.Handle(), nullptr, 0, pixels + 1, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // SetWindowPos moves the window one pixel below where 1010 twips put it, without going through
    // the box, and the readback then follows that pixel.
    EXPECT_EQ(box.Top(), platform::win32::PixelsToTwips(pixels + 1, dpi));
    EXPECT_EQ(box.Left(), platform::win32::PixelsToTwips(0, dpi));
}

}  // namespace
