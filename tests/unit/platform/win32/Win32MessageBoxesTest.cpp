/*
 * Checks that a message box shows its prompt under the title given with the call, or under the
 * application's title when the call gives none. For each case a helper thread waits for a dialog
 * with the expected title, reads its text and presses OK, while the test thread blocks in Show.
 * Joining that thread then tells whether the box appeared.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/memory/MemoryServices.h"
#include "platform/win32/DialogPresser.h"
#include "platform/win32/Win32MessageBoxes.h"

namespace {

using platform::Text;

// The system's message box holds its text in a static control of this identifier, in Windows
// and in Wine alike.
constexpr int kMessageTextId = 0xFFFF;

// Reads the box's text and presses OK.
void ReadAndClose(HWND box, std::wstring& seen) {
    // The buffer of 256 characters holds the one prompt used here; GetDlgItemTextW cuts a longer
    // text to fit, together with its terminator.
    wchar_t text[256] = {};
    ::GetDlgItemTextW(box, kMessageTextId, text, 256);
    seen = text;
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(Win32MessageBoxes, ShowsThePromptUnderItsOwnTitleOrTheApplications) {
    platform::memory::MemoryApplication app;
    app.title = u"Papirel \u00E9t\u00E9";
    platform::win32::Win32MessageBoxes messages(app);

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
        std::thread closer = testsupport::WhenDialogOpens(
            c.shownTitle.c_str(), [&seen](HWND box) { ReadAndClose(box, seen); }, found);
        messages.Show(u"Impossible d'\u00E9crire le fichier.", c.style, c.title);
        closer.join();
        ASSERT_TRUE(found) << "no box under the expected title";
        EXPECT_EQ(seen, L"Impossible d'\u00E9crire le fichier.");
    }
}

}  // namespace
