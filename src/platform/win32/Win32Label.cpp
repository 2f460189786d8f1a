/*
 * Uses the system's static control as a label that resizes to its caption. SetCaption sets the
 * text, measures it with TextSize in the control's own font and resizes the window to fit. OnColor
 * answers the parent's colour request only when a fore colour is set.
 */
#include "platform/win32/Win32Label.h"

#include <string>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// The size the text takes in the window's font, each line break starting a line.
SIZE TextSize(HWND window, const std::wstring& text) {
    const HDC dc = ::GetDC(window);
    // WM_GETFONT is null for a control using the system font, and the device context's own font
    // then measures the text.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? ::SelectObject(dc, font) : nullptr;
    RECT bounds{0, 0, 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
                DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    if (previous != nullptr) {
        ::SelectObject(dc, previous);
    }
    ::ReleaseDC(window, dc);
    // DT_CALCRECT only widens the zero rectangle to fit the text; nothing is drawn.
    return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace

// Created with zero size; it gets its size at the first SetCaption.
Win32Label::Win32Label(HWND parent)
    : Win32Control(::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0,
                                     0, 0, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr)) {
}

Text Win32Label::Caption() const {
    return WindowText(Handle());
}

void Win32Label::SetCaption(const Text& caption) {
    const std::wstring text = Wide(caption);
    ::SetWindowTextW(Handle(), text.c_str());
    const SIZE size = TextSize(Handle(), text);
    ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Label::OnColor(HDC dc, LRESULT& result) {
    if (!foreColor_) {
        // False leaves the colours to the default handling.
        return false;
    }
    ::SetTextColor(dc, RGB(foreColor_->red, foreColor_->green, foreColor_->blue));
    ::SetBkMode(dc, TRANSPARENT);
    // The hollow brush leaves the parent's background, painted first, around the text.
    result = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
    return true;
}

}  // namespace platform::win32
