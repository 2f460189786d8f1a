// The clock's timers and the instance lock of the toolkit: what the recovery copy and the
// second start rely on.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <memory>

#include "SafetyServicesContract.h"
#include "platform/memory/MemoryServices.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtInstanceLock.h"

namespace {

namespace fs = std::filesystem;

// Time passes as the event loop runs.
struct QtClockDriver : contract::ClockDriver {
    platform::Clock& Clock() override { return clock; }
    void Pass(std::int64_t milliseconds, const std::function<bool()>& done) override {
        [[maybe_unused]] const bool reached = QTest::qWaitFor(done, static_cast<int>(milliseconds));
    }
    platform::qt::QtClock clock;
};

TEST(ClockContract, Qt) {
    QtClockDriver driver;
    contract::CheckClock(driver);
}

// The Qt lock keeps its files in the session's runtime folder: a private one for the test.
class QtInstanceLockContract : public testing::Test {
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

    std::unique_ptr<platform::InstanceLock> NewRun() {
        return std::make_unique<platform::qt::QtInstanceLock>(log);
    }

    std::string runtime;
    QByteArray previous;
    platform::memory::MemoryLog log;
};

TEST_F(QtInstanceLockContract, Qt) {
    contract::CheckInstanceLock(
        {[this] { return NewRun(); }, u"/opt/notes/", u"/opt/notes/", u"/opt/autres notes/",
         [](const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }});
}

// A runtime folder that others may write could hold or fake the lock: the lock goes to the next
// private place, the log says so, and the lock's files go with the run that made them.
TEST_F(QtInstanceLockContract, ARuntimeFolderOthersMayWriteIsPassedOverAndTheFilesGoAtTheEnd) {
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

}  // namespace
