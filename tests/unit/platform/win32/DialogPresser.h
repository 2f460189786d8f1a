#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

namespace testsupport {

// Waits on another thread for a visible system dialog (of that title, or any) to open while
// the test's thread sits in its modal loop, then acts on it, typically pressing a button.
// `found` tells afterwards whether it ever opened.
inline std::thread WhenDialogOpens(const wchar_t* title, std::function<void(HWND)> act,
                                   std::atomic<bool>& found) {
    constexpr int kPolls = 200;
    constexpr DWORD kPollMilliseconds = 50;
    return std::thread([title, act = std::move(act), &found] {
        for (int poll = 0; poll < kPolls; ++poll) {
            const HWND dialog = ::FindWindowW(L"#32770", title);
            if (dialog != nullptr && ::IsWindowVisible(dialog)) {
                found = true;
                act(dialog);
                return;
            }
            ::Sleep(kPollMilliseconds);
        }
    });
}

}  // namespace testsupport
