#pragma once

#include <vector>

#include "platform/Services.h"

namespace mainwindow {

// The folders of the settings file and of the note, each ending in exactly one separator.
struct FileFolders {
    platform::Text settings;
    platform::Text note;
};

// Where the two files of the program live. A copy in a folder that the user may write, or
// beside its settings or its note, keeps both beside itself: a portable copy, which a
// read-only medium holding the files keeps too, its failed writes reported as before. Any
// other copy is installed, and so is a copy beside a file <name>.installed, the mark a
// per-user installer leaves in the folder it made, which the user may write. On a system with an
// application-data folder (Windows) both its files go to <that folder>/<name>/. Elsewhere its
// settings go to $XDG_CONFIG_HOME/<name>/ and its note to $XDG_DATA_HOME/<name>/, <name> being the
// executable's, with ~/.config and ~/.local/share standing in for variables that are unset, empty
// or not absolute (as the XDG base-directory rules say). When a folder can be found neither way,
// the copy stays portable and its writes fail as such. `programFolder` ends in a separator.
FileFolders ChooseFileFolders(platform::Services services, const platform::Text& programFolder,
                              const platform::Text& exeName);

// The folders, in the order they are tried, that take the text the note's own folder could not
// take at the end: $XDG_STATE_HOME/<name>/ (~/.local/state/<name>/ when the variable is unset,
// empty or not absolute), then the home folder itself. Both are the user's own, whatever
// folder the note lives in; each ends in a separator.
std::vector<platform::Text> FallbackFolders(const platform::Environment& environment,
                                            const platform::Text& exeName, char16_t separator);

}  // namespace mainwindow
