#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace platform::qt {

// Turns SIGTERM, SIGHUP and SIGINT, and the session manager's request at log-off, into one
// Qt signal delivered on the user-interface thread, so that they all end the program through
// the same shutdown sequence as the Quit button.
class TerminationRequests : public QObject {
    Q_OBJECT

public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;

signals:
    void requested();

private:
    void OnSignalByte();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace platform::qt
