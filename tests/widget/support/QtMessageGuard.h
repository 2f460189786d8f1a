#pragma once

#include <QtGlobal>

namespace widgettests {

// Turns every Qt warning, critical or fatal message into a failure of the test that is running,
// so that a widget which complains while it still behaves is caught. A few messages that the
// platform prints and we cannot avoid stand on a short list in QtMessageGuard.cpp; they, and
// debug and info messages, are only printed.
class QtMessageGuard {
public:
    static void Install();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

}  // namespace widgettests
