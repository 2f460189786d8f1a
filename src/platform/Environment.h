#pragma once

#include <optional>

#include "platform/Text.h"

namespace platform {

// What the program learns from the session it runs in: environment variables and the user's
// account. Read only to find the folders of the two files of an installed copy.
class Environment {
public:
    virtual ~Environment() = default;
    // The variable's value, or nothing when it is not set or cannot be read as text. A
    // variable set to the empty text is set.
    virtual std::optional<Text> Variable(const Text& name) const = 0;
    // The home folder the user database gives the user running the program, whatever HOME
    // says; empty when there is none.
    virtual Text AccountHomeFolder() const = 0;
    // The folder where the system keeps the programs' files of the user running the program
    // (Windows' roaming application data); nothing on a system that names such folders by the
    // XDG rules, or when the system gives none.
    virtual std::optional<Text> ApplicationDataFolder() const = 0;
};

}  // namespace platform
