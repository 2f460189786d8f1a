#pragma once

#include <map>
#include <mutex>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace platform {

// The file operations of the background writers, on the program's own hidden files: each is
// replaced by a new file open to the user alone, never through a link. A file whose folder is
// missing (an installed copy's first run, a folder removed meanwhile) gets it made, open to the
// user alone, and is written then. A failure is logged once until the next success on that path or
// another reason, so that a copy refused every few seconds leaves one line, not hundreds. Safe to
// use from several threads at once.
class LoggedWrites {
public:
    LoggedWrites(FileSystem& files, Log& log, char16_t separator)
        : files_(files), log_(log), separator_(separator) {}

    FileDone Write(const Text& path, const Bytes& bytes);
    FileDone Remove(const Text& path);

private:
    FileDone Logged(const Text& path, FileDone done);

    FileSystem& files_;
    Log& log_;
    char16_t separator_;
    std::mutex mutex_;
    // The failure last logged for each path, as the log wrote it.
    std::map<Text, Text> logged_;
};

}  // namespace platform
