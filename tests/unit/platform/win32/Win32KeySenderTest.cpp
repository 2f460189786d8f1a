/*
 * Tests Win32KeySender. KeyMessagesOf turns a Keystroke into the window messages a keyboard would
 * send, checked case by case, and Send posts keys to the focused control, so they act only when
 * the thread's messages are handled. The fixture shows a host window, focuses a Win32TextBox
 * holding "abc", and each test sends keys, pumps messages and reads the text back.
 */
#include "platform/win32/Win32KeySender.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/MessagePump.h"
#include "platform/win32/TestHost.h"
#include "platform/win32/Win32TextBox.h"

namespace {

using platform::Keystroke;
using platform::NamedKey;
using platform::win32::KeyMessage;
using platform::win32::KeyMessagesOf;

struct MessagesCase {
    const char* name;
    Keystroke stroke;
    std::vector<KeyMessage> messages;
};

class KeyMessages : public testing::TestWithParam<MessagesCase> {};

TEST_P(KeyMessages, AreWhatTheKeyboardWouldSend) {
    EXPECT_EQ(KeyMessagesOf(GetParam().stroke), GetParam().messages);
}

// Ctrl on a letter gives its control code whatever its case: z, the 26th letter, gives 0x1A and V,
// the 22nd, gives 0x16; Ctrl on a digit gives no message at all.
constexpr std::int16_t kCtrl = platform::kCtrlBit;

// A Shift-modified named key yields no messages, and the name of each case becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMessages,
    testing::Values(
        MessagesCase{"CtrlZTypesItsControlCode", {std::nullopt, u'z', kCtrl}, {{WM_CHAR, 0x1A}}},
        MessagesCase{"CtrlUpperV", {std::nullopt, u'V', kCtrl}, {{WM_CHAR, 0x16}}},
        MessagesCase{"CtrlOnADigitIsNoKey", {std::nullopt, u'1', kCtrl}, {}},
        MessagesCase{"Character", {std::nullopt, u'\u00e9', 0}, {{WM_CHAR, 0xE9}}},
        MessagesCase{"AltCharacter", {std::nullopt, u'f', platform::kAltBit}, {{WM_SYSCHAR, 'f'}}},
        MessagesCase{
            "Delete", {NamedKey::Delete, 0, 0}, {{WM_KEYDOWN, VK_DELETE}, {WM_KEYUP, VK_DELETE}}},
        MessagesCase{"EnterTypesReturn",
                     {NamedKey::Enter, 0, 0},
                     {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}, {WM_KEYUP, VK_RETURN}}},
        MessagesCase{
            "ShiftedNamedKeyCannotBePosted", {NamedKey::Home, 0, platform::kShiftBit}, {}}),
    [](const testing::TestParamInfo<MessagesCase>& info) { return info.param.name; });

class Win32KeySenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(host, nullptr);
        ::ShowWindow(host, SW_SHOW);
        // SetFocus on the shown host's box must succeed, since keys go to the focused control.
        box.SetFocus();
        ASSERT_TRUE(box.HasFocus());
        box.SetText(u"abc");
    }
    void TearDown() override { ::DestroyWindow(host); }

    HWND host = testsupport::MakeHost();
    platform::win32::Win32TextBox box{host};
    platform::win32::Win32KeySender keys;
};

TEST_F(Win32KeySenderTest, KeysReachTheFocusedBoxAfterTheCurrentMessage) {
    box.SetSelStart(1);
    box.SetSelLength(1);
    // With "b" selected, from index 1 for one character, {DEL} removes it, giving "ac".
    keys.Send(u"{DEL}");
    EXPECT_EQ(box.GetText(), u"abc") << "nothing happens before the messages are handled";
    testsupport::HandleWaitingMessages();
    EXPECT_EQ(box.GetText(), u"ac");
    // ^z is Ctrl+Z, which undoes the delete and restores "abc".
    keys.Send(u"^z");
    testsupport::HandleWaitingMessages();
    EXPECT_EQ(box.GetText(), u"abc");
}

TEST_F(Win32KeySenderTest, CutAndPasteGoThroughTheClipboard) {
    box.SetSelStart(0);
    box.SetSelLength(2);
    // ^X cuts the selected "ab" to the clipboard, leaving "c".
    keys.Send(u"^X");
    testsupport::HandleWaitingMessages();
    EXPECT_EQ(box.GetText(), u"c");
    box.SetSelStart(1);
    // With the caret at 1, after "c", pasting gives "cab".
    keys.Send(u"^V");
    testsupport::HandleWaitingMessages();
    EXPECT_EQ(box.GetText(), u"cab");
}

TEST_F(Win32KeySenderTest, TextNotUnderstoodSendsNothing) {
    box.SetSelStart(3);
    // An unknown key name, Shift on a named key and a ^ with no key after it: each refuses the
    // whole text, so not even the leading x is typed.
    const platform::Text refused[] = {u"x{NOPE}", u"x+{HOME}", u"x^"};
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        keys.Send(refused[i]);
        testsupport::HandleWaitingMessages();
        EXPECT_EQ(box.GetText(), u"abc") << "case " << i;
    }
}

}  // namespace
