#include "platform/qt/DisplayLoss.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include <QString>
#include <QtGlobal>

namespace platform::qt {

namespace {

constexpr int kExitStatus = 1;  // what Qt itself would have ended with

std::function<void()> lostHandler;
QtMessageHandler previousHandler = nullptr;
std::atomic<bool> lostAlready{false};

// What Qt says just before it ends the process for a display that has gone: the X server's
// connection broken, or the Wayland compositor's broken or failed for good.
bool TellsOfDisplayLoss(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!TellsOfDisplayLoss(message)) {
        if (previousHandler) {
            previousHandler(type, context, message);
        }
        return;
    }
    if (!lostAlready.exchange(true) && lostHandler) {
        lostHandler();
    }
    std::_Exit(kExitStatus);
}

}  // namespace

void WatchForDisplayLoss(std::function<void()> whenLost) {
    lostHandler = std::move(whenLost);
    previousHandler = qInstallMessageHandler(OnMessage);
}

}  // namespace platform::qt
