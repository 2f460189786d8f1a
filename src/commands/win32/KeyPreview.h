#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "platform/Keystrokes.h"

namespace commands::win32 {

// The modifier bits of a key-down as the keyboard stands now: 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t ModifierBits();

// Key preview for one window: every key press aimed at the window or at one of its controls
// reaches the handler first, as its virtual-key code and modifier bits, before the message
// loop hands it on as if nothing had looked at it. The key is never consumed.
//
// A key press goes to the focused control, not to its window, so the preview sits in the
// message loop that takes the window's messages, which calls See for each one.
class KeyPreview {
public:
    using Handler = std::function<void(std::int16_t keyCode, std::int16_t shift)>;

    KeyPreview(HWND window, Handler handler) : window_(window), handler_(std::move(handler)) {}

    // Calls the handler when the message is a key press for the window.
    void See(const MSG& message) const;

private:
    HWND window_;
    Handler handler_;
};

}  // namespace commands::win32
