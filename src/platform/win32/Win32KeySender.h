#pragma once

#include <windows.h>

#include <vector>

#include "platform/KeySender.h"
#include "platform/Keystrokes.h"

namespace platform::win32 {

// One message to post for a keystroke.
struct KeyMessage {
    UINT message;
    WPARAM wParam;
    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

// The messages a keystroke becomes: a named key its key-down and key-up, a character the
// character it types (with Ctrl a letter types its control code, as the keyboard would, which
// is how the edit control is asked to undo, cut, copy and paste; with Alt the system
// character). Empty for a named key with modifiers: a posted message cannot carry the state
// of Shift or Ctrl, which the controls read from the keyboard.
std::vector<KeyMessage> KeyMessagesOf(const Keystroke& stroke);

// Posts each key's messages to the control that has the focus now, so that they are handled
// after the current message returns, in order.
class Win32KeySender : public KeySender {
public:
    void Send(const Text& keys) override;
};

}  // namespace platform::win32
