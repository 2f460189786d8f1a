#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/TestHost.h"
#include "platform/win32/Win32Buttons.h"

namespace {

using platform::win32::Win32CommandButton;

class Win32ButtonsTest : public ::testing::Test {
protected:
    void TearDown() override { ::DestroyWindow(host); }
    // A click as the user's, pressing and releasing the mouse over the button: its own
    // handling, then its notification to the parent. The button needs a size for that.
    static void Click(platform::win32::Win32Control& button) {
        ASSERT_TRUE(button.Move(0, 0, 1200, 360));
        ::SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    }

    HWND host = testsupport::MakeHost();
};

TEST_F(Win32ButtonsTest, CommandButtonClicksAndCanBeDisabled) {
    Win32CommandButton button(host, u"&Quitter");
    int clicks = 0;
    const platform::win32::Connection buttonClickConnection =
        button.onClick.Connect([&clicks] { ++clicks; });
    EXPECT_TRUE(button.Enabled());
    Click(button);
    EXPECT_EQ(clicks, 1);
    button.SetEnabled(false);
    EXPECT_FALSE(button.Enabled());
    button.SetEnabled(true);
    EXPECT_TRUE(button.Enabled());
    EXPECT_TRUE(button.Move(120, 240, 1800, 360));
    EXPECT_GT(button.Width(), button.Height());
}

}  // namespace
