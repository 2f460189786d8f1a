#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QScreen;

namespace platform::qt {

// Calls `changed` once the screens have changed: a screen attached or removed, another made
// primary, or a screen moved, resized or given another work area. The signals of one change
// come in bursts; they make one call, once the event loop has handled the burst.
class ScreenChanges : public QObject {
public:
    explicit ScreenChanges(std::function<void()> changed, QObject* parent = nullptr);

private:
    void Watch(const QScreen* screen);

    std::function<void()> changed_;
    QTimer pending_;
};

}  // namespace platform::qt
