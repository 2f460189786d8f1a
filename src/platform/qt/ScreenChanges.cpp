/*
 * Turns Qt's screen signals into one deferred callback. Each watched signal starts a single-shot
 * timer of zero interval, and the timer's timeout calls the stored function, so the signals of one
 * burst lead to one call. A screen is watched from construction on, or from the moment it is
 * added.
 */
#include "platform/qt/ScreenChanges.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

namespace platform::qt {

ScreenChanges::ScreenChanges(std::function<void()> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, [this] { changed_(); });
    for (const QScreen* screen : QGuiApplication::screens()) {
        Watch(screen);
    }
    // Starting the timer while it is already running only restarts it, so signals that arrive
    // before the loop runs timers share one timeout.
    const auto schedule = [this] { pending_.start(); };
    connect(qApp, &QGuiApplication::screenAdded, this, [this, schedule](const QScreen* screen) {
        Watch(screen);
        schedule();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, schedule);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, schedule);
}

void ScreenChanges::Watch(const QScreen* screen) {
    const auto schedule = [this] { pending_.start(); };
    connect(screen, &QScreen::geometryChanged, this, schedule);
    connect(screen, &QScreen::availableGeometryChanged, this, schedule);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, schedule);
}

}  // namespace platform::qt
