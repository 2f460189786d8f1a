#pragma once

#include "platform/Environment.h"

namespace platform::win32 {

// The process environment and the user's profile folder on Windows, read as the wide-character
// texts the system keeps them in.
class Win32Environment : public Environment {
public:
    std::optional<Text> Variable(const Text& name) const override;
    // The user's profile folder as the shell knows it, whatever USERPROFILE says.
    Text AccountHomeFolder() const override;
    std::optional<Text> ApplicationDataFolder() const override;
};

}  // namespace platform::win32
