/*
 * Gives tests a hidden host window whose procedure hands WM_COMMAND and WM_CTLCOLOREDIT to
 * Win32Control, so child controls receive their own notifications; MakeHost registers the window
 * class once and creates the window.
 */
#pragma once

#include <windows.h>

#include "platform/win32/Win32Control.h"

namespace testsupport {

// A hidden top-level window that hands its children's notifications to them, as every
// window of the program does.
inline LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // True means a child control took the command; otherwise the default procedure handles the
    // message.
    if (message == WM_COMMAND && platform::win32::Win32Control::ForwardCommand(wParam, lParam)) {
        return 0;
    }
    if (message == WM_CTLCOLOREDIT &&
        platform::win32::Win32Control::ForwardColor(wParam, lParam, result)) {
        return result;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

inline HWND MakeHost() {
    static const ATOM kind = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = HostProcedure;
        description.hInstance = ::GetModuleHandleW(nullptr);
        description.lpszClassName = L"PapirelTestHost";
        return ::RegisterClassW(&description);
    }();
    // No ShowWindow call here, so the window stays hidden until a test shows it.
    return ::CreateWindowExW(0, MAKEINTATOM(kind), L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                             nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace testsupport
