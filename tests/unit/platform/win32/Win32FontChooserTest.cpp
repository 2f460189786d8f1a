#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "platform/win32/DialogPresser.h"
#include "platform/win32/Win32FontChooser.h"

namespace {

constexpr int kScreenFontsThatExist = 1 | 65536;

// Cancelled, the dialog leaves the font as it was; accepted unchanged, it gives back the
// starting font. The font is one the system has (Wine lists the fonts of the machine it runs
// on, fonts-dejavu-core here); a font it does not have would start the dialog at its first.
TEST(Win32FontChooser, CancelKeepsTheFontAndOkGivesTheOneShown) {
    struct Case {
        int button;
        bool chosen;
    };
    for (const Case& c : {Case{IDCANCEL, false}, Case{IDOK, true}}) {
        SCOPED_TRACE(c.button);
        platform::win32::Win32FontChooser chooser;
        platform::FontChoice font{true, true, u"DejaVu Sans", 12};
        std::atomic<bool> found = false;
        std::thread presser = testsupport::WhenDialogOpens(
            nullptr,
            [button = c.button](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, button, 0); },
            found);
        EXPECT_EQ(chooser.Choose(font, kScreenFontsThatExist), c.chosen);
        presser.join();
        EXPECT_TRUE(found);
        EXPECT_EQ(font.name, u"DejaVu Sans");
        EXPECT_EQ(font.size, 12);
        EXPECT_TRUE(font.bold);
        EXPECT_TRUE(font.italic);
    }
}

}  // namespace
