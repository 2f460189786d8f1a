/*
 * Runs the shared line-edit contract steps on a single-line Win32 text box in a test host window,
 * counting its change notifications; the box goes before the host.
 */
#include <windows.h>

#include "LineEditContract.h"
#include "platform/win32/TestHost.h"
#include "platform/win32/Win32TextBox.h"

namespace {

TEST(LineEditContract, Win32SingleLineTextBox) {
    const HWND host = testsupport::MakeHost();
    ASSERT_NE(host, nullptr);
    {
        platform::win32::Win32TextBox box(host, platform::win32::Win32TextBox::Lines::Single);
        int changes = 0;
        const platform::win32::Connection changeConnection =
            box.onChange.Connect([&changes] { ++changes; });
        contract::CheckLineEditSteps(box, changes);
    }
    ::DestroyWindow(host);
}

}  // namespace
