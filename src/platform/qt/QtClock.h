#pragma once

#include <QElapsedTimer>

#include "platform/Clock.h"

namespace platform::qt {

// Qt's monotonic clock and single-shot QTimers of the user-interface thread.
class QtClock : public Clock {
public:
    QtClock() { started_.start(); }
    std::int64_t Now() const override { return started_.elapsed(); }
    std::unique_ptr<Timer> MakeTimer(std::function<void()> onTimeout) override;

private:
    QElapsedTimer started_;
};

}  // namespace platform::qt
