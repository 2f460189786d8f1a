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
        box.onChange = [this] { ++changes; };
    }
    void TearDown() override { ::DestroyWindow(host); }

    HWND host = testsupport::MakeHost();
    platform::win32::Win32TextBox box{host};
    int changes = 0;
};

// Steps that any text box must answer alike; each line is one answer.
std::vector<std::string> TextBoxSteps(platform::TextBox& box, const int& changes) {
    std::vector<std::string> answers;
    const auto note = [&](const std::string& what, bool ok) {
        answers.push_back(what + (ok ? " yes" : " no"));
    };
    const Text mixed = u"l1\r\nl2\nl3\rl4 \u00E9t\u00E9 \U0001F384\t"s;
    box.SetText(mixed);
    note("round trip", box.GetText() == mixed);
    note("length counts units", box.TextLength() == static_cast<std::int32_t>(mixed.size()));
    note("caret at start", box.SelStart() == 0 && box.SelLength() == 0);
    note("one change", changes == 1);
    box.SetText(mixed);
    note("same text no change", changes == 1);

    box.SetSelStart(4);
    box.SetSelLength(2);
    note("pair counts two", box.SelText() == u"l2");
    box.SetSelStart(3);
    note("start collapses", box.SelStart() == 3 && box.SelLength() == 0);
    box.SetSelStart(-5);
    note("start clamped low", box.SelStart() == 0);
    box.SetSelStart(10000);
    note("start clamped high", box.SelStart() == box.TextLength());
    box.SetSelStart(2);
    box.SetSelLength(10000);
    note("length clamped",
         box.SelStart() == 2 && box.SelStart() + box.SelLength() == box.TextLength());

    box.SetText(u"abcdef");
    const int before = changes;
    box.SetSelStart(1);
    box.SetSelLength(3);
    box.SetSelText(u"XY");
    note("replaced", box.GetText() == u"aXYef");
    note("caret after", box.SelStart() == 3 && box.SelLength() == 0);
    note("replace is a change", changes == before + 1);
    box.SetSelText(u"");
    note("empty insert no change", changes == before + 1 && box.GetText() == u"aXYef");
    box.SetSelStart(5);
    box.SetSelText(u"\r\n");
    note("insert at end", box.GetText() == u"aXYef\r\n" && box.SelStart() == 7);

    box.SetTag(u"r\u00E9sum\u00E9");
    note("tag", box.Tag() == u"r\u00E9sum\u00E9");
    note("size refused", !box.SetFontSize(0) && !box.SetFontSize(1639) && box.FontSize() == 8.25);
    note("size taken", box.SetFontSize(12.5) && box.FontSize() == 12.5);
    note("unknown font refused",
         !box.SetFontName(u"No Such Font Anywhere") && box.FontName() == u"Arial");
    note("bold", box.SetFontBold(true) && box.FontBold());
    box.SetBackColor({255, 255, 0});
    note("back colour", box.BackColor() == platform::Rgb{255, 255, 0});
    note("no change from looks", changes == before + 2);
    return answers;
}

TEST_F(Win32TextBoxTest, AnswersAsTheMemoryTextBoxDoes) {
    platform::memory::MemoryTextBox memory;
    int memoryChanges = 0;
    memory.onChange = [&memoryChanges] { ++memoryChanges; };

    const auto expected = TextBoxSteps(memory, memoryChanges);
    for (const auto& answer : expected) {
        EXPECT_EQ(answer.substr(answer.size() - 4), " yes") << "memory: " << answer;
    }
    EXPECT_EQ(TextBoxSteps(box, changes), expected);
}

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
    MSG escape{box.Handle(), WM_KEYDOWN, VK_ESCAPE, 1, 0, {}};
    ::SendMessageW(box.Handle(), WM_GETDLGCODE, VK_ESCAPE, reinterpret_cast<LPARAM>(&escape));
    ::SendMessageW(box.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
    MSG posted{};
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
    EXPECT_EQ(box.Top(), platform::win32::PixelsToTwips(pixels + 1, dpi));
    EXPECT_EQ(box.Left(), platform::win32::PixelsToTwips(0, dpi));
}

}  // namespace
