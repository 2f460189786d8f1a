/*
 * Places the program's child controls in twips over the system's pixel coordinates, and routes the
 * parent's notifications to the control objects. Each Win32Control stores its own address in its
 * window's user data at construction, which ControlOf reads back to find the object for a
 * notification, and clears it before destroying the window. Move converts a frame to pixels at the
 * window's current DPI and remembers both the twips and the pixels. The getters then return the
 * exact twips last set until the window moves or the DPI changes. The single-side setters read the
 * other three sides back and move the whole frame.
 */
#include "platform/win32/Win32Control.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

constexpr int kDefaultDpi = 96;

using DpiForWindowCall = UINT(WINAPI*)(HWND);

// Gives null for a null handle or a window whose user data is 0, as it is before Win32Control sets
// it and after its destructor clears it.
Win32Control* ControlOf(HWND handle) {
    return handle ? reinterpret_cast<Win32Control*>(::GetWindowLongPtrW(handle, GWLP_USERDATA))
                  : nullptr;
}

}  // namespace

int DpiOf(HWND window) {
    // Looked up at run time: Windows 7 and 8 have no such call.
    static const auto call = reinterpret_cast<DpiForWindowCall>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (call != nullptr && window != nullptr) {
        const UINT dpi = call(window);
        if (dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    // The fallback is the screen's logical DPI, and 96 when the screen's device context is
    // unavailable or reports no value.
    const HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) {
        ::ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : kDefaultDpi;
}

ATOM RegisterWindowKind(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = procedure;
    description.hInstance = ::GetModuleHandleW(nullptr);
    description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = background;
    description.lpszClassName = name;
    return ::RegisterClassExW(&description);
}

Text WindowText(HWND window) {
    // The buffer has one extra place for the closing null. It is then cut to the count actually
    // copied, since the reported length may exceed what GetWindowTextW copies.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return FromWide(text);
}

bool TwipsToPixels(double twips, int dpi, int& pixels) {
    // The system keeps a window's coordinates in 16 bits.
    const std::optional<int> value =
        platform::TwipsToPixels(twips, dpi, std::numeric_limits<short>::max());
    if (!value) {
        return false;
    }
    // On failure `pixels` is left untouched.
    pixels = *value;
    return true;
}

Win32Control::Win32Control(HWND handle) : handle_(handle) {
    ::SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Control::~Win32Control() {
    ::SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ::DestroyWindow(handle_);
}

RECT Win32Control::PixelRect() const {
    RECT rect{};
    ::GetWindowRect(handle_, &rect);
    // A child is placed in its parent's client area, a window on the screen: GetParent gives
    // an owned window its owner, which does not place it.
    const bool child = (::GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CHILD) != 0;
    ::MapWindowPoints(HWND_DESKTOP, child ? ::GetParent(handle_) : nullptr,
                      reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

double Win32Control::SideTwips(int pixels, int placedPixels, double placedTwips) const {
    const int dpi = DpiOf(handle_);
    // Example: 1000 twips set at 96 DPI come to 67 pixels. Read back while the side is still 67
    // pixels at 96 DPI, this returns 1000, not the 1005 that converting the pixels would give.
    if (placedDpi_ == dpi && pixels == placedPixels) {
        return placedTwips;
    }
    return PixelsToTwips(pixels, dpi);
}

double Win32Control::Left() const {
    return SideTwips(PixelRect().left, placedPixels_.left, placedTwips_[0]);
}

double Win32Control::Top() const {
    return SideTwips(PixelRect().top, placedPixels_.top, placedTwips_[1]);
}

double Win32Control::Width() const {
    const RECT rect = PixelRect();
    // Width and height are compared with the stored width and height, which Move keeps in the
    // rectangle's right and bottom.
    return SideTwips(rect.right - rect.left, placedPixels_.right, placedTwips_[2]);
}

double Win32Control::Height() const {
    const RECT rect = PixelRect();
    return SideTwips(rect.bottom - rect.top, placedPixels_.bottom, placedTwips_[3]);
}

// The other three sides are read back first, so each keeps its exact twips while unmoved.
bool Win32Control::SetLeft(double twips) {
    return Move(twips, Top(), Width(), Height());
}

bool Win32Control::SetTop(double twips) {
    return Move(Left(), twips, Width(), Height());
}

bool Win32Control::SetWidth(double twips) {
    return Move(Left(), Top(), twips, Height());
}

bool Win32Control::SetHeight(double twips) {
    return Move(Left(), Top(), Width(), twips);
}

bool Win32Control::Move(double left, double top, double width, double height) {
    const int dpi = DpiOf(handle_);
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    // The negated comparisons also reject a NaN width or height, for which every comparison is
    // false.
    if (!(width >= 0) || !(height >= 0) || !TwipsToPixels(left, dpi, x) ||
        !TwipsToPixels(top, dpi, y) || !TwipsToPixels(width, dpi, cx) ||
        !TwipsToPixels(height, dpi, cy)) {
        return false;
    }
    // Nothing is stored when the system refuses the move, so the remembered frame stays the
    // earlier one.
    if (::MoveWindow(handle_, x, y, cx, cy, TRUE) == 0) {
        return false;
    }
    // Kept as width and height in the rectangle's right and bottom.
    placedPixels_ = RECT{x, y, cx, cy};
    placedTwips_[0] = left;
    placedTwips_[1] = top;
    placedTwips_[2] = width;
    placedTwips_[3] = height;
    // After a later DPI change, SideTwips converts from pixels again instead of returning these
    // twips.
    placedDpi_ = dpi;
    return true;
}

bool Win32Control::ForwardCommand(WPARAM wParam, LPARAM lParam) {
    // For WM_COMMAND and the colour requests, the child's handle is in lParam. A menu or
    // accelerator command has none, so ControlOf gives null and the parent handles the message
    // itself.
    Win32Control* control = ControlOf(reinterpret_cast<HWND>(lParam));
    if (control == nullptr) {
        return false;
    }
    // The high word of wParam is the notification code, such as BN_CLICKED.
    control->OnCommand(HIWORD(wParam));
    return true;
}

bool Win32Control::ForwardColor(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    Win32Control* control = ControlOf(reinterpret_cast<HWND>(lParam));
    // False when no control is found or OnColor declines; the parent then answers the request
    // itself.
    return control != nullptr && control->OnColor(reinterpret_cast<HDC>(wParam), result);
}

}  // namespace platform::win32
