#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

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

// For a test that provokes a warning on purpose: while it lives, the warnings of one category
// are kept for the test to read instead of failing it. Other messages still fail the test.
class ExpectedQtWarnings {
public:
    explicit ExpectedQtWarnings(std::string category);
    ~ExpectedQtWarnings();
    ExpectedQtWarnings(const ExpectedQtWarnings&) = delete;
    ExpectedQtWarnings& operator=(const ExpectedQtWarnings&) = delete;

    const std::vector<QString>& Received() const { return received_; }

private:
    friend class QtMessageGuard;
    std::string category_;
    std::vector<QString> received_;
};

}  // namespace widgettests
