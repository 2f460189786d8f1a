#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32FileError.h"

namespace platform::win32 {

namespace {

constexpr DWORD kReadChunk = 64 * 1024;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Name clashes with other writers' temporary files are retried this many times.
constexpr int kTemporaryNameTries = 100;

// Closes the handle when it goes out of scope, unless it was closed on purpose.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (Valid()) {
            ::CloseHandle(handle_);
        }
    }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }
    void Reset(HANDLE handle) {
        if (Valid()) {
            ::CloseHandle(handle_);
        }
        handle_ = handle;
    }
    bool Close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

FileResult<std::wstring> NativePath(const FileAttempt& attempt) {
    const Text& path = attempt.path;
    if (path.empty() || path.find(u'\0') != Text::npos) {
        return attempt.Refused(FileFault::BadName, u"the path names no file");
    }
    return Wide(path);
}

FileError IsAFolder(const FileAttempt& attempt) {
    return attempt.Refused(FileFault::NotAFile, u"a folder, not a file");
}

std::wstring FolderOf(const std::wstring& path) {
    const auto separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return L".";
    }
    return path.substr(0, separator == 0 ? 1 : separator);
}

std::wstring Joined(const std::wstring& folder, const std::wstring& name) {
    return IsSeparator(folder.back()) ? folder + name : folder + L"\\" + name;
}

// The attributes of what the path names, symbolic links followed to their end; nothing when
// it does not exist or a link leads nowhere.
std::optional<DWORD> AttributesOf(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return attributes;
    }
    Handle target(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!target.Valid() || !::GetFileInformationByHandle(target.get(), &information)) {
        return std::nullopt;
    }
    return information.dwFileAttributes;
}

// The file that writing `path` really changes: a symbolic link gives way to the file it
// names, so that the link stays. An error when the link leads nowhere.
FileResult<std::wstring> FinalTarget(const FileAttempt& attempt, const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path;
    }
    Handle target(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!target.Valid()) {
        return LastError(attempt);
    }
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(
            target.get(), final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
        if (length == 0) {
            return LastError(attempt);
        }
        if (length < final.size()) {
            final.resize(length);
            return final;
        }
        final.resize(length);  // the size asked for includes the closing null
    }
}

// An existing file we may replace: a file without the read-only attribute that we may open
// for writing, which the access lists and other programs' sharing decide.
FileDone MayReplace(const FileAttempt& attempt, const std::wstring& path, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return IsAFolder(attempt);
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return SystemError(attempt, ERROR_ACCESS_DENIED);  // what opening it to write would say
    }
    Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        return LastError(attempt);
    }
    return {};
}

FileDone WriteFully(const FileAttempt& attempt, HANDLE file, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, kReadChunk * 16));
        DWORD count = 0;
        if (!::WriteFile(file, bytes.data() + written, wanted, &count, nullptr)) {
            return LastError(attempt);
        }
        if (count == 0) {
            return SystemError(attempt, ERROR_DISK_FULL);  // nothing written and no reason
        }
        written += count;
    }
    return {};
}

// A file of our own in `folder`, made new under a name no other file has.
FileResult<std::wstring> CreateTemporary(const FileAttempt& attempt, const std::wstring& folder,
                                         DWORD attributes, Handle& file) {
    static unsigned counter = 0;
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        const std::wstring name =
            Joined(folder, L".papirel-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                               std::to_wstring(++counter) + L".tmp");
        const HANDLE handle =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            file.Reset(handle);
            return name;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            return LastError(attempt);
        }
    }
    return SystemError(attempt, ERROR_FILE_EXISTS);
}

// The attributes the new file takes over from the one it replaces.
DWORD KeptAttributes(const std::optional<DWORD>& old) {
    constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD kept = old ? (*old & kKept) : 0;
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

// The temporary file's content and flush, each step's error kept.
FileDone FillTemporary(const FileAttempt& attempt, Handle& file, const Bytes& bytes) {
    FileDone filled = WriteFully(attempt, file.get(), bytes);
    if (filled && !::FlushFileBuffers(file.get())) {
        filled = LastError(attempt);
    }
    if (!file.Close() && filled) {
        filled = LastError(attempt);
    }
    return filled;
}

FileDone ReplaceAtomically(const FileAttempt& attempt, const std::wstring& target,
                           const Bytes& bytes, const std::optional<DWORD>& old) {
    Handle file(INVALID_HANDLE_VALUE);
    const auto temporary = CreateTemporary(attempt, FolderOf(target), KeptAttributes(old), file);
    if (!temporary) {
        return temporary.Error();
    }
    FileDone replaced = FillTemporary(attempt, file, bytes);
    // Write-through: the call returns only once the rename is on the disk.
    if (replaced && !::MoveFileExW(temporary->c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        replaced = LastError(attempt);
    }
    if (!replaced) {
        ::DeleteFileW(temporary->c_str());
    }
    return replaced;
}

// The bytes of a file opened for reading.
FileResult<Bytes> ReadOpened(const FileAttempt& attempt, HANDLE file) {
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        return attempt.Refused(FileFault::NotAFile, u"a device, not a file on disk");
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size)) {
        return LastError(attempt);
    }
    Bytes bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    // Once the stated size is in, the end is looked for in a small buffer of its own: growing
    // the whole buffer for bytes that never come would copy a big note once more.
    std::size_t filled = 0;
    char probe[kReadChunk];
    for (;;) {
        const bool full = filled == bytes.size();
        char* into = full ? probe : bytes.data() + filled;
        const DWORD wanted =
            full
                ? kReadChunk
                : static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, kReadChunk * 16));
        DWORD count = 0;
        if (!::ReadFile(file, into, wanted, &count, nullptr)) {
            return LastError(attempt);
        }
        if (count == 0) {
            break;
        }
        if (full) {
            bytes.append(probe, count);  // it grew since its size was read
        }
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

FileResult<Bytes> Win32FileSystem::ReadAll(const Text& path) {
    return ReadWithFlags(path, FILE_ATTRIBUTE_NORMAL);
}

// A link opened as itself (FILE_FLAG_OPEN_REPARSE_POINT) is refused: the program's own hidden
// files are never links.
FileResult<Bytes> Win32FileSystem::ReadPrivateFile(const Text& path) {
    return ReadWithFlags(path, FILE_FLAG_OPEN_REPARSE_POINT);
}

FileResult<Bytes> Win32FileSystem::ReadWithFlags(const Text& path, DWORD flags) {
    const FileAttempt attempt{FileOperation::Read, path};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    Handle file(::CreateFileW(native->c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              flags, nullptr));
    if (!file.Valid()) {
        // Windows refuses to open a folder as a file with "access denied": say what it is.
        const FileError refused = LastError(attempt);
        const auto attributes = AttributesOf(*native);
        const bool folder = attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        return folder ? IsAFolder(attempt) : refused;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if ((flags & FILE_FLAG_OPEN_REPARSE_POINT) != 0 &&
        (!::GetFileInformationByHandle(file.get(), &information) ||
         (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)) {
        return attempt.Refused(FileFault::NotAFile, u"a link, not the program's own file");
    }
    return ReadOpened(attempt, file.get());
}

FileDone Win32FileSystem::WriteAll(const Text& path, const Bytes& bytes) {
    const FileAttempt attempt{FileOperation::Write, path};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    const auto target = FinalTarget(attempt, *native);
    if (!target) {
        return target.Error();
    }
    if (IsSeparator(target->back())) {
        return IsAFolder(attempt);
    }
    std::optional<DWORD> old;
    const DWORD attributes = ::GetFileAttributesW(target->c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (const FileDone allowed = MayReplace(attempt, *target, attributes); !allowed) {
            return allowed;
        }
        old = attributes;
    } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return LastError(attempt);
    }
    return ReplaceAtomically(attempt, *target, bytes, old);
}

// The name itself is replaced, a link included; the new file takes the access list the folder
// gives it, as the program's other new files do.
FileDone Win32FileSystem::WritePrivateFile(const Text& path, const Bytes& bytes) {
    const FileAttempt attempt{FileOperation::Write, path};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    const auto attributes = AttributesOf(*native);
    if (IsSeparator(native->back()) ||
        (attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (*attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)) {
        return IsAFolder(attempt);
    }
    return ReplaceAtomically(attempt, *native, bytes, std::nullopt);
}

bool Win32FileSystem::IsOrdinaryFile(const Text& path) {
    const auto native = NativePath({FileOperation::Read, path});
    if (!native || IsSeparator(native->back())) {
        return false;
    }
    const auto attributes = AttributesOf(*native);
    constexpr DWORD kNotOrdinary =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return attributes && (*attributes & kNotOrdinary) == 0;
}

std::optional<std::uint64_t> Win32FileSystem::Size(const Text& path) {
    const std::optional<FileStamp> stamp = Stamp(path);
    return stamp ? std::optional(stamp->size) : std::nullopt;
}

std::optional<FileStamp> Win32FileSystem::Stamp(const Text& path) {
    const auto native = NativePath({FileOperation::Read, path});
    if (!native) {
        return std::nullopt;
    }
    // Opening with no access right reads whatever a link points to and never waits for a file
    // another program holds open.
    const HANDLE file =
        ::CreateFileW(native->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileType(file) == FILE_TYPE_DISK &&
                       ::GetFileInformationByHandle(file, &information) &&
                       (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    ::CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    return FileStamp{information.dwVolumeSerialNumber,
                     join(information.nFileIndexHigh, information.nFileIndexLow),
                     join(information.nFileSizeHigh, information.nFileSizeLow),
                     static_cast<std::int64_t>(join(information.ftLastWriteTime.dwHighDateTime,
                                                    information.ftLastWriteTime.dwLowDateTime))};
}

FileDone Win32FileSystem::Remove(const Text& path) {
    const FileAttempt attempt{FileOperation::Remove, path};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    if (::DeleteFileW(native->c_str())) {
        return {};
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        return {};
    }
    // Windows refuses to delete a folder with "access denied": say what it is, as POSIX does.
    const auto attributes = AttributesOf(*native);
    if (attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return IsAFolder(attempt);
    }
    return SystemError(attempt, error);
}

FileDone Win32FileSystem::RenameWithoutReplacing(const Text& from, const Text& to) {
    const FileAttempt attempt{FileOperation::Rename, from};
    const auto nativeFrom = NativePath(attempt);
    const auto nativeTo = NativePath({FileOperation::Rename, to});
    if (!nativeFrom || !nativeTo) {
        return nativeFrom ? nativeTo.Error() : nativeFrom.Error();
    }
    if (!::MoveFileExW(nativeFrom->c_str(), nativeTo->c_str(), MOVEFILE_WRITE_THROUGH)) {
        return LastError(attempt);
    }
    return {};
}

// A temporary file still being written is open without sharing: Windows refuses to delete it.
void Win32FileSystem::RemoveLeftovers(const Text& folder) {
    const auto native = NativePath({FileOperation::Remove, folder});
    if (!native) {
        return;
    }
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Joined(*native, L".papirel-*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ((found.dwFileAttributes & kNotAFile) == 0) {
            ::DeleteFileW(Joined(*native, found.cFileName).c_str());
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool Win32FileSystem::IsWritableFolder(const Text& folder) {
    const auto native = NativePath({FileOperation::Write, folder});
    const auto attributes = native ? AttributesOf(*native) : std::nullopt;
    if (!attributes || (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return false;
    }
    // The probe goes away as its handle closes, whatever happens to the program.
    const std::wstring probe =
        Joined(*native, L".papirel-probe-" + std::to_wstring(::GetCurrentProcessId()));
    Handle file(::CreateFileW(
        probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
}

FileDone Win32FileSystem::CreateFolders(const Text& folder) {
    const FileAttempt attempt{FileOperation::CreateFolder, folder};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    // Each folder on the way is made in turn; one that is already there, made by us or by
    // anyone meanwhile, is passed, and so are the drive and share at the path's start, which
    // cannot be made. The first refusal for a folder still missing is the reason.
    DWORD refusal = ERROR_SUCCESS;
    const auto make = [&refusal](const std::wstring& path) {
        if (::CreateDirectoryW(path.c_str(), nullptr) || refusal != ERROR_SUCCESS) {
            return;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS && !AttributesOf(path)) {
            refusal = error;
        }
    };
    for (auto separator = native->find_first_of(L"\\/", 1); separator != std::wstring::npos;
         separator = native->find_first_of(L"\\/", separator + 1)) {
        make(native->substr(0, separator));
    }
    make(*native);
    const auto attributes = AttributesOf(*native);
    if (!attributes) {
        return SystemError(attempt, refusal != ERROR_SUCCESS ? refusal : ERROR_PATH_NOT_FOUND);
    }
    if ((*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return SystemError(attempt, ERROR_ALREADY_EXISTS);
    }
    return {};
}

}  // namespace platform::win32
