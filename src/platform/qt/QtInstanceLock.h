#pragma once

#include <QByteArray>
#include <QObject>

#include "platform/InstanceLock.h"
#include "platform/Log.h"

namespace platform::qt {

// The claim is an flock on a file named after the note folder, in a folder of this user's that
// nobody else may write (the runtime folder, else /tmp/papirel-<uid>, else the cache folder):
// the kernel lets it go when the process ends, however it ends, so a killed copy never
// blocks. The holder listens on a local socket beside it, through which a later start asks
// for the window. The socket is a plain Unix one: Qt's network module, with the libraries it
// brings, would cost every start more than the whole exchange.
class QtInstanceLock : public QObject, public InstanceLock {
    Q_OBJECT

public:
    // Where the lock cannot be kept as it should, `log` is told.
    explicit QtInstanceLock(Log& log) : log_(log) {}
    ~QtInstanceLock() override;
    QtInstanceLock(const QtInstanceLock&) = delete;
    QtInstanceLock& operator=(const QtInstanceLock&) = delete;

    bool Claim(const Text& folder) override;
    void OnRaiseRequested(std::function<void()> raise) override { raise_ = std::move(raise); }

private:
    void Listen(const QByteArray& path);
    void Accept();
    void Serve(int peer);
    static void AskHolderToRaise(const QByteArray& path);

    Log& log_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QByteArray lockPath_;
    QByteArray socketPath_;
    std::function<void()> raise_ = [] {};
};

}  // namespace platform::qt
