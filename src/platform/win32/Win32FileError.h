#pragma once

#include <windows.h>

#include "platform/FileResult.h"

namespace platform::win32 {

// The error of a failed Win32 call: `code` is its GetLastError value, whose message from the
// system (in English where the system has it, so that a log reads alike everywhere) becomes
// the reason.
FileError SystemError(const FileAttempt& attempt, DWORD code);

// The error of the call that just failed.
inline FileError LastError(const FileAttempt& attempt) {
    return SystemError(attempt, ::GetLastError());
}

// The kind of failure a GetLastError value stands for.
FileFault FaultOfError(DWORD code);

}  // namespace platform::win32
