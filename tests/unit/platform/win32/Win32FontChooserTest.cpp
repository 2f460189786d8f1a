#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "platform/win32/Win32FontChooser.h"

namespace {

constexpr int kScreenFontsThatExist = 1 | 65536;
constexpr int kPolls = 200;
constexpr DWORD kPollMilliseconds = 50;

// Waits on another thread for the dialog to open and presses one of its buttons.
std::thread PressInFontDialog(int button, std::atomic<bool>& found) {
    return std::thread([button, &found] {
        for (int poll = 0; poll < kPolls; ++poll) {
            const HWND dialog = ::FindWindowW(L"#32770", nullptr);
            if (dialog != nullptr && ::IsWindowVisible(dialog)) {
                found = true;
                ::PostMessageW(dialog, WM_COMMAND, button, 0);
                return;
            }
            ::Sleep(kPollMilliseconds);
        }
    });
}

TEST(Win32FontChooser, CancelLeavesTheFontAsItWas) {
    platform::win32::Win32FontChooser chooser;
    platform::FontChoice font{true, false, u"DejaVu Sans", 12};
    std::atomic<bool> found = false;
    std::thread presser = PressInFontDialog(IDCANCEL, found);
    EXPECT_FALSE(chooser.Choose(font, kScreenFontsThatExist));
    presser.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(font.name, u"DejaVu Sans");
    EXPECT_EQ(font.size, 12);
    EXPECT_TRUE(font.bold);
}

// Accepted unchanged, the dialog gives back the starting font. The font is one the system has
// (Wine lists the fonts of the machine it runs on, fonts-dejavu-core here); a font it does not
// have would start the dialog at its first font.
TEST(Win32FontChooser, OkGivesTheFontShownInTheDialog) {
    platform::win32::Win32FontChooser chooser;
    platform::FontChoice font{true, true, u"DejaVu Sans", 12};
    std::atomic<bool> found = false;
    std::thread presser = PressInFontDialog(IDOK, found);
    EXPECT_TRUE(chooser.Choose(font, kScreenFontsThatExist));
    presser.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(font.name, u"DejaVu Sans");
    EXPECT_EQ(font.size, 12);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.italic);
}

}  // namespace
