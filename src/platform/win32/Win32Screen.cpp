/*
 * Measures the screen and the monitors' work areas in twips, and keeps the one pointer that
 * overrides every window's. SetMousePointer stores it in a variable shared by all instances and
 * shows it at once. The window procedures read it back through OverridingCursor.
 */
#include "platform/win32/Win32Screen.h"

#include "platform/Window.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

namespace {

HCURSOR overriding = nullptr;

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC /*dc*/, LPRECT /*bounds*/, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) {
        auto& areas = *reinterpret_cast<std::vector<MONITORINFO>*>(list);
        // The primary monitor first, whatever order the system names them in.
        const bool primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
        areas.insert(primary ? areas.begin() : areas.end(), info);
    }
    // TRUE keeps the enumeration going over every monitor.
    return TRUE;
}

}  // namespace

std::vector<Place> Win32Screen::WorkAreas(const Window& window) const {
    const auto* native = dynamic_cast<const NativeWindow*>(&window);
    // A window of another kind is measured at the resolution DpiOf gives for no window.
    const int dpi = DpiOf(native != nullptr ? native->Handle() : nullptr);
    std::vector<MONITORINFO> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&monitors));
    std::vector<Place> areas;
    for (const MONITORINFO& monitor : monitors) {
        const RECT& work = monitor.rcWork;
        // The work area's left, top, width and height, in that order, each in twips.
        areas.push_back({PixelsToTwips(work.left, dpi), PixelsToTwips(work.top, dpi),
                         PixelsToTwips(work.right - work.left, dpi),
                         PixelsToTwips(work.bottom - work.top, dpi)});
    }
    return areas;
}

double Win32Screen::Width() const {
    return PixelsToTwips(::GetSystemMetrics(SM_CXSCREEN), DpiOf(nullptr));
}

double Win32Screen::Height() const {
    return PixelsToTwips(::GetSystemMetrics(SM_CYSCREEN), DpiOf(nullptr));
}

void Win32Screen::SetMousePointer(MousePointer pointer) {
    // Only the hourglass overrides; any other pointer clears the override and shows the arrow.
    overriding = pointer == MousePointer::Hourglass ? ::LoadCursorW(nullptr, IDC_WAIT) : nullptr;
    ::SetCursor(overriding ? overriding : ::LoadCursorW(nullptr, IDC_ARROW));
}

HCURSOR Win32Screen::OverridingCursor() {
    return overriding;
}

}  // namespace platform::win32
