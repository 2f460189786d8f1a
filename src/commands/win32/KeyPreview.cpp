#include "commands/win32/KeyPreview.h"

namespace commands::win32 {

std::int16_t ModifierBits() {
    std::int16_t bits = 0;
    if (::GetKeyState(VK_SHIFT) < 0) {
        bits |= platform::kShiftBit;
    }
    if (::GetKeyState(VK_CONTROL) < 0) {
        bits |= platform::kCtrlBit;
    }
    if (::GetKeyState(VK_MENU) < 0) {
        bits |= platform::kAltBit;
    }
    return bits;
}

void KeyPreview::See(const MSG& message) const {
    // F10 and every key held with Alt come as the system's key presses.
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
        return;
    }
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) {
        return;
    }
    handler_(static_cast<std::int16_t>(message.wParam & 0xFFFF), ModifierBits());
}

}  // namespace commands::win32
