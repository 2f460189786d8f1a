// The clock's timers and the instance lock of the toolkit: what the recovery copy and the
// second start rely on.
#include <stdlib.h>

#include <QTest>
#include <filesystem>
#include <memory>

#include "SafetyServicesContract.h"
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

    std::string runtime;
    QByteArray previous;
};

TEST_F(QtInstanceLockContract, Qt) {
    contract::CheckInstanceLock(
        {[] { return std::make_unique<platform::qt::QtInstanceLock>(); }, u"/opt/notes/",
         u"/opt/notes/", u"/opt/autres notes/",
         [](const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }});
}

}  // namespace
