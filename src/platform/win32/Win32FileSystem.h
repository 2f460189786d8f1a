#pragma once

#include <windows.h>

#include "platform/FileSystem.h"

namespace platform::win32 {

// Files through the Win32 file API, with wide-character paths. Both "\" and "/" separate
// folders, as everywhere on Windows; a path that is empty or holds a null character names no
// file.
class Win32FileSystem : public FileSystem {
public:
    // Only a file on disk is read; folders, devices and pipes are not.
    FileResult<Bytes> ReadAll(const Text& path) override;
    // Through a symbolic link, the file it points to is replaced and the link stays. A folder,
    // a file with the read-only attribute or one we may not open for writing is refused. The
    // new file keeps the old one's attributes.
    FileDone WriteAll(const Text& path, const Bytes& bytes) override;
    // A link is refused; the owner is not checked here.
    FileResult<Bytes> ReadPrivateFile(const Text& path) override;
    FileDone WritePrivateFile(const Text& path, const Bytes& bytes) override;
    // A file, neither hidden nor a system file, as the shell shows by default.
    bool IsOrdinaryFile(const Text& path) override;
    // A file's size (through a symbolic link, the size of the file it points to); nothing for
    // a folder or a device.
    std::optional<std::uint64_t> Size(const Text& path) override;
    std::optional<FileStamp> Stamp(const Text& path) override;
    FileDone Remove(const Text& path) override;
    // MoveFileExW without MOVEFILE_REPLACE_EXISTING refuses a name that is taken.
    FileDone RenameWithoutReplacing(const Text& from, const Text& to) override;
    void RemoveLeftovers(const Text& folder) override;
    // A folder in which this user can create a file: the access lists decide, not the
    // read-only attribute, which Windows ignores on folders, so a file is tried.
    bool IsWritableFolder(const Text& folder) override;
    // The folders take the access lists they inherit from above, as Windows programs' do.
    FileDone CreateFolders(const Text& folder) override;

private:
    FileResult<Bytes> ReadWithFlags(const Text& path, DWORD flags);
};

}  // namespace platform::win32
