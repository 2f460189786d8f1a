#pragma once

#include <functional>

#include "platform/Text.h"

namespace platform {

// One running copy of the program per note folder. The claim lasts until the program ends,
// however it ends: a copy that was killed never blocks the next start.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Claims `folder` for this run. False when another running copy holds it; that copy is
    // then asked to bring its window to the front.
    virtual bool Claim(const Text& folder) = 0;
    // Called, on the user-interface thread, each time a later start asks for the window.
    virtual void OnRaiseRequested(std::function<void()> raise) = 0;
};

}  // namespace platform
