#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Clock.h"

namespace platform::memory {

// Time that moves only when a test says so; timers fire, in the order they fall due, as
// the time passes them.
class MemoryClock : public Clock {
public:
    std::int64_t Now() const override { return now_; }
    std::unique_ptr<Timer> MakeTimer(std::function<void()> onTimeout) override;

    // Lets `milliseconds` pass, firing every timer that falls due on the way.
    void Advance(std::int64_t milliseconds);

private:
    class MemoryTimer;
    MemoryTimer* NextDue(std::int64_t until) const;

    std::int64_t now_ = 0;
    std::vector<MemoryTimer*> timers_;
};

}  // namespace platform::memory
