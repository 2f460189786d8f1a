/*
 * Checks the Qt message guard, which turns Qt warnings and criticals into non-fatal failures of
 * the running test, with the kind and category in the text. For its lifetime, ExpectedQtWarnings
 * collects one category's warnings instead. FailuresOf catches those failures so this test can
 * inspect them without failing itself.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <string>
#include <vector>

#include "support/QtMessageGuard.h"

namespace widgettests {
namespace {

// The name given here is the category shown in the failure text and the one expected below.
Q_LOGGING_CATEGORY(guardTest, "papirel.guardtest")

// The messages of the non-fatal failures a statement reports while it runs, collected instead
// of failing this test.
template <typename Statement>
std::vector<std::string> FailuresOf(Statement statement) {
    testing::TestPartResultArray results;
    {
        // Only failures on this thread are caught, and only while the reporter lives, so checks
        // after the block count against this test again.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        statement();
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i) {
        // Every failure the guard reports must be non-fatal, so a test goes on past a stray
        // warning.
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

Q_LOGGING_CATEGORY(otherTest, "papirel.othertest")

TEST(QtMessageGuard, AnExpectedCategorysWarningsAreKeptAndOthersStillFail) {
    std::vector<std::string> failures;
    std::vector<QString> received;
    {
        // Only this category's warnings are kept; its criticals, and any other category's
        // warnings, still fail.
        ExpectedQtWarnings expected("papirel.guardtest");
        failures = FailuresOf([] {
            qCWarning(guardTest, "kept");
            qCWarning(otherTest, "still a fault");
            qCCritical(guardTest, "worse than expected");
        });
        received = expected.Received();
    }
    EXPECT_EQ(received, std::vector<QString>{QStringLiteral("kept")});
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("(papirel.othertest): still a fault"), std::string::npos);
    EXPECT_NE(failures[1].find("critical (papirel.guardtest)"), std::string::npos);
    EXPECT_EQ(FailuresOf([] { qCWarning(guardTest, "after"); }).size(), 1u)
        << "the expectation ends with its scope";
}

TEST(QtMessageGuard, DebugAndInfoMessagesPass) {
    EXPECT_EQ(FailuresOf([] { qDebug("a debug line"); }).size(), 0u);
    EXPECT_EQ(FailuresOf([] { qInfo("an info line"); }).size(), 0u);
}

}  // namespace
}  // namespace widgettests
