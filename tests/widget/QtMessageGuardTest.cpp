#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <string>
#include <vector>

namespace widgettests {
namespace {

Q_LOGGING_CATEGORY(guardTest, "papirel.guardtest")

// The messages of the non-fatal failures a statement reports while it runs, collected instead
// of failing this test.
template <typename Statement>
std::vector<std::string> FailuresOf(Statement statement) {
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        statement();
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results.GetTestPartResult(i).nonfatally_failed());
        failures.emplace_back(results.GetTestPartResult(i).message());
    }
    return failures;
}

TEST(QtMessageGuard, WarningsAndWorseFailTheRunningTestWithTheirText) {
    struct Case {
        const char* name;
        void (*raise)();
        const char* expected;
    };
    const Case cases[] = {
        {"warning", [] { qWarning("planted warning"); },
         "unexpected Qt warning (default): planted warning"},
        {"critical", [] { qCritical("planted critical"); },
         "unexpected Qt critical (default): planted critical"},
        {"categorised warning", [] { qCWarning(guardTest, "planted"); },
         "unexpected Qt warning (papirel.guardtest): planted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> failures = FailuresOf(c.raise);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.expected), std::string::npos) << failures[0];
    }
}

TEST(QtMessageGuard, DebugAndInfoMessagesPass) {
    EXPECT_EQ(FailuresOf([] { qDebug("a debug line"); }).size(), 0u);
    EXPECT_EQ(FailuresOf([] { qInfo("an info line"); }).size(), 0u);
}

}  // namespace
}  // namespace widgettests
