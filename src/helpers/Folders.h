#pragma once

#include "platform/Application.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace helpers {

// The folder part of a path with its closing separator; empty when the path names no folder.
platform::Text FolderOf(const platform::Text& path, char16_t separator);

// The program's folder, always ending in exactly one separator.
platform::Text ProgramFolder(const platform::Application& app);

// Makes the folder that a file is about to be written into, when it is missing, so that the
// first save of an installed copy creates its folders. Done when the folder is there.
platform::FileDone MakeFolderOf(platform::FileSystem& files, const platform::Text& path,
                                char16_t separator);

}  // namespace helpers
