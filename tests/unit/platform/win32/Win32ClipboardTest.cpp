/*
 * Runs one sequence of clear, set and get on the in-memory and the system clipboard and compares
 * their answers, then checks that the system clipboard reads text placed there in CF_TEXT.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "platform/memory/MemoryServices.h"
#include "platform/win32/Win32Clipboard.h"

namespace {

using platform::Text;

// The same steps on the in-memory and the system clipboard give the same answers.
std::string ClipboardSteps(platform::Clipboard& clipboard) {
    std::string line;
    // One character per answer, so "0111110" reads: no text after Clear, empty read, text after
    // setting, exact read back, empty text still counts as text, reads empty, no text after Clear.
    const auto answer = [&line](bool yes) { line += yes ? '1' : '0'; };
    clipboard.Clear();
    answer(clipboard.HasText());
    answer(clipboard.GetText().empty());
    // Accents, CRLF and a character outside the BMP, stored as a surrogate pair, all must survive
    // the round trip.
    clipboard.SetText(u"Été\r\nà Noël \U0001F384");
    answer(clipboard.HasText());
    answer(clipboard.GetText() == u"Été\r\nà Noël \U0001F384");
    clipboard.SetText(u"");
    answer(clipboard.HasText());
    answer(clipboard.GetText().empty());
    clipboard.Clear();
    answer(clipboard.HasText());
    return line;
}

TEST(ClipboardContract, MemoryAndWin32Agree) {
    platform::memory::MemoryClipboard memory;
    platform::win32::Win32Clipboard system;
    EXPECT_EQ(ClipboardSteps(memory), "0111110");
    EXPECT_EQ(ClipboardSteps(system), "0111110");
}

// Text another program put there in the old single-byte format is offered as Unicode too.
TEST(Win32Clipboard, ReadsTextOthersPutInTheAnsiFormat) {
    platform::win32::Win32Clipboard clipboard;
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const char ansi[] = "plain text";
    // sizeof ansi counts the terminating NUL that CF_TEXT data carries.
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, sizeof ansi);
    std::memcpy(::GlobalLock(block), ansi, sizeof ansi);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_TEXT, block);
    ::CloseClipboard();

    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(clipboard.GetText(), u"plain text");
    // Clear leaves the system clipboard empty after the test.
    clipboard.Clear();
}

}  // namespace
