#include "helpers/Folders.h"

namespace helpers {

platform::Text FolderOf(const platform::Text& path, char16_t separator) {
    const auto last = path.rfind(separator);
    return last == platform::Text::npos ? platform::Text() : path.substr(0, last + 1);
}

platform::FileDone MakeFolderOf(platform::FileSystem& files, const platform::Text& path,
                                char16_t separator) {
    const platform::Text folder = FolderOf(path, separator);
    return folder.empty() ? platform::FileDone() : files.CreateFolders(folder);
}

}  // namespace helpers
