#pragma once

#include "platform/Text.h"

namespace platform {

// Synthesised keystrokes, handled by the focused control after the current event returns.
// Keys are written as "^z", "^X", "^C", "^V" (Ctrl with the key) and "{DEL}".
class KeySender {
public:
    virtual ~KeySender() = default;
    virtual void Send(const Text& keys) = 0;
};

}  // namespace platform
