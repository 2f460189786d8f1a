#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/InstanceLock.h"

namespace platform::memory {

// The folders claimed by the runs of one test; a run's claim ends with its lock object, as a
// real one ends with its process.
struct MemoryInstanceRegistry {
    std::map<Text, std::function<void()>*> holders;
};

class MemoryInstanceLock : public InstanceLock {
public:
    explicit MemoryInstanceLock(std::shared_ptr<MemoryInstanceRegistry> registry =
                                    std::make_shared<MemoryInstanceRegistry>())
        : registry_(std::move(registry)) {}
    ~MemoryInstanceLock() override;
    MemoryInstanceLock(const MemoryInstanceLock&) = delete;
    MemoryInstanceLock& operator=(const MemoryInstanceLock&) = delete;

    bool Claim(const Text& folder) override;
    void OnRaiseRequested(std::function<void()> raise) override { raise_ = std::move(raise); }

    // Lets two runs of a test share one set of claims; before any claim.
    void ShareClaimsWith(const MemoryInstanceLock& other) { registry_ = other.registry_; }

private:
    std::shared_ptr<MemoryInstanceRegistry> registry_;
    std::function<void()> raise_ = [] {};
    std::optional<Text> claimed_;
};

}  // namespace platform::memory
