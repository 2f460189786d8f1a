/*
 * Keeps files and folders in maps and sets filled beforehand and records what is asked of message
 * boxes, the font chooser and the shell. An operation is refused when its path or folder is in one
 * of the sets of unreadable, read-only or missing places; CreateFolders turns missing folders into
 * directories.
 */
#include "platform/memory/MemoryServices.h"

namespace platform::memory {

namespace {

Text FolderOf(const Text& path) {
    // For "a/b/c" this gives "a/b"; a bare name gives empty text, and so does "/x", whose slash is
    // at 0.
    const auto slash = path.find_last_of(u"/\\");
    return slash == Text::npos ? Text() : path.substr(0, slash);
}

Text NameOf(const Text& path) {
    const auto slash = path.find_last_of(u"/\\");
    return slash == Text::npos ? path : path.substr(slash + 1);
}

// "/" stays the root folder.
Text WithoutClosingSeparator(Text folder) {
    while (folder.size() > 1 && (folder.back() == u'/' || folder.back() == u'\\')) {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

void MemoryMessageBoxes::Show(const Text& prompt, MessageStyle style,
                              const std::optional<Text>& title) {
    shown.push_back(ShownMessage{prompt, style, title});
    // whileOpen sees the message just recorded, while the box counts as open.
    if (whileOpen) {
        whileOpen(shown.back());
    }
}

bool MemoryFontChooser::Choose(FontChoice& font, int flags) {
    offered.push_back(font);
    flagsSeen.push_back(flags);
    // whileOpen runs before answer is read, so it can set the answer; with none, font is left as
    // offered and false is returned.
    if (whileOpen) {
        whileOpen();
    }
    if (!answer) {
        return false;
    }
    font = *answer;
    return true;
}

std::optional<Bytes> MemoryFileSystem::ReadAll(const Text& path) {
    if (unreadable.contains(path)) {
        return std::nullopt;
    }
    const auto found = files.find(path);
    if (found == files.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryFileSystem::WriteAll(const Text& path, const Bytes& bytes) {
    const Text folder = FolderOf(path);
    // A file's name used as a folder holds nothing, as on a real disk.
    if (readOnlyFolders.contains(folder) || missingFolders.contains(folder) ||
        readOnlyFiles.contains(path) || directories.contains(path) || files.contains(folder)) {
        return false;
    }
    files[path] = bytes;
    // writes counts only the successful writes of each path.
    ++writes[path];
    return true;
}

bool MemoryFileSystem::IsOrdinaryFile(const Text& path) {
    const Text name = NameOf(path);
    // A name starting with a dot, or the empty name of a path ending in a separator, is not
    // ordinary.
    return files.contains(path) && !name.empty() && name.front() != u'.';
}

std::optional<std::uint64_t> MemoryFileSystem::Size(const Text& path) {
    const auto found = files.find(path);
    if (found == files.end()) {
        return std::nullopt;
    }
    const auto claimed = claimedSizes.find(path);
    // A claimed size wins over the byte count, so a big file can be reported without holding its
    // bytes.
    return claimed == claimedSizes.end() ? found->second.size() : claimed->second;
}

bool MemoryFileSystem::Remove(const Text& path) {
    if (readOnlyFolders.contains(FolderOf(path)) || directories.contains(path)) {
        return false;
    }
    files.erase(path);
    claimedSizes.erase(path);
    return true;
}

bool MemoryFileSystem::RenameWithoutReplacing(const Text& from, const Text& to) {
    const auto found = files.find(from);
    if (found == files.end() || files.contains(to) || directories.contains(to) ||
        readOnlyFolders.contains(FolderOf(from)) || readOnlyFolders.contains(FolderOf(to))) {
        return false;
    }
    files[to] = found->second;
    files.erase(found);
    // The claimed size follows the file to its new name.
    if (const auto claimed = claimedSizes.extract(from)) {
        claimedSizes[to] = claimed.mapped();
    }
    return true;
}

bool MemoryFileSystem::IsWritableFolder(const Text& folder) {
    const Text name = WithoutClosingSeparator(folder);
    // A folder need not be in directories to count as writable; only a file of that name, or its
    // being missing or read-only, refuses it.
    return !name.empty() && !files.contains(name) && !missingFolders.contains(name) &&
           !readOnlyFolders.contains(name);
}

bool MemoryFileSystem::CreateFolders(const Text& folder) {
    const Text name = WithoutClosingSeparator(folder);
    if (name.empty() || files.contains(name)) {
        return false;
    }
    std::vector<Text> toMake;
    Text existing = name;
    // Walks up while folders are missing: with "a/b" and "a/b/c" missing, "a/b/c" collects both
    // and stops at "a", which must be neither a file nor read-only. A folder that is not missing
    // succeeds with nothing made.
    while (missingFolders.contains(existing)) {
        toMake.push_back(existing);
        existing = FolderOf(existing);
    }
    if (!toMake.empty() && (files.contains(existing) || readOnlyFolders.contains(existing))) {
        return false;
    }
    for (const Text& made : toMake) {
        missingFolders.erase(made);
        directories.insert(made);
    }
    return true;
}

std::optional<Text> MemoryEnvironment::Variable(const Text& name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}

int MemoryOperatingSystem::ShellExecute(Window& /*owner*/, const Text& operation, const Text& file,
                                        int showMode) {
    shellCalls.push_back(ShellCall{operation, file, showMode});
    return shellResult;
}

// ASCII and Latin-1 letters only: enough for tests, one character for one.
Text MemoryOperatingSystem::UpperCase(const Text& text) {
    Text upper = text;
    for (char16_t& c : upper) {
        // Latin-1 small letters sit 0x20 above their capitals: é at 0xE9 becomes É at 0xC9.
        const bool latin1Lower = (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        if ((c >= u'a' && c <= u'z') || latin1Lower) {
            c = static_cast<char16_t>(c - 0x20);
        }
    }
    return upper;
}

Text MemoryOperatingSystem::LowerCase(const Text& text) {
    Text lower = text;
    for (char16_t& c : lower) {
        const bool latin1Upper = (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        if ((c >= u'A' && c <= u'Z') || latin1Upper) {
            c = static_cast<char16_t>(c + 0x20);
        }
    }
    return lower;
}

}  // namespace platform::memory
