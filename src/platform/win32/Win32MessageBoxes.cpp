#include "platform/win32/Win32MessageBoxes.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace platform::win32 {

void Win32MessageBoxes::Show(const Text& prompt, MessageStyle style,
                             const std::optional<Text>& title) {
    const HWND owner = ::GetActiveWindow();
    UINT flags = MB_OK | MB_SETFOREGROUND;
    if (style == MessageStyle::Warning) {
        flags |= MB_ICONWARNING;
    }
    // Without an owner, the box still keeps the user out of the program's other windows.
    if (owner == nullptr) {
        flags |= MB_TASKMODAL;
    }
    const std::wstring text = Wide(prompt);
    const std::wstring caption = Wide(title.value_or(app_.Title()));
    ::MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
}

}  // namespace platform::win32
