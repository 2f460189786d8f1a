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

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("The X11 connection broke"))) {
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
