/*
 * Checks the Windows timers and instance lock. A timer stopped before it fires, or one dropped as
 * soon as it is started, never calls back. The lock names a folder the same way whatever its case,
 * trailing separator or dot-dot parts.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/MessagePump.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32InstanceLock.h"

namespace {

using platform::win32::Win32Clock;
using platform::win32::Win32InstanceLock;

// The timers and the lock keep the contract of every platform's (tests/contract); these are
// Windows' own cases.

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
    // The 40 ms witness timer starts after the 10 ms ones, so by the time it fires those would
    // have had their turn had they been live.
    ASSERT_TRUE(testsupport::PumpUntil([&witness] { return witness > 0; }));
    EXPECT_EQ(fired, 0);
}

TEST(Win32InstanceLock, OneClaimPerFolderWhateverItsSpelling) {
    EXPECT_EQ(Win32InstanceLock::NameOf(u"C:\\Notes"), Win32InstanceLock::NameOf(u"c:\\notes\\"));
    EXPECT_EQ(Win32InstanceLock::NameOf(u"C:\\Notes"),
              Win32InstanceLock::NameOf(u"C:\\Notes\\Sub\\.."));
    EXPECT_NE(Win32InstanceLock::NameOf(u"C:\\Notes"), Win32InstanceLock::NameOf(u"C:\\Autres"));
}

}  // namespace
