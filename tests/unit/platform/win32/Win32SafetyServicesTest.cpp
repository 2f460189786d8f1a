#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/MessagePump.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32InstanceLock.h"

namespace {

using platform::win32::Win32Clock;
using platform::win32::Win32InstanceLock;

TEST(Win32Clock, TimersAreSingleShotAndStartAgainFromNow) {
    Win32Clock clock;
    const std::int64_t start = clock.Now();
    int fired = 0;
    const auto timer = clock.MakeTimer([&fired] { ++fired; });
    EXPECT_FALSE(timer->IsActive());
    timer->Start(20);
    timer->Start(30);
    EXPECT_TRUE(timer->IsActive());
    ASSERT_TRUE(testsupport::PumpUntil([&fired] { return fired > 0; }));
    EXPECT_FALSE(timer->IsActive());
    testsupport::PumpUntil([] { return false; }, 10);
    EXPECT_EQ(fired, 1) << "one call for the two starts";
    EXPECT_GE(clock.Now(), start);
}

TEST(Win32Clock, StoppedOrDestroyedTimersNeverFire) {
    Win32Clock clock;
    int fired = 0;
    auto stopped = clock.MakeTimer([&fired] { ++fired; });
    stopped->Start(10);
    stopped->Stop();
    EXPECT_FALSE(stopped->IsActive());
    clock.MakeTimer([&fired] { ++fired; })->Start(10);
    int witness = 0;
    auto later = clock.MakeTimer([&witness] { ++witness; });
    later->Start(40);
    ASSERT_TRUE(testsupport::PumpUntil([&witness] { return witness > 0; }));
    EXPECT_EQ(fired, 0);
}

TEST(Win32InstanceLock, OneClaimPerFolderWhateverItsSpelling) {
    EXPECT_EQ(Win32InstanceLock::NameOf(u"C:\\Notes"), Win32InstanceLock::NameOf(u"c:\\notes\\"));
    EXPECT_EQ(Win32InstanceLock::NameOf(u"C:\\Notes"),
              Win32InstanceLock::NameOf(u"C:\\Notes\\Sub\\.."));
    EXPECT_NE(Win32InstanceLock::NameOf(u"C:\\Notes"), Win32InstanceLock::NameOf(u"C:\\Autres"));
}

TEST(Win32InstanceLock, ASecondClaimAsksTheHolderForItsWindow) {
    int raised = 0;
    {
        Win32InstanceLock first;
        ASSERT_TRUE(first.Claim(u"C:\\papirel-test-lock"));
        first.OnRaiseRequested([&raised] { ++raised; });
        Win32InstanceLock second;
        EXPECT_FALSE(second.Claim(u"c:\\PAPIREL-TEST-LOCK"));
        EXPECT_TRUE(testsupport::PumpUntil([&raised] { return raised > 0; }));
        Win32InstanceLock elsewhere;
        EXPECT_TRUE(elsewhere.Claim(u"C:\\papirel-test-other"));
    }
    EXPECT_EQ(raised, 1);
    Win32InstanceLock afterEnd;
    EXPECT_TRUE(afterEnd.Claim(u"C:\\papirel-test-lock")) << "the claim ends with its holder";
}

}  // namespace
