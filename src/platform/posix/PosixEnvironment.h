#pragma once

#include "platform/Environment.h"

namespace platform {

// The process environment and the password database of a POSIX system. Values are taken as
// UTF-8, as paths are; a value that is not well-formed UTF-8 cannot name a folder the
// program could write and counts as not set.
class PosixEnvironment : public Environment {
public:
    std::optional<Text> Variable(const Text& name) const override;
    Text AccountHomeFolder() const override;
    std::optional<Text> ApplicationDataFolder() const override { return std::nullopt; }
};

}  // namespace platform
