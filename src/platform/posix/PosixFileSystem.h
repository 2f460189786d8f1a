#pragma once

#include <sys/types.h>

#include "platform/FileSystem.h"

namespace platform {

// Files on a POSIX system. Paths are UTF-16 texts in memory and UTF-8 for the kernel; a path
// that is empty, holds a null character or a lone surrogate names no file.
// Safe to use from several threads at once.
class PosixFileSystem : public FileSystem {
public:
    PosixFileSystem();
    // Only a regular file is read (following links); folders, devices and pipes are not.
    FileResult<Bytes> ReadAll(const Text& path) override;
    // Links are followed as the kernel's protected-links rule follows them, whatever the
    // system's setting: in a sticky folder that everybody may write, only a link of this user's
    // or of the folder's owner. Another link there is refused.
    // Through a symbolic link, the file it points to is replaced and the link stays. A file
    // that is not regular, that we may not write, or whose permission bits forbid writing to
    // everyone (the read-only attribute, which binds even the superuser here) is refused. The
    // new file keeps the old one's permission bits and access list, its group where the user
    // belongs to it, and its owner where allowed.
    FileDone WriteAll(const Text& path, const Bytes& bytes) override;
    // A link is refused (O_NOFOLLOW), and so is a file of another owner.
    FileResult<Bytes> ReadPrivateFile(const Text& path) override;
    // The new file's mode is 0600 less the umask.
    FileDone WritePrivateFile(const Text& path, const Bytes& bytes) override;
    // A regular file (following links) whose name does not start with a dot.
    bool IsOrdinaryFile(const Text& path) override;
    std::optional<std::uint64_t> Size(const Text& path) override;
    std::optional<FileStamp> Stamp(const Text& path) override;
    FileDone Remove(const Text& path) override;
    FileDone RenameWithoutReplacing(const Text& from, const Text& to) override;
    void RemoveLeftovers(const Text& folder) override;

    // A folder (following links) that this user may write and enter. The superuser passes
    // whatever the permission bits say, but not on a read-only mount.
    bool IsWritableFolder(const Text& folder) override;
    // New folders get the mode 0700 less the umask; existing ones are left as they are.
    FileDone CreateFolders(const Text& folder) override;

private:
    // For a kernel that does not report the umask: read once, before any other thread writes.
    mode_t maskAtStart_;
};

}  // namespace platform
