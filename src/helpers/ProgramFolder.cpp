/*
 * Returns the application path with the separator added only when it is missing; an empty path
 * becomes the separator alone.
 */
#include "helpers/ProgramFolder.h"

namespace helpers {

platform::Text ProgramFolder(const platform::Application& app) {
    platform::Text folder = app.Path();
    const char16_t separator = app.PathSeparator();
    if (folder.empty() || folder.back() != separator) {
        folder.push_back(separator);
    }
    return folder;
}

}  // namespace helpers
