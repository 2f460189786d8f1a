#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/memory/MemoryServices.h"
#include "platform/win32/Win32MessageBoxes.h"

namespace {

using platform::Text;

// The system's message box holds its text in a static control of this identifier, in Windows
// and in Wine alike.
constexpr int kMessageTextId = 0xFFFF;
constexpr int kPolls = 200;
constexpr DWORD kPollMilliseconds = 50;

// Waits on another thread for the box of that title to open, reads it and presses OK.
std::thread CloseBoxTitled(const std::wstring& title, std::wstring& seen,
                           std::atomic<bool>& found) {
    return std::thread([title, &seen, &found] {
        for (int poll = 0; poll < kPolls; ++poll) {
            const HWND box = ::FindWindowW(L"#32770", title.c_str());
            if (box != nullptr) {
                wchar_t text[256] = {};
                ::GetDlgItemTextW(box, kMessageTextId, text, 256);
                seen = text;
                found = true;
                ::PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            ::Sleep(kPollMilliseconds);
        }
    });
}

TEST(Win32MessageBoxes, ShowsThePromptUnderItsOwnTitleOrTheApplications) {
    platform::memory::MemoryApplication app;
    app.title = u"Papirel \u00E9t\u00E9";
    platform::Win32MessageBoxes messages(app);

    struct Case {
        std::optional<Text> title;
        std::wstring shownTitle;
        platform::MessageStyle style;
    };
    for (const Case& c :
         {Case{std::nullopt, L"Papirel \u00E9t\u00E9", platform::MessageStyle::OkOnly},
          Case{u"Attention !", L"Attention !", platform::MessageStyle::Warning}}) {
        std::wstring seen;
        std::atomic<bool> found = false;
        std::thread closer = CloseBoxTitled(c.shownTitle, seen, found);
        messages.Show(u"Impossible d'\u00E9crire le fichier.", c.style, c.title);
        closer.join();
        ASSERT_TRUE(found) << "no box under the expected title";
        EXPECT_EQ(seen, L"Impossible d'\u00E9crire le fichier.");
    }
}

}  // namespace
