#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileResult.h"
#include "platform/Text.h"

namespace platform {

using Bytes = std::string;

// What tells one state of a file from another without reading it: which file it is (its device
// and its number there), its size and the time of its last change, in the system's own units.
// Another program that replaces the file or writes into it changes the stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Whole-file access. Files are opened and closed within each call; nothing stays open. An
// operation that fails says why (see FileResult.h); the questions answer yes or no.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The file's bytes, or why it cannot be opened or read.
    virtual FileResult<Bytes> ReadAll(const Text& path) = 0;
    // Replaces the file's content so that a failure at any point leaves the old file whole:
    // the bytes go to a temporary file in the same folder, reach the disk, and the temporary
    // file is renamed over the target. A file that exists but may not be written is refused.
    virtual FileDone WriteAll(const Text& path, const Bytes& bytes) = 0;
    // The program's own hidden files, which nobody else may hand it: the bytes of a regular
    // file that belongs to this user and is no link, or why it is refused.
    virtual FileResult<Bytes> ReadPrivateFile(const Text& path) = 0;
    // Replaces whatever bears the name, a link included, which is never followed, with a new
    // file open to this user alone, as WriteAll does it: whole or not at all.
    virtual FileDone WritePrivateFile(const Text& path, const Bytes& bytes) = 0;
    // The look-up of ordinary files: folders, hidden and system files are not found.
    virtual bool IsOrdinaryFile(const Text& path) = 0;
    // The size in bytes of a regular file (following links), or nothing.
    virtual std::optional<std::uint64_t> Size(const Text& path) = 0;
    // The stamp of a regular file (following links), or nothing.
    virtual std::optional<FileStamp> Stamp(const Text& path) = 0;
    // Removes a file; done when it is gone, also when it was not there.
    virtual FileDone Remove(const Text& path) = 0;
    // Gives a file another name in the same folder; refused when the new name is taken. The
    // error names the file that was to be renamed.
    virtual FileDone RenameWithoutReplacing(const Text& from, const Text& to) = 0;
    // Removes the temporary files that a save killed half-way left in `folder`: only the
    // program's own, by their name, that belong to this user, are no links and are not being
    // written. Nothing is said of a file that cannot be removed.
    virtual void RemoveLeftovers(const Text& folder) = 0;
    // Whether this user may create files in the folder: an existing folder only.
    virtual bool IsWritableFolder(const Text& folder) = 0;
    // Makes the folder and the missing folders above it, each open to this user alone, as the
    // XDG base-directory rules ask. Done when the folder exists afterwards, made or not; else
    // the error names the folder that could not be made.
    virtual FileDone CreateFolders(const Text& folder) = 0;
};

}  // namespace platform
