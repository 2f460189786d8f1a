/*
 * Path helpers that split at the last separator: FolderOf keeps everything up to and including it,
 * ProgramFolder makes the program path end in one, and MakeFolderOf creates the folder part of a
 * file path.
 */
#include "helpers/Folders.h"

namespace helpers {

platform::Text FolderOf(const platform::Text& path, char16_t separator) {
    const auto last = path.rfind(separator);
    // "dir/note.txt" gives "dir/", and "note.txt" gives an empty text.
    return last == platform::Text::npos ? platform::Text() : path.substr(0, last + 1);
}

platform::Text ProgramFolder(const platform::Application& app) {
    platform::Text folder = app.Path();
    const char16_t separator = app.PathSeparator();
    if (folder.empty() || folder.back() != separator) {
        folder.push_back(separator);
    }
    return folder;
}

platform::FileDone MakeFolderOf(platform::FileSystem& files, const platform::Text& path,
                                char16_t separator) {
    const platform::Text folder = FolderOf(path, separator);
    // A path without a folder part needs no folder made, so done is reported without calling the
    // file system.
    return folder.empty() ? platform::FileDone() : files.CreateFolders(folder);
}

}  // namespace helpers
