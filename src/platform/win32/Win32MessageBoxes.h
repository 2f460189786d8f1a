#pragma once

#include "platform/Application.h"
#include "platform/MessageBox.h"

namespace platform::win32 {

// The system's message box, modal to the window the user is working in, or to every window
// of the program when none is active.
class Win32MessageBoxes : public MessageBoxes {
public:
    explicit Win32MessageBoxes(const Application& app) : app_(app) {}
    void Show(const Text& prompt, MessageStyle style,
              const std::optional<Text>& title = std::nullopt) override;

private:
    const Application& app_;
};

}  // namespace platform::win32
