#pragma once

#include <functional>

#include "platform/FileResult.h"
#include "platform/FileSystem.h"
#include "platform/OperatingSystem.h"
#include "platform/Text.h"

namespace helpers {

// The visible name a file is kept under beside `path` when it may not take that name itself:
// the path followed by the local date and time, "papirel.txt.2026-12-13_14-30-05", so that
// such files sort by time and say when they were kept. A second file of the same second takes
// "-2", then "-3"... (`attempt` counts from 1).
platform::Text DatedName(const platform::Text& path, const platform::DateTime& moment,
                         int attempt = 1);

// Puts a file under the first dated name of `path` that is free: `put` makes the file under the
// name it is given, and fails with AlreadyExists when that name is taken. The name used, or the
// failure that stopped the attempts.
platform::FileResult<platform::Text> PutUnderDatedName(
    const platform::Text& path, const platform::DateTime& moment,
    const std::function<platform::FileDone(const platform::Text&)>& put);

// Writes `bytes` to a new file, open to the user alone, under the first free dated name of
// `path`, never over a file that is there; the name used, or why no file could be written.
platform::FileResult<platform::Text> WriteUnderDatedName(platform::FileSystem& files,
                                                         const platform::Text& path,
                                                         const platform::DateTime& moment,
                                                         const platform::Bytes& bytes);

}  // namespace helpers
