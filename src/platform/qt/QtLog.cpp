/*
 * Writes each file failure, described as text, as one warning of its logging category.
 */
#include "platform/qt/QtLog.h"

#include <QString>

namespace platform::qt {

Q_LOGGING_CATEGORY(fileFailures, "papirel.files")

void QtLog::FileFailure(const FileError& error) {
    qCWarning(fileFailures).noquote() << QString::fromStdU16String(Describe(error));
}

}  // namespace platform::qt
