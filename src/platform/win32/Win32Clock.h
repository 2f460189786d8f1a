#pragma once

#include "platform/Clock.h"

namespace platform::win32 {

// The system's tick count and thread timers of the user-interface thread, which fire in any
// message loop that dispatches, the modal ones included.
class Win32Clock : public Clock {
public:
    Win32Clock();
    std::int64_t Now() const override;
    std::unique_ptr<Timer> MakeTimer(std::function<void()> onTimeout) override;

private:
    unsigned long long started_;
};

}  // namespace platform::win32
