/*
 * Installs a Qt message handler that fails the running test on any warning, critical or fatal
 * message, except those whose category and start of text are on a short list of the platform's
 * own. While an ExpectedQtWarnings object is alive, warnings of its category are collected into it
 * and go no further. Every other message is handed on to the handler that was installed before.
 * The guard keeps its state in two file-level pointers, and main calls Install before QApplication
 * is created.
 */
#include "support/QtMessageGuard.h"

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <cstring>
#include <utility>

namespace widgettests {
namespace {

// One accepted message: an exact category, a text prefix and the reason it is accepted.
struct AllowedMessage {
    const char* category;
    const char* start;  // the message begins with this text
    const char* why;
};

// Messages that come from the platform, not from our code. Keep this list short: every entry
// hides a message from every widget test.
constexpr std::array<AllowedMessage, 3> kAllowed{{
    {"default", "This plugin does not support ",
     "the offscreen platform leaves raise(), keyboard grabs and size hints to a window system "
     "it does not have, and says so each time a window or popup asks"},
    {"default", "QStandardPaths: XDG_RUNTIME_DIR not set",
     "a run without a login session (CI runs as root); Qt then uses a private folder of its own"},
    {"default", "Mouse event \"Mouse",
     "QTest's note that a synthetic click went unaccepted: the text box hands a middle click on "
     "to its parent where the platform has no selection clipboard, as offscreen has none"},
}};

// The handler returned when ours was installed, called after our checks. It stays null until
// Install runs.
QtMessageHandler previousHandler = nullptr;
// Set by the ExpectedQtWarnings constructor and reset to null by its destructor, so only the most
// recently constructed one collects.
ExpectedQtWarnings* expected = nullptr;

const char* TypeName(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return "debug";
        case QtInfoMsg:
            return "info";
        case QtWarningMsg:
            return "warning";
        case QtCriticalMsg:
            return "critical";
        case QtFatalMsg:
            return "fatal";
    }
    // Reached only for a value outside the listed message types.
    return "message";
}

// Whether a message of this category and text is on the list of the platform's own.
bool IsAllowed(const char* category, const QString& message) {
    for (const AllowedMessage& allowed : kAllowed) {
        // A null category compares as the empty string. Matching only on the start of the text
        // lets messages whose endings vary still match.
        if (std::strcmp(category ? category : "", allowed.category) == 0 &&
            message.startsWith(QString::fromUtf8(allowed.start))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void QtMessageGuard::Install() {
    previousHandler = qInstallMessageHandler(&QtMessageGuard::Handle);
}

void QtMessageGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    // Only warnings of exactly the expected category are collected. Those returns skip both the
    // checks and the previous handler, while other types and categories fall through.
    if (expected != nullptr && type == QtWarningMsg &&
        expected->category_ == (context.category ? context.category : "")) {
        expected->received_.push_back(message);
        return;
    }
    // Debug and info messages never fail a test.
    const bool complaint = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (complaint && !IsAllowed(context.category, message)) {
        // ADD_FAILURE records a failure without stopping the test, so later checks still run.
        ADD_FAILURE() << "unexpected Qt " << TypeName(type) << " ("
                      << (context.category ? context.category : "")
                      << "): " << message.toStdString();
    }
    // Both allowed and failing messages are still forwarded to the earlier handler.
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

ExpectedQtWarnings::ExpectedQtWarnings(std::string category) : category_(std::move(category)) {
    expected = this;
}

ExpectedQtWarnings::~ExpectedQtWarnings() {
    expected = nullptr;
}

}  // namespace widgettests
