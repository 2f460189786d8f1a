#pragma once

#include <windows.h>

#include <functional>

namespace testsupport {

// Handles the thread's waiting messages, posted ones included, until none is left.
inline void HandleWaitingMessages() {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Runs the thread's message loop until `done` holds or `limit` messages went by, so that a
// test that waits for a timer or a posted request cannot hang.
inline bool PumpUntil(const std::function<bool()>& done, int limit = 2000) {
    MSG message{};
    for (int handled = 0; !done() && handled < limit; ++handled) {
        // A timer of its own wakes the loop should nothing else come.
        const UINT_PTR tick = ::SetTimer(nullptr, 0, 10, nullptr);
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
            ::KillTimer(nullptr, tick);
            return done();
        }
        ::KillTimer(nullptr, tick);
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return done();
}

}  // namespace testsupport
