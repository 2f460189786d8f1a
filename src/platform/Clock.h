#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// A single-shot timer whose call comes on the user-interface thread, between two events.
class Timer {
public:
    virtual ~Timer() = default;
    // Starts again from now: an earlier start that has not fired yet is forgotten.
    virtual void Start(std::int64_t milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// Monotonic time and the timers that go with it.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a fixed moment of this run; never goes back.
    virtual std::int64_t Now() const = 0;
    // A stopped timer that calls `onTimeout` each time it fires.
    virtual std::unique_ptr<Timer> MakeTimer(std::function<void()> onTimeout) = 0;
};

}  // namespace platform
