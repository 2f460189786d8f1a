#pragma once

#include <optional>

#include "platform/Text.h"

namespace platform {

enum class MessageStyle : int { OkOnly = 0, Warning = 48 };

// Modal message boxes: Show returns when the user has closed the box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Without a title of its own the box shows the application title.
    virtual void Show(const Text& prompt, MessageStyle style,
                      const std::optional<Text>& title = std::nullopt) = 0;
};

}  // namespace platform
