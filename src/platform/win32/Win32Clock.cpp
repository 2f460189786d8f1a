#include "platform/win32/Win32Clock.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <utility>

namespace platform::win32 {

namespace {

class Win32Timer;

// The system names a thread timer by the number it gave it; only the user-interface thread
// makes timers and receives their calls.
std::map<UINT_PTR, Win32Timer*>& RunningTimers() {
    static std::map<UINT_PTR, Win32Timer*> timers;
    return timers;
}

class Win32Timer : public Timer {
public:
    explicit Win32Timer(std::function<void()> onTimeout) : onTimeout_(std::move(onTimeout)) {}
    ~Win32Timer() override { Stop(); }
    Win32Timer(const Win32Timer&) = delete;
    Win32Timer& operator=(const Win32Timer&) = delete;

    void Start(std::int64_t milliseconds) override {
        Stop();
        // USER_TIMER_MINIMUM and USER_TIMER_MAXIMUM bound what the system takes.
        const auto delay =
            static_cast<UINT>(std::clamp<std::int64_t>(milliseconds, 10, 0x7FFFFFFF));
        id_ = ::SetTimer(nullptr, 0, delay, &Win32Timer::Fired);
        if (id_ != 0) {
            RunningTimers()[id_] = this;
        }
    }

    void Stop() override {
        if (id_ == 0) {
            return;
        }
        ::KillTimer(nullptr, id_);
        RunningTimers().erase(id_);
        id_ = 0;
    }

    bool IsActive() const override { return id_ != 0; }

private:
    static void CALLBACK Fired(HWND, UINT, UINT_PTR id, DWORD) {
        const auto found = RunningTimers().find(id);
        if (found == RunningTimers().end()) {
            return;
        }
        Win32Timer* timer = found->second;
        // Single-shot: stopped before the call, which may start it again.
        timer->Stop();
        timer->onTimeout_();
    }

    std::function<void()> onTimeout_;
    UINT_PTR id_ = 0;
};

}  // namespace

Win32Clock::Win32Clock() : started_(::GetTickCount64()) {}

std::int64_t Win32Clock::Now() const {
    return static_cast<std::int64_t>(::GetTickCount64() - started_);
}

std::unique_ptr<Timer> Win32Clock::MakeTimer(std::function<void()> onTimeout) {
    return std::make_unique<Win32Timer>(std::move(onTimeout));
}

}  // namespace platform::win32
