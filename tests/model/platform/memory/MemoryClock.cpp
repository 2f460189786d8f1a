/*
 * Keeps a simulated time that only Advance moves. Timers register with their clock when built and
 * leave its list when destroyed. Advance keeps taking the earliest active timer due by the target,
 * moves time to its due moment and fires it. A timer restarted from its own callback can therefore
 * fire again within the same Advance.
 */
#include "platform/memory/MemoryClock.h"

#include <algorithm>
#include <utility>

namespace platform::memory {

class MemoryClock::MemoryTimer : public Timer {
public:
    MemoryTimer(MemoryClock& clock, std::function<void()> onTimeout)
        : clock_(clock), onTimeout_(std::move(onTimeout)) {
        clock_.timers_.push_back(this);
    }
    // The destructor reaches into the clock's list, so a timer must not outlive its clock.
    ~MemoryTimer() override { std::erase(clock_.timers_, this); }
    MemoryTimer(const MemoryTimer&) = delete;
    MemoryTimer& operator=(const MemoryTimer&) = delete;

    void Start(std::int64_t milliseconds) override {
        // A negative delay counts as zero, so the timer is due at once.
        due_ = clock_.now_ + std::max<std::int64_t>(milliseconds, 0);
        active_ = true;
    }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }

    std::int64_t Due() const { return due_; }
    void Fire() {
        active_ = false;
        onTimeout_();
    }

private:
    MemoryClock& clock_;
    std::function<void()> onTimeout_;
    std::int64_t due_ = 0;
    bool active_ = false;
};

std::unique_ptr<Timer> MemoryClock::MakeTimer(std::function<void()> onTimeout) {
    return std::make_unique<MemoryTimer>(*this, std::move(onTimeout));
}

MemoryClock::MemoryTimer* MemoryClock::NextDue(std::int64_t until) const {
    MemoryTimer* next = nullptr;
    for (MemoryTimer* timer : timers_) {
        // Strict < keeps the earlier-registered timer when two timers fall due together.
        if (timer->IsActive() && timer->Due() <= until && (!next || timer->Due() < next->Due())) {
            next = timer;
        }
    }
    return next;
}

void MemoryClock::Advance(std::int64_t milliseconds) {
    const std::int64_t until = now_ + milliseconds;
    while (MemoryTimer* timer = NextDue(until)) {
        // max keeps time from going backwards when a due moment lies before now.
        now_ = std::max(now_, timer->Due());
        timer->Fire();
    }
    // Time ends exactly at the target, whether or not a timer fired.
    now_ = until;
}

}  // namespace platform::memory
