/*
 * Tests the lifetime rule of Event: a handler added by Connect runs only while the Connection it
 * returned lives, and the event tests false once no handler is attached. The cases cover an older
 * connection ending before a newer one, a moved connection, a handler ending its own connection
 * during the call, and the onChange event of a real Win32TextBox.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>

#include "platform/win32/Event.h"
#include "platform/win32/TestHost.h"
#include "platform/win32/Win32TextBox.h"

namespace {

using platform::win32::Connection;
using platform::win32::Event;

TEST(Event, AHandlerRunsOnlyWhileItsConnectionLives) {
    Event<void(int)> event;
    int sum = 0;
    {
        const Connection connection = event.Connect([&sum](int value) { sum += value; });
        ASSERT_TRUE(event);
        event(2);
        EXPECT_EQ(sum, 2);
    }
    EXPECT_FALSE(event) << "the handler outlived its connection";
}

TEST(Event, TheEndOfAnOlderConnectionLeavesTheNewerHandler) {
    Event<int()> event;
    // The optional lets reset() end the older connection while the newer one still lives, so the
    // call must answer 2, the newer handler's value.
    std::optional<Connection> older(event.Connect([] { return 1; }));
    const Connection newer = event.Connect([] { return 2; });
    older.reset();
    ASSERT_TRUE(event);
    EXPECT_EQ(event(), 2);
}

TEST(Event, AConnectionMovedKeepsTheHandlerAndOutlivesItsEventHarmlessly) {
    Connection kept;
    {
        Event<void()> event;
        int calls = 0;
        Connection first = event.Connect([&calls] { ++calls; });
        kept = std::move(first);
        // Disconnect on the moved-from connection must do nothing; had it detached the handler,
        // calls would stay 0.
        first.Disconnect();
        event();
        EXPECT_EQ(calls, 1) << "the moved-from connection detached the handler";
    }
    // The event is gone by now, so this Disconnect must not reach it.
    kept.Disconnect();
}

TEST(Event, AHandlerThatEndsItsOwnConnectionRunsToItsEnd) {
    Event<void()> event;
    auto connection = std::make_unique<Connection>();
    int after = 0;
    *connection = event.Connect([&] {
        // The handler destroys its own Connection mid-call; it must still reach ++after, and the
        // event then has no handler.
        connection.reset();
        ++after;
    });
    event();
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(event);
}

// A control that outlives the object its handler works on raises nothing once that object's
// connection went, as when a window's builder goes before the window.
TEST(Event, AControlRaisesNothingOnceItsHandlersConnectionWent) {
    const HWND host = testsupport::MakeHost();
    ASSERT_NE(host, nullptr);
    {
        platform::win32::Win32TextBox box(host);
        int changes = 0;
        {
            const Connection connection = box.onChange.Connect([&changes] { ++changes; });
            box.SetText(u"un");
            EXPECT_EQ(changes, 1);
        }
        // The connection's scope ended, so this change raises onChange with no handler and changes
        // stays 1.
        box.SetText(u"deux");
        EXPECT_EQ(changes, 1);
    }
    ::DestroyWindow(host);
}

}  // namespace
