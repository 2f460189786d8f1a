/*
 * Keeps one claim per folder in a registry that locks can share; a second claimant fails and fires
 * the holder's raise callback, and destroying the lock releases its claim.
 */
#include "platform/memory/MemoryInstanceLock.h"

namespace platform::memory {

MemoryInstanceLock::~MemoryInstanceLock() {
    if (claimed_) {
        registry_->holders.erase(*claimed_);
    }
}

bool MemoryInstanceLock::Claim(const Text& folder) {
    const auto holder = registry_->holders.find(folder);
    if (holder != registry_->holders.end() && holder->second != &raise_) {
        (*holder->second)();
        return false;
    }
    registry_->holders[folder] = &raise_;
    claimed_ = folder;
    return true;
}

}  // namespace platform::memory
