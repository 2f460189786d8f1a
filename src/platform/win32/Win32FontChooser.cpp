/*
 * Lets the user pick a font: the choice becomes a LOGFONTW at the active window's resolution, the
 * common dialog opens on it, and on acceptance the face, size, weight and italic are written back
 * into the same FontChoice.
 */
#include "platform/win32/Win32FontChooser.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commdlg.h>

#include <cmath>
#include <cwchar>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

namespace {

constexpr double kPointsPerInch = 72;
// The dialog gives the size in tenths of a point.
constexpr double kTenthsPerPoint = 10;

LOGFONTW LogicalFont(const FontChoice& font, int dpi) {
    LOGFONTW logical{};
    // A negative height asks for the character height; for example, 12 points at 96 dpi gives 12 *
    // 96 / 72 = 16, so -16.
    logical.lfHeight = -static_cast<LONG>(std::lround(font.size * dpi / kPointsPerInch));
    logical.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    logical.lfItalic = font.italic ? TRUE : FALSE;
    logical.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(logical.lfFaceName, Wide(font.name).c_str(), LF_FACESIZE - 1);
    return logical;
}

}  // namespace

bool Win32FontChooser::Choose(FontChoice& font, int flags) {
    const HWND owner = ::GetActiveWindow();
    LOGFONTW logical = LogicalFont(font, DpiOf(owner));
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &logical;
    dialog.Flags = static_cast<DWORD>(flags) | CF_INITTOLOGFONTSTRUCT;
    // On cancel the choice is left as it was.
    if (!::ChooseFontW(&dialog)) {
        return false;
    }
    font.name = FromWide(logical.lfFaceName);
    font.size = dialog.iPointSize / kTenthsPerPoint;
    // A semibold weight of 600 comes back as not bold.
    font.bold = logical.lfWeight >= FW_BOLD;
    font.italic = logical.lfItalic != 0;
    return true;
}

}  // namespace platform::win32
