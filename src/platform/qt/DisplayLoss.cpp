#include "platform/qt/DisplayLoss.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

namespace platform::qt {

namespace {

constexpr int kExitStatus = 1;  // what Qt itself would have ended with
constexpr std::chrono::seconds kSaveTimeLimit{30};
constexpr std::chrono::seconds kInterfaceThreadWait{2};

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
    // Qt's Wayland backend notices the loss on its event thread and on the user-interface
    // thread alike. The save is left to the user-interface thread, whose objects it reads and
    // whose timers it stops, unless that thread stays silent.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread()) {
        const auto deadline = std::chrono::steady_clock::now() + kInterfaceThreadWait;
        while (!lostAlready && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (!lostAlready.exchange(true)) {
        if (lostHandler) {
            lostHandler();
        }
        std::_Exit(kExitStatus);
    }
    // The other thread saves and ends the process; this one ends it only should that save
    // never finish.
    std::this_thread::sleep_for(kSaveTimeLimit);
    std::_Exit(kExitStatus);
}

}  // namespace

void WatchForDisplayLoss(std::function<void()> whenLost) {
    lostHandler = std::move(whenLost);
    previousHandler = qInstallMessageHandler(OnMessage);
}

}  // namespace platform::qt
