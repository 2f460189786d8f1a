/*
 * Carries termination signals from an asynchronous signal handler to the UI thread through a
 * socket pair. The handler writes a byte to one end, and a QSocketNotifier on the other end wakes
 * the event loop. The slot then drains the bytes and emits requested once. The session manager's
 * commit-data request emits the same signal directly. The destructor gives the three signals back
 * their default action.
 */
#include "platform/qt/TerminationRequests.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QGuiApplication>
#include <QSessionManager>

namespace platform::qt {

namespace {

// The signal handler may only write to a descriptor; the notifier reads it on the UI thread.
int signalPipe[2] = {-1, -1};

void WriteSignalByte(int /*signal*/) {
    // write may change errno while the interrupted code is reading it, so errno is put back before
    // the handler returns.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

bool OpenSignalPipe() {
    if (signalPipe[0] >= 0) {
        return true;
    }
    // With non-blocking ends the handler never stalls on a full buffer, and the drain loop in
    // OnSignalByte ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        return false;
    }
    return true;
}

void InstallHandlers() {
    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace

TerminationRequests::TerminationRequests(QObject* parent) : QObject(parent) {
    if (OpenSignalPipe()) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &TerminationRequests::OnSignalByte);
        InstallHandlers();
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit requested(); });
    }
}

TerminationRequests::~TerminationRequests() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void TerminationRequests::OnSignalByte() {
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}

}  // namespace platform::qt
