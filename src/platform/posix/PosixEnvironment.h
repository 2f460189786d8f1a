#pragma once

#include "platform/Environment.h"

namespace platform {

// The process environment and the password database of a POSIX system. Values are names of
// bytes, kept exact whatever their encoding (see DecodeNativeName), so that a folder whose
// name is not UTF-8 is still the folder it names.
class PosixEnvironment : public Environment {
public:
    std::optional<Text> Variable(const Text& name) const override;
    Text AccountHomeFolder() const override;
    std::optional<Text> ApplicationDataFolder() const override { return std::nullopt; }
};

}  // namespace platform
