#pragma once

#include <QLoggingCategory>

#include "platform/Log.h"

namespace platform::qt {

Q_DECLARE_LOGGING_CATEGORY(fileFailures)

// The program's log is Qt's message log: each line is a warning of the category
// "papirel.files", which Qt writes to standard error (where the desktop session keeps a
// program's output: the journal, or ~/.xsession-errors), in the format QT_MESSAGE_PATTERN
// sets, and which QT_LOGGING_RULES can silence like any of Qt's own.
class QtLog : public Log {
public:
    void FileFailure(const FileError& error) override;
};

}  // namespace platform::qt
