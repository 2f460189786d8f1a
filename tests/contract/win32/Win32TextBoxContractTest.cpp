/*
 * Checks a default Win32 text box, first for its starting look, then through the text-box contract
 * steps, counting change notifications; the box goes before the host.
 */
#include <windows.h>

#include "TextBoxContract.h"
#include "platform/win32/TestHost.h"
#include "platform/win32/Win32TextBox.h"

namespace {

TEST(TextBoxContract, Win32TextBox) {
    const HWND host = testsupport::MakeHost();
    ASSERT_NE(host, nullptr);
    {
        platform::win32::Win32TextBox box(host);
        contract::CheckStartingLook(box);
        int changes = 0;
        const platform::win32::Connection boxChangeConnection =
            box.onChange.Connect([&changes] { ++changes; });
        contract::CheckTextBoxSteps(box, changes);
    }
    ::DestroyWindow(host);
}

}  // namespace
