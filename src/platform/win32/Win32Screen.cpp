#include "platform/win32/Win32Screen.h"

#include "platform/win32/Win32Control.h"

namespace platform::win32 {

namespace {

HCURSOR overriding = nullptr;

}  // namespace

double Win32Screen::Width() const {
    return PixelsToTwips(::GetSystemMetrics(SM_CXSCREEN), DpiOf(nullptr));
}

double Win32Screen::Height() const {
    return PixelsToTwips(::GetSystemMetrics(SM_CYSCREEN), DpiOf(nullptr));
}

void Win32Screen::SetMousePointer(MousePointer pointer) {
    overriding = pointer == MousePointer::Hourglass ? ::LoadCursorW(nullptr, IDC_WAIT) : nullptr;
    ::SetCursor(overriding ? overriding : ::LoadCursorW(nullptr, IDC_ARROW));
}

HCURSOR Win32Screen::OverridingCursor() {
    return overriding;
}

}  // namespace platform::win32
