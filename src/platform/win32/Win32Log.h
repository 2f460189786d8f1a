#pragma once

#include "platform/Log.h"

namespace platform::win32 {

// The program's log on Windows, in the same lines as on Linux ("papirel.files: ..."): standard
// error when the program has one (started from a console, or with its output sent to a file or
// a pipe), else the debugger's output, where a windowed program's diagnostics go on Windows and
// which tools such as DebugView show.
class Win32Log : public Log {
public:
    void FileFailure(const FileError& error) override;
};

}  // namespace platform::win32
