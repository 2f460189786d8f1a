/*
 * Checks the in-memory clock and instance lock against the safety-services contract. The clock
 * driver advances time one millisecond at a time and checks done between steps. The lock factory
 * makes separate locks that share one claim table, as separate runs would.
 */
#include <memory>

#include "SafetyServicesContract.h"
#include "platform/memory/MemoryClock.h"
#include "platform/memory/MemoryInstanceLock.h"

namespace {

struct MemoryClockDriver : contract::ClockDriver {
    platform::Clock& Clock() override { return clock; }
    void Pass(std::int64_t milliseconds, const std::function<bool()>& done) override {
        // For example, Pass(50, done) with done turning true after 3 advances stops at 3 ms; with
        // done already true, nothing advances.
        for (std::int64_t passed = 0; passed < milliseconds && !done(); ++passed) {
            clock.Advance(1);
        }
    }
    platform::memory::MemoryClock clock;
};

TEST(ClockContract, Memory) {
    MemoryClockDriver driver;
    contract::CheckClock(driver);
}

TEST(InstanceLockContract, Memory) {
    platform::memory::MemoryInstanceLock claims;
    contract::CheckInstanceLock({[&claims] {
                                     auto lock =
                                         std::make_unique<platform::memory::MemoryInstanceLock>();
                                     // Sharing claims with `claims` lets a claim made by one lock
                                     // be seen by the locks made later.
                                     lock->ShareClaimsWith(claims);
                                     return lock;
                                 },
                                 u"/opt/notes/", u"/opt/notes/", u"/opt/autres notes/",
                                 [](const std::function<bool()>& done) { return done(); }});
}

}  // namespace
