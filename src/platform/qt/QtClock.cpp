/*
 * Gives the platform clock single-shot timers backed by QTimer. A timer runs its callback once per
 * Start, and calling Start again reschedules the timer rather than adding a second timeout.
 */
#include "platform/qt/QtClock.h"

#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

namespace platform::qt {

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(std::function<void()> onTimeout) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
    }
    void Start(std::int64_t milliseconds) override {
        // QTimer takes an int, so longer waits are cut to its largest value and negative ones
        // become zero and fire at once.
        timer_.start(static_cast<int>(
            std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max())));
    }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<Timer> QtClock::MakeTimer(std::function<void()> onTimeout) {
    return std::make_unique<QtTimer>(std::move(onTimeout));
}

}  // namespace platform::qt
