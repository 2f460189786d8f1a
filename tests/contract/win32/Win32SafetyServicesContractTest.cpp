#include <windows.h>

#include <memory>

#include "SafetyServicesContract.h"
#include "platform/win32/MessagePump.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32InstanceLock.h"

namespace {

// Time passes as the program's message loop takes the timers' messages.
struct Win32ClockDriver : contract::ClockDriver {
    platform::Clock& Clock() override { return clock; }
    void Pass(std::int64_t milliseconds, const std::function<bool()>& done) override {
        const std::int64_t end = clock.Now() + milliseconds;
        testsupport::PumpUntil([&] { return done() || clock.Now() >= end; }, 100000);
    }
    platform::win32::Win32Clock clock;
};

TEST(ClockContract, Win32) {
    Win32ClockDriver driver;
    contract::CheckClock(driver);
}

// Windows spells the same folder in any case, with or without its closing separator.
TEST(InstanceLockContract, Win32) {
    contract::CheckInstanceLock(
        {[] { return std::make_unique<platform::win32::Win32InstanceLock>(); },
         u"C:\\papirel-test-lock", u"c:\\PAPIREL-TEST-LOCK\\", u"C:\\papirel-test-other",
         [](const std::function<bool()>& done) { return testsupport::PumpUntil(done); }});
}

}  // namespace
