/*
 * Decides where the settings file and the note live. A portable copy keeps both in the program
 * folder. Otherwise both go to the application-data folder when there is one; failing that, to the
 * XDG config and data folders, or to .config and .local/share under the home folder. Only absolute
 * folders are accepted from the variables and the account home, and each is normalised to end in
 * one separator. FallbackFolders lists the user's state folder and then the home folder, which
 * take text the note's folder could not.
 */
#include "mainwindow/FileFolders.h"

#include <optional>

namespace mainwindow {

namespace {

using platform::Text;

// "/home/marie", and on Windows also "C:\Users\marie", where a drive letter comes first.
bool IsAbsolute(const Text& folder, char16_t separator) {
    // "C:\x" with separator '\\' passes: it has three or more characters, ':' second, the
    // separator third and a letter first. With '/' as separator, a drive letter never counts.
    const bool driveLetter =
        separator == u'\\' && folder.size() >= 3 && folder[1] == u':' && folder[2] == separator &&
        ((folder[0] >= u'A' && folder[0] <= u'Z') || (folder[0] >= u'a' && folder[0] <= u'z'));
    // Any folder starting with the separator counts, such as "/home" or "\\server"; an empty
    // folder does not.
    return driveLetter || (!folder.empty() && folder.front() == separator);
}

// The folder with exactly one closing separator ("/" stays the root).
Text WithOneSeparator(Text folder, char16_t separator) {
    // "a//" becomes "a", then "a/"; "/" becomes empty, then "/" again, so the root survives.
    while (!folder.empty() && folder.back() == separator) {
        folder.pop_back();
    }
    folder.push_back(separator);
    return folder;
}

// An absolute folder named by the variable, or nothing.
std::optional<Text> FolderVariable(const platform::Environment& environment, const Text& name,
                                   char16_t separator) {
    const std::optional<Text> value = environment.Variable(name);
    // An unset variable, or a relative value such as "config", gives nothing, so the caller falls
    // back.
    if (!value || !IsAbsolute(*value, separator)) {
        return std::nullopt;
    }
    return WithOneSeparator(*value, separator);
}

std::optional<Text> HomeFolder(const platform::Environment& environment, char16_t separator) {
    // HOME wins over the account's home folder.
    if (auto home = FolderVariable(environment, u"HOME", separator)) {
        return home;
    }
    const Text account = environment.AccountHomeFolder();
    // An empty or relative account folder means no home is known.
    if (!IsAbsolute(account, separator)) {
        return std::nullopt;
    }
    return WithOneSeparator(account, separator);
}

bool IsPortable(platform::FileSystem& files, const Text& programFolder, const Text& exeName) {
    // A per-user installer puts the program in a folder the user may write, with this mark.
    if (files.IsOrdinaryFile(programFolder + exeName + u".installed")) {
        return false;
    }
    // Any one of these makes the copy portable; the checks stop at the first that holds.
    return files.IsOrdinaryFile(programFolder + exeName + u".ini") ||
           files.IsOrdinaryFile(programFolder + exeName + u".txt") ||
           files.IsWritableFolder(programFolder);
}

// $variable/<name>/, or <home><fallback>/<name>/; nothing when neither can be found.
std::optional<Text> UserFolder(const platform::Environment& environment, const Text& variable,
                               const std::optional<Text>& home, const Text& homeFallback,
                               const Text& exeName, char16_t separator) {
    std::optional<Text> base = FolderVariable(environment, variable, separator);
    // This applies only when the variable failed: home "/home/ann/" plus ".config" gives
    // "/home/ann/.config".
    if (!base && home) {
        base = *home + homeFallback;
    }
    if (!base) {
        return std::nullopt;
    }
    // For example, "/home/ann/.config" with exeName "papirel" gives "/home/ann/.config/papirel/".
    return WithOneSeparator(*base, separator) + exeName + separator;
}

}  // namespace

FileFolders ChooseFileFolders(platform::Services services, const Text& programFolder,
                              const Text& exeName) {
    const FileFolders portable{programFolder, programFolder};
    if (IsPortable(services.files, programFolder, exeName)) {
        return portable;
    }
    const char16_t separator = services.app.PathSeparator();
    const platform::Environment& environment = services.environment;
    // Windows keeps a program's files of each user in one folder of its own, settings and
    // note together.
    if (const std::optional<Text> applicationData = environment.ApplicationDataFolder()) {
        // The application-data folder is taken as given; IsAbsolute does not check it.
        const Text folder = WithOneSeparator(*applicationData, separator) + exeName + separator;
        return FileFolders{folder, folder};
    }
    const std::optional<Text> home = HomeFolder(environment, separator);
    const Text config = u".config";
    const Text data = Text(u".local") + separator + u"share";
    const auto settings =
        UserFolder(environment, u"XDG_CONFIG_HOME", home, config, exeName, separator);
    const auto note = UserFolder(environment, u"XDG_DATA_HOME", home, data, exeName, separator);
    // If either folder cannot be found, both stay in the program folder; they are never split.
    if (!settings || !note) {
        return portable;
    }
    return FileFolders{*settings, *note};
}

std::vector<Text> FallbackFolders(const platform::Environment& environment, const Text& exeName,
                                  char16_t separator) {
    const std::optional<Text> home = HomeFolder(environment, separator);
    const Text state = Text(u".local") + separator + u"state";
    std::vector<Text> folders;
    // The state folder is tried first, then home; the list is empty when neither is known.
    if (auto folder = UserFolder(environment, u"XDG_STATE_HOME", home, state, exeName, separator)) {
        folders.push_back(*folder);
    }
    if (home) {
        folders.push_back(*home);
    }
    return folders;
}

}  // namespace mainwindow
