/*
 * Implements the in-memory services that tests read back. Message boxes, the font chooser, the log
 * and shell calls record each call. The file system works on the public maps and sets declared
 * with it, so a test can plant files and faults directly. Each file operation checks its faults in
 * a fixed order and turns the first one found into a Linux errno code and description through
 * Failed, so the order decides which reason a path with several faults reports.
 */
#include "platform/memory/MemoryServices.h"

#include <new>

namespace platform::memory {

namespace {

// Cuts at the last '/' or '\\': "/a/b.txt" gives "/a", "/a.txt" gives "" and a bare name with no
// separator also gives "".
Text FolderOf(const Text& path) {
    const auto slash = path.find_last_of(u"/\\");
    return slash == Text::npos ? Text() : path.substr(0, slash);
}

// "/a/b.txt" gives "b.txt"; a path with no separator is its own name, and one ending in a
// separator gives "".
Text NameOf(const Text& path) {
    const auto slash = path.find_last_of(u"/\\");
    return slash == Text::npos ? path : path.substr(slash + 1);
}

// The reasons Linux gives, by errno code and description.
struct Reason {
    FileFault fault;
    long code;
    TextView words;
};
constexpr Reason kNoSuchFile{FileFault::NotFound, 2, u"No such file or directory"};
constexpr Reason kPermissionDenied{FileFault::Denied, 13, u"Permission denied"};
constexpr Reason kFileExists{FileFault::AlreadyExists, 17, u"File exists"};
constexpr Reason kNotAFolder{FileFault::NotFound, 20, u"Not a directory"};
constexpr Reason kIsAFolder{FileFault::NotAFile, 21, u"Is a directory"};
constexpr Reason kNoSpace{FileFault::NoSpace, 28, u"No space left on device"};
constexpr Reason kReadOnlyMount{FileFault::ReadOnlyFileSystem, 30, u"Read-only file system"};
constexpr Reason kLinkNotFollowed{FileFault::Other, 40, u"Too many levels of symbolic links"};

// Carries the fault, the errno code and its words into the attempt's error.
FileError Failed(const FileAttempt& attempt, const Reason& reason) {
    return attempt.Failed(reason.fault, reason.code, Text(reason.words));
}

// As on the real systems, an empty path or one holding a null character names no file.
bool NamesNoFile(const Text& path) {
    return path.empty() || path.find(u'\0') != Text::npos;
}

// Uses Refused rather than Failed, so this error carries no errno code.
FileError NoFileNamed(const FileAttempt& attempt) {
    return attempt.Refused(FileFault::BadName, u"the path names no file");
}

// "/" stays the root folder.
Text WithoutClosingSeparator(Text folder) {
    // Strips every trailing separator, so "/a/\\" becomes "/a".
    while (folder.size() > 1 && (folder.back() == u'/' || folder.back() == u'\\')) {
        folder.pop_back();
    }
    return folder;
}

// Why nothing may be written into `folder`, if anything stops it.
std::optional<Reason> WriteRefusal(const MemoryFileSystem& system, const Text& folder) {
    // A file's name used as a folder holds nothing, as on a real disk.
    if (system.files.contains(folder)) {
        return kNotAFolder;
    }
    if (system.missingFolders.contains(folder)) {
        return kNoSuchFile;
    }
    // The mount is checked before the folder's own permission, so a folder listed in both sets
    // yields errno 30, not 13.
    if (system.readOnlyMounts.contains(folder)) {
        return kReadOnlyMount;
    }
    if (system.readOnlyFolders.contains(folder)) {
        return kPermissionDenied;
    }
    return std::nullopt;
}

}  // namespace

void MemoryMessageBoxes::Show(const Text& prompt, MessageStyle style,
                              const std::optional<Text>& title) {
    // The box is recorded before whileOpen runs, so the callback receives it as shown.back() and
    // can also see every earlier box.
    shown.push_back(ShownMessage{prompt, style, title});
    if (whileOpen) {
        whileOpen(shown.back());
    }
}

bool MemoryFontChooser::Choose(FontChoice& font, int flags) {
    // The offered font and the flags are recorded before the callback; with no answer set, `font`
    // is left as it was and false is returned.
    offered.push_back(font);
    flagsSeen.push_back(flags);
    if (whileOpen) {
        whileOpen();
    }
    if (!answer) {
        return false;
    }
    font = *answer;
    return true;
}

FileResult<Bytes> MemoryFileSystem::ReadAll(const Text& path) {
    const FileAttempt attempt{FileOperation::Read, path};
    if (NamesNoFile(path)) {
        return NoFileNamed(attempt);
    }
    // A path that is both unreadable and missing reports permission denied, because this check
    // comes before the look-up.
    if (unreadable.contains(path)) {
        return Failed(attempt, kPermissionDenied);
    }
    // Throws instead of returning an error, so callers see the exception itself.
    if (exhausting.contains(path)) {
        throw std::bad_alloc();
    }
    if (directories.contains(path)) {
        return Failed(attempt, kIsAFolder);
    }
    const auto found = files.find(path);
    if (found == files.end()) {
        // Reading "/a/b" where "/a" is a file gives errno 20; otherwise errno 2.
        return Failed(attempt, files.contains(FolderOf(path)) ? kNotAFolder : kNoSuchFile);
    }
    return found->second;
}

FileDone MemoryFileSystem::WriteAll(const Text& path, const Bytes& bytes) {
    const FileAttempt attempt{FileOperation::Write, path};
    if (NamesNoFile(path)) {
        return NoFileNamed(attempt);
    }
    if (directories.contains(path)) {
        return Failed(attempt, kIsAFolder);
    }
    // The parent folder is judged first: writing "/m/x" with "/m" in missingFolders fails with
    // errno 2 before the file's own read-only mark or a full disk is considered.
    if (const auto refusal = WriteRefusal(*this, FolderOf(path))) {
        return Failed(attempt, *refusal);
    }
    if (readOnlyFiles.contains(path)) {
        return Failed(attempt, kPermissionDenied);
    }
    if (fullFolders.contains(FolderOf(path))) {
        return Failed(attempt, kNoSpace);
    }
    files[path] = bytes;
    // Only successful writes are counted; Stamp reads this count, so rewriting the same bytes
    // still changes the stamp.
    ++writes[path];
    return {};
}

FileResult<Bytes> MemoryFileSystem::ReadPrivateFile(const Text& path) {
    const FileAttempt attempt{FileOperation::Read, path};
    // A link is refused even when no file exists at the path, while another user's mark only
    // refuses while the file exists; otherwise ReadAll reports what is missing.
    if (links.contains(path)) {
        return Failed(attempt, kLinkNotFollowed);
    }
    if (othersFiles.contains(path) && files.contains(path)) {
        return attempt.Refused(FileFault::Denied, u"the file belongs to another user");
    }
    return ReadAll(path);
}

FileDone MemoryFileSystem::WritePrivateFile(const Text& path, const Bytes& bytes) {
    // The read-only mark is lifted so the write can replace the file, and put back only if the
    // write fails, leaving the set as it was.
    const bool readOnly = readOnlyFiles.erase(path) > 0;
    const FileDone written = WriteAll(path, bytes);
    if (written) {
        // After a successful write the path is a plain file of this user's.
        links.erase(path);
        othersFiles.erase(path);
    } else if (readOnly) {
        readOnlyFiles.insert(path);
    }
    return written;
}

bool MemoryFileSystem::IsOrdinaryFile(const Text& path) {
    const Text name = NameOf(path);
    // A dot-named file counts as hidden: "/a/.x" is not ordinary even when it is in `files`.
    return files.contains(path) && !name.empty() && name.front() != u'.';
}

std::optional<std::uint64_t> MemoryFileSystem::Size(const Text& path) {
    const auto found = files.find(path);
    if (found == files.end()) {
        return std::nullopt;
    }
    const auto claimed = claimedSizes.find(path);
    return claimed == claimedSizes.end() ? found->second.size() : claimed->second;
}

std::optional<FileStamp> MemoryFileSystem::Stamp(const Text& path) {
    const std::optional<std::uint64_t> size = Size(path);
    if (!size) {
        return std::nullopt;
    }
    const auto written = writes.find(path);
    // files.at cannot throw here, because Size returns a value only for a path in `files`; a
    // claimed size replaces the byte count in the stamp too.
    return FileStamp{0, std::hash<Bytes>{}(files.at(path)), *size,
                     written == writes.end() ? 0 : written->second};
}

FileDone MemoryFileSystem::Remove(const Text& path) {
    const FileAttempt attempt{FileOperation::Remove, path};
    if (NamesNoFile(path)) {
        return NoFileNamed(attempt);
    }
    if (directories.contains(path)) {
        return Failed(attempt, kIsAFolder);
    }
    // Only a read-only mount or a read-only folder stops removal; a missing file is removed
    // without error, since erasing an absent key does nothing.
    const Text folder = FolderOf(path);
    if (readOnlyMounts.contains(folder)) {
        return Failed(attempt, kReadOnlyMount);
    }
    if (readOnlyFolders.contains(folder)) {
        return Failed(attempt, kPermissionDenied);
    }
    files.erase(path);
    // Dropping the claimed size keeps a later file at the same path from inheriting it.
    claimedSizes.erase(path);
    return {};
}

FileDone MemoryFileSystem::RenameWithoutReplacing(const Text& from, const Text& to) {
    const FileAttempt attempt{FileOperation::Rename, from};
    // The attempt names `from` even when only `to` is bad.
    if (NamesNoFile(from) || NamesNoFile(to)) {
        return NoFileNamed(attempt);
    }
    const auto found = files.find(from);
    if (found == files.end()) {
        return Failed(attempt, kNoSuchFile);
    }
    // Also refuses renaming a file onto itself, since `to` is then in `files`.
    if (files.contains(to) || directories.contains(to)) {
        return Failed(attempt, kFileExists);
    }
    // Both parent folders must accept writes; the source's folder is checked first, so its refusal
    // wins.
    for (const Text& folder : {FolderOf(from), FolderOf(to)}) {
        if (const auto refusal = WriteRefusal(*this, folder)) {
            return Failed(attempt, *refusal);
        }
    }
    // `found` stays valid after this insertion, because inserting into a std::map invalidates no
    // iterators.
    files[to] = found->second;
    files.erase(found);
    // The claimed size follows the file to its new name; extract gives an empty handle when there
    // is none.
    if (const auto claimed = claimedSizes.extract(from)) {
        claimedSizes[to] = claimed.mapped();
    }
    return {};
}

void MemoryFileSystem::RemoveLeftovers(const Text& folder) {
    const Text name = WithoutClosingSeparator(folder);
    // Only direct children match: from "/d/", "/d/.papirel-x" is removed but "/d/sub/.papirel-x"
    // is not, since its folder is "/d/sub".
    std::erase_if(files, [&](const auto& file) {
        const Text& path = file.first;
        return FolderOf(path) == name && NameOf(path).starts_with(u".papirel-") &&
               !othersFiles.contains(path) && !links.contains(path);
    });
}

bool MemoryFileSystem::IsWritableFolder(const Text& folder) {
    const Text name = WithoutClosingSeparator(folder);
    // A missing, read-only or full-disk-free check is not made here: writable means only a
    // non-empty name that WriteRefusal lets through.
    return !name.empty() && !WriteRefusal(*this, name);
}

FileDone MemoryFileSystem::CreateFolders(const Text& folder) {
    const FileAttempt attempt{FileOperation::CreateFolder, folder};
    const Text name = WithoutClosingSeparator(folder);
    if (name.empty()) {
        return Failed(attempt, kNoSuchFile);
    }
    if (files.contains(name)) {
        return Failed(attempt, kFileExists);
    }
    std::vector<Text> toMake;
    Text existing = name;
    // Walks up while each folder is missing: with "/a" and "/a/b" missing, creating "/a/b"
    // collects both and then judges "/", the nearest folder that exists.
    while (missingFolders.contains(existing)) {
        toMake.push_back(existing);
        existing = FolderOf(existing);
    }
    // A refusal only matters when something must be made, so naming an existing read-only folder
    // succeeds without any change.
    if (const auto refusal = WriteRefusal(*this, existing); refusal && !toMake.empty()) {
        return Failed(attempt, *refusal);
    }
    for (const Text& made : toMake) {
        missingFolders.erase(made);
        directories.insert(made);
    }
    return {};
}

void MemoryLog::FileFailure(const FileError& error) {
    fileFailures.push_back(error);
    // The error and its Describe text are appended together, so the same index finds both.
    lines.push_back(Describe(error));
}

std::optional<Text> MemoryEnvironment::Variable(const Text& name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}

int MemoryOperatingSystem::ShellExecute(Window& /*owner*/, const Text& operation, const Text& file,
                                        int showMode) {
    // The owner window is not used; the call is recorded and `shellResult` is returned whatever
    // was asked.
    shellCalls.push_back(ShellCall{operation, file, showMode});
    return shellResult;
}

// ASCII and Latin-1 letters only: enough for tests, one character for one.
Text MemoryOperatingSystem::UpperCase(Text text) {
    for (char16_t& c : text) {
        // 0xE0 to 0xFE, skipping 0xF7 which is no letter, are lowercase letters whose capitals sit
        // 0x20 lower, so 0xE9 becomes 0xC9.
        const bool latin1Lower = (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        if ((c >= u'a' && c <= u'z') || latin1Lower) {
            c = static_cast<char16_t>(c - 0x20);
        } else if (c == u'\u00FF') {
            c = u'\u0178';  // y with diaeresis: its capital lies outside Latin-1
        }
    }
    return text;
}

Text MemoryOperatingSystem::LowerCase(const Text& text) {
    Text lower = text;
    for (char16_t& c : lower) {
        // 0xC0 to 0xDE without 0xD7 map 0x20 higher; U+0178 is left as it is, so UpperCase then
        // LowerCase does not give 0xFF back.
        const bool latin1Upper = (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        if ((c >= u'A' && c <= u'Z') || latin1Upper) {
            c = static_cast<char16_t>(c + 0x20);
        }
    }
    return lower;
}

}  // namespace platform::memory
