#pragma once

#include <windows.h>

namespace platform::win32 {

// What every window of the Win32 platform also is: a system window with a handle, which the
// system calls that take an owner need.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual HWND Handle() const = 0;
};

}  // namespace platform::win32
