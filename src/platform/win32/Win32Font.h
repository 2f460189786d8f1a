#pragma once

#include <windows.h>

namespace platform::win32 {

// A font the program makes for its controls, in points at a window's resolution; deleted with
// the object, which must outlive the controls that show it.
class Win32Font {
public:
    Win32Font(const wchar_t* face, double points, bool bold, HWND forWindow);
    // The system's font for dialogs and message boxes.
    explicit Win32Font(HWND forWindow);
    ~Win32Font();
    Win32Font(const Win32Font&) = delete;
    Win32Font& operator=(const Win32Font&) = delete;

    HFONT Handle() const { return font_; }
    // Gives the control this font, before its caption is set so that it sizes to it.
    void ApplyTo(HWND control) const;

private:
    HFONT font_;
};

}  // namespace platform::win32
