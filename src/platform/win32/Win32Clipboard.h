#pragma once

#include <windows.h>

#include "platform/Clipboard.h"

namespace platform::win32 {

// The system clipboard's text, in its Unicode form, which the system converts to and from
// the other text formats. Writing needs a window to own the clipboard: a message-only
// window of its own, made with the object.
class Win32Clipboard : public Clipboard {
public:
    Win32Clipboard();
    ~Win32Clipboard() override;
    Win32Clipboard(const Win32Clipboard&) = delete;
    Win32Clipboard& operator=(const Win32Clipboard&) = delete;

    bool HasText() const override;
    // The text up to its first null character, as the system's text format ends there.
    Text GetText() const override;
    void SetText(const Text& text) override;
    void Clear() override;

private:
    HWND owner_ = nullptr;
};

}  // namespace platform::win32
