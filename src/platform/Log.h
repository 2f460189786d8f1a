#pragma once

#include "platform/FileResult.h"

namespace platform {

// The program's log: lines for whoever looks into what went wrong, in English, never shown in
// a window. Each failure the user is told of in a message box leaves its reason here, which the
// message's fixed French words do not give.
class Log {
public:
    virtual ~Log() = default;
    // One line naming the operation, the file and the system's reason (see Describe).
    virtual void FileFailure(const FileError& error) = 0;

    // Whether the operation succeeded; a failure is logged first, so that a caller who tells
    // the user only that it failed keeps its reason: `if (!log.Succeeded(files.WriteAll(...)))`.
    template <typename T>
    bool Succeeded(const FileResult<T>& result) {
        if (!result) {
            FileFailure(result.Error());
        }
        return static_cast<bool>(result);
    }
};

}  // namespace platform
