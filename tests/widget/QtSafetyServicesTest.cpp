// The clock's timers and the instance lock, run against Qt's implementations and the
// in-memory ones alike: what the recovery copy and the second start rely on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/memory/MemoryClock.h"
#include "platform/memory/MemoryInstanceLock.h"
#include "platform/memory/MemoryServices.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtInstanceLock.h"

namespace {

namespace fs = std::filesystem;

// A clock and a way to let time pass on it: the event loop for Qt, the test's hand in memory.
struct ClockDriver {
    virtual ~ClockDriver() = default;
    virtual platform::Clock& Clock() = 0;
    // Lets time pass until `done` holds, at most `milliseconds` of it.
    virtual void Pass(std::int64_t milliseconds, const std::function<bool()>& done) = 0;
};

struct QtClockDriver : ClockDriver {
    platform::Clock& Clock() override { return clock; }
    void Pass(std::int64_t milliseconds, const std::function<bool()>& done) override {
        [[maybe_unused]] const bool reached = QTest::qWaitFor(done, static_cast<int>(milliseconds));
    }
    platform::qt::QtClock clock;
};

struct MemoryClockDriver : ClockDriver {
    platform::Clock& Clock() override { return clock; }
    void Pass(std::int64_t milliseconds, const std::function<bool()>& done) override {
        for (std::int64_t passed = 0; passed < milliseconds && !done(); ++passed) {
            clock.Advance(1);
        }
    }
    platform::memory::MemoryClock clock;
};

class ClockContract : public testing::TestWithParam<bool> {
protected:
    ClockContract() {
        if (GetParam()) {
            driver = std::make_unique<QtClockDriver>();
        } else {
            driver = std::make_unique<MemoryClockDriver>();
        }
    }
    std::unique_ptr<ClockDriver> driver;
};

TEST_P(ClockContract, ATimerFiresOnceAfterItsLastStartAndNotAfterAStop) {
    int fired = 0;
    auto timer = driver->Clock().MakeTimer([&] { ++fired; });
    EXPECT_FALSE(timer->IsActive());

    const std::int64_t start = driver->Clock().Now();
    timer->Start(60000);
    timer->Start(20);  // a start again forgets the first
    EXPECT_TRUE(timer->IsActive());
    driver->Pass(5000, [&] { return fired > 0; });
    EXPECT_EQ(fired, 1);
    EXPECT_GE(driver->Clock().Now() - start, 20);
    EXPECT_FALSE(timer->IsActive());
    driver->Pass(100, [] { return false; });
    EXPECT_EQ(fired, 1) << "a single-shot timer fires once";

    timer->Start(20);
    timer->Stop();
    EXPECT_FALSE(timer->IsActive());
    driver->Pass(100, [] { return false; });
    EXPECT_EQ(fired, 1);
}

INSTANTIATE_TEST_SUITE_P(QtAndInMemory, ClockContract, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Qt" : "Memory";
                         });

// The Qt lock keeps its files in the session's runtime folder: a private one for the test.
class InstanceLockContract : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "papirel-runtime-XXXXXX").string();
        runtime = ::mkdtemp(pattern.data());
        previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", previous);
        std::error_code ignored;
        fs::remove_all(runtime, ignored);
    }

    // A lock as another run of the program would hold it.
    std::unique_ptr<platform::InstanceLock> NewRun() {
        if (GetParam()) {
            return std::make_unique<platform::qt::QtInstanceLock>(log);
        }
        auto lock = std::make_unique<platform::memory::MemoryInstanceLock>();
        lock->ShareClaimsWith(memoryClaims);
        return lock;
    }

    std::string runtime;
    QByteArray previous;
    platform::memory::MemoryInstanceLock memoryClaims;
    platform::memory::MemoryLog log;
};

TEST_P(InstanceLockContract, OneRunPerFolderTheSecondRaisesTheFirstAndAnEndedRunFreesIt) {
    const platform::Text folder = platform::Text(u"/opt/notes/");
    auto first = NewRun();
    int raised = 0;
    first->OnRaiseRequested([&] { ++raised; });
    ASSERT_TRUE(first->Claim(folder));

    auto second = NewRun();
    EXPECT_FALSE(second->Claim(folder));
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised > 0; }, 5000));
    EXPECT_EQ(raised, 1);

    auto elsewhere = NewRun();
    EXPECT_TRUE(elsewhere->Claim(u"/opt/autres notes/"));

    first.reset();
    auto third = NewRun();
    EXPECT_TRUE(third->Claim(folder)) << "a run that ended, however, holds nothing";
}

// A runtime folder that others may write could hold or fake the lock: the lock goes to the next
// private place, the log says so, and the lock's files go with the run that made them.
TEST_P(InstanceLockContract, ARuntimeFolderOthersMayWriteIsPassedOverAndTheFilesGoAtTheEnd) {
    if (!GetParam()) {
        GTEST_SKIP() << "the in-memory lock keeps no files";
    }
    ASSERT_EQ(::chmod(runtime.c_str(), 0777), 0);
    const std::string fallback = "/tmp/papirel-" + std::to_string(::getuid());
    const auto ours = [&] {
        int count = 0;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(fallback, ignored)) {
            count += entry.path().filename().string().starts_with("papirel-") ? 1 : 0;
        }
        return count;
    };
    const int before = ours();
    {
        auto first = NewRun();
        ASSERT_TRUE(first->Claim(u"/opt/notes/"));
        EXPECT_FALSE(NewRun()->Claim(u"/opt/notes/")) << "still one run per folder";
        EXPECT_EQ(ours(), before + 2) << "the lock and its socket";
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.front(), u"creating the folder \"" +
                                         platform::Text(runtime.begin(), runtime.end()) +
                                         u"\" failed: not this user's alone: the lock is kept "
                                         u"elsewhere");
    }
    EXPECT_EQ(ours(), before) << "nothing left behind";
    EXPECT_EQ(fs::status(runtime).permissions(), fs::perms::all) << "the folder is left alone";
}

INSTANTIATE_TEST_SUITE_P(QtAndInMemory, InstanceLockContract, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Qt" : "Memory";
                         });

}  // namespace
