#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Clock.h"
#include "platform/InstanceLock.h"

namespace contract {

// A clock and a way to let time pass on it: the platform's event loop, or the test's hand in
// memory.
struct ClockDriver {
    virtual ~ClockDriver() = default;
    virtual platform::Clock& Clock() = 0;
    // Lets time pass until `done` holds, at most `milliseconds` of it.
    virtual void Pass(std::int64_t milliseconds, const std::function<bool()>& done) = 0;
};

// What the recovery copy relies on: a timer fires once, after its last start, and never after
// a stop.
inline void CheckClock(ClockDriver& driver) {
    int fired = 0;
    auto timer = driver.Clock().MakeTimer([&] { ++fired; });
    EXPECT_FALSE(timer->IsActive());

    const std::int64_t start = driver.Clock().Now();
    timer->Start(60000);
    timer->Start(20);  // a start again forgets the first
    EXPECT_TRUE(timer->IsActive());
    driver.Pass(5000, [&] { return fired > 0; });
    EXPECT_EQ(fired, 1);
    EXPECT_GE(driver.Clock().Now() - start, 20);
    EXPECT_FALSE(timer->IsActive());
    driver.Pass(100, [] { return false; });
    EXPECT_EQ(fired, 1) << "a single-shot timer fires once";

    timer->Start(20);
    timer->Stop();
    EXPECT_FALSE(timer->IsActive());
    driver.Pass(100, [] { return false; });
    EXPECT_EQ(fired, 1);
}

// How a platform's instance lock is met: a lock as another run of the program would hold it,
// two folders of its own spelling, and a wait for a condition that another run's request makes
// true (at most five seconds).
struct InstanceLockDriver {
    std::function<std::unique_ptr<platform::InstanceLock>()> newRun;
    platform::Text folder;
    // The same folder as another run may spell it.
    platform::Text folderSpelledAgain;
    platform::Text otherFolder;
    std::function<bool(const std::function<bool()>&)> waitFor;
};

// What the second start relies on: one run per folder, the second asks the first to come to
// the front, and a run that ended holds nothing.
inline void CheckInstanceLock(const InstanceLockDriver& driver) {
    auto first = driver.newRun();
    int raised = 0;
    first->OnRaiseRequested([&] { ++raised; });
    ASSERT_TRUE(first->Claim(driver.folder));

    auto second = driver.newRun();
    EXPECT_FALSE(second->Claim(driver.folderSpelledAgain));
    EXPECT_TRUE(driver.waitFor([&] { return raised > 0; }));
    EXPECT_EQ(raised, 1);

    auto elsewhere = driver.newRun();
    EXPECT_TRUE(elsewhere->Claim(driver.otherFolder));

    first.reset();
    auto third = driver.newRun();
    EXPECT_TRUE(third->Claim(driver.folder)) << "a run that ended, however, holds nothing";
}

}  // namespace contract
