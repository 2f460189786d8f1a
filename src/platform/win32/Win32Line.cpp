/*
 * Draws a line segment as its own small child window. The coordinates are kept in twips, and every
 * setter calls Replace, which converts them to pixels at the window's resolution and fits the
 * window to the segment's bounding box. LineProcedure's WM_PAINT hands the device context to
 * Paint, which draws relative to that box's corner.
 */
#include "platform/win32/Win32Line.h"

#include <algorithm>

namespace platform::win32 {

namespace {

constexpr wchar_t kLineClass[] = L"PapirelLine";

LRESULT CALLBACK LineProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST:
            // The mouse passes through to the window underneath.
            return HTTRANSPARENT;
        case WM_ERASEBKGND:
            // Nothing is erased, so what the parent painted stays visible around the line.
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            const HDC dc = ::BeginPaint(handle, &paint);
            // The user data holds the Win32Control the window belongs to; a window without one
            // paints nothing.
            const auto* line = dynamic_cast<Win32Line*>(
                reinterpret_cast<Win32Control*>(::GetWindowLongPtrW(handle, GWLP_USERDATA)));
            if (line != nullptr) {
                line->Paint(dc);
            }
            ::EndPaint(handle, &paint);
            return 0;
        }
        default:
            return ::DefWindowProcW(handle, message, wParam, lParam);
    }
}

HWND MakeLine(HWND parent) {
    // The class is registered once, when the first line is made.
    static const ATOM kind = RegisterWindowKind(kLineClass, LineProcedure);
    // Transparent: the parent paints its background under the line first.
    return ::CreateWindowExW(WS_EX_TRANSPARENT, MAKEINTATOM(kind), L"", WS_CHILD | WS_VISIBLE, 0, 0,
                             1, 1, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// A coordinate that cannot be mapped to a pixel (not a number, far too large) draws at 0.
int Pixel(double twips, int dpi) {
    int pixels = 0;
    return TwipsToPixels(twips, dpi, pixels) ? pixels : 0;
}

}  // namespace

Win32Line::Win32Line(HWND parent, Rgb color) : Win32Control(MakeLine(parent)), color_(color) {
    // With every end at zero, the window starts as one pixel at the parent's corner.
    Replace();
}

void Win32Line::SetX1(double twips) {
    x1_ = twips;
    Replace();
}

void Win32Line::SetY1(double twips) {
    y1_ = twips;
    Replace();
}

void Win32Line::SetX2(double twips) {
    x2_ = twips;
    Replace();
}

void Win32Line::SetY2(double twips) {
    y2_ = twips;
    Replace();
}

POINT Win32Line::PixelStart() const {
    const int dpi = DpiOf(Handle());
    return POINT{Pixel(x1_, dpi), Pixel(y1_, dpi)};
}

POINT Win32Line::PixelEnd() const {
    const int dpi = DpiOf(Handle());
    return POINT{Pixel(x2_, dpi), Pixel(y2_, dpi)};
}

// The window covers both ends: one pixel more than their distance each way.
void Win32Line::Replace() {
    const POINT start = PixelStart();
    const POINT end = PixelEnd();
    // From (10, 5) to (3, 8): left is 3, top is 5, and the window is 8 by 4 pixels.
    const LONG left = std::min(start.x, end.x);
    const LONG top = std::min(start.y, end.y);
    ::MoveWindow(Handle(), left, top, std::max(start.x, end.x) - left + 1,
                 std::max(start.y, end.y) - top + 1, TRUE);
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32Line::Paint(HDC dc) const {
    const POINT start = PixelStart();
    const POINT end = PixelEnd();
    const LONG left = std::min(start.x, end.x);
    const LONG top = std::min(start.y, end.y);
    const COLORREF color = RGB(color_.red, color_.green, color_.blue);
    // A pen is made for each paint and deleted once the previous object is back in the context.
    const HPEN pen = ::CreatePen(PS_SOLID, 1, color);
    const HGDIOBJ previous = ::SelectObject(dc, pen);
    ::MoveToEx(dc, start.x - left, start.y - top, nullptr);
    ::LineTo(dc, end.x - left, end.y - top);
    // A line leaves out its last pixel; the segment's end belongs to it.
    ::SetPixel(dc, end.x - left, end.y - top, color);
    ::SelectObject(dc, previous);
    ::DeleteObject(pen);
}

}  // namespace platform::win32
