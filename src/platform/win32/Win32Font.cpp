#include "platform/win32/Win32Font.h"

#include <cmath>
#include <cwchar>

#include "platform/win32/Win32Control.h"

namespace platform::win32 {

namespace {

constexpr double kPointsPerInch = 72;

LONG HeightFor(double points, HWND window) {
    // A negative height asks for the character height, which is what points measure.
    return -static_cast<LONG>(std::lround(points * DpiOf(window) / kPointsPerInch));
}

HFONT MessageFont(HWND window) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) == 0) {
        return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    }
    // The system gives the height at the screen's resolution; the window's may differ.
    const HDC screen = ::GetDC(nullptr);
    const int screenDpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) {
        ::ReleaseDC(nullptr, screen);
    }
    metrics.lfMessageFont.lfHeight =
        static_cast<LONG>(std::lround(static_cast<double>(metrics.lfMessageFont.lfHeight) *
                                      DpiOf(window) / (screenDpi > 0 ? screenDpi : 96)));
    return ::CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

Win32Font::Win32Font(const wchar_t* face, double points, bool bold, HWND forWindow) {
    LOGFONTW font{};
    font.lfHeight = HeightFor(points, forWindow);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    font_ = ::CreateFontIndirectW(&font);
}

Win32Font::Win32Font(HWND forWindow) : font_(MessageFont(forWindow)) {}

Win32Font::~Win32Font() {
    // The stock font is the system's own and stays.
    if (font_ != nullptr && font_ != ::GetStockObject(DEFAULT_GUI_FONT)) {
        ::DeleteObject(font_);
    }
}

void Win32Font::ApplyTo(HWND control) const {
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

}  // namespace platform::win32
