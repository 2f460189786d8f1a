#pragma once

#include "platform/FileResult.h"

namespace platform {

// The error of a failed system call: `code` is its errno, whose English description (the same
// in every locale, so that a log reads alike everywhere) becomes the reason.
FileError SystemError(const FileAttempt& attempt, int code);

// The kind of failure an errno value stands for.
FileFault FaultOfErrno(int code);

}  // namespace platform
