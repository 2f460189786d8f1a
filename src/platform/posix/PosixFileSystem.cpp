#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/TextCodec.h"
#include "platform/posix/PosixFileError.h"

namespace platform {

namespace {

// The temporary files of a save: this and the six characters mkostemp puts in place of XXXXXX.
constexpr std::string_view kTemporaryPrefix = ".papirel-";
// A temporary file younger than this may be a save that has not locked it yet.
constexpr std::time_t kLeftoverSeconds = 60;

// More links in a row than this are taken for a loop, as the kernel does.
constexpr int kMaxLinksFollowed = 40;
constexpr std::size_t kReadChunk = 64 * 1024;

// Closes the descriptor when it goes out of scope, unless it was closed on purpose.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The error of the call that just failed.
FileError LastError(const FileAttempt& attempt) {
    return SystemError(attempt, errno);
}

FileResult<std::string> NativePath(const FileAttempt& attempt) {
    const Text& path = attempt.path;
    std::optional<std::string> native;
    if (!path.empty() && path.find(u'\0') == Text::npos) {
        native = EncodeNativeName(path);
    }
    if (!native) {
        return attempt.Refused(FileFault::BadName, u"the path names no file");
    }
    return *native;
}

FileError NotARegularFile(const FileAttempt& attempt, const struct stat& status) {
    return S_ISDIR(status.st_mode) ? SystemError(attempt, EISDIR)
                                   : attempt.Refused(FileFault::NotAFile, u"not a regular file");
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileResult<std::string> ReadLink(const FileAttempt& attempt, const std::string& link,
                                 std::size_t sizeHint) {
    std::string target(sizeHint + 1, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
        if (length < 0) {
            return LastError(attempt);
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);  // the link changed under us and grew
    }
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): in a sticky folder
// that everybody may write, such as /tmp, a link is followed only when it belongs to this user
// or to the folder's owner, so that nobody else can send the program's writes into a file of
// their choosing.
bool MayFollow(const std::string& link, const struct stat& linkStatus) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) {
        return false;
    }
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

// The file that `path` really names: symbolic links are followed to their end, which may not
// exist yet. An error when a link cannot be read, is another user's in a shared folder, or
// the links loop.
FileResult<std::string> FinalTarget(const FileAttempt& attempt, std::string path) {
    for (int hop = 0; hop < kMaxLinksFollowed; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            return errno == ENOENT ? FileResult(path) : LastError(attempt);
        }
        if (!S_ISLNK(status.st_mode)) {
            return path;
        }
        if (!MayFollow(path, status)) {
            return attempt.Refused(FileFault::Denied,
                                   u"a link of another user in a shared folder is not followed");
        }
        const auto link = ReadLink(attempt, path, static_cast<std::size_t>(status.st_size));
        if (!link) {
            return link.Error();
        }
        if (link->empty()) {
            return SystemError(attempt, ENOENT);
        }
        path = link->front() == '/' ? *link : FolderOf(path) + "/" + *link;
    }
    return SystemError(attempt, ELOOP);
}

// The system's verdict first, so that a user who may not write the file reads its reason;
// the superuser, whom it lets pass, is stopped by the permission bits alone.
FileDone MayReplace(const FileAttempt& attempt, const std::string& path,
                    const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        return NotARegularFile(attempt, status);
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return LastError(attempt);
    }
    if ((status.st_mode & 0222) == 0) {
        return attempt.Refused(FileFault::Denied, u"the file is read-only (no write permission)");
    }
    return {};
}

// The process's umask as the kernel reports it, read without changing it: setting it and
// putting it back, the only way POSIX offers, would let another thread's new file meet a
// wrong mask. Nothing when the kernel does not say (before Linux 4.7).
std::optional<mode_t> ReportedUmask() {
    Descriptor fd(::open("/proc/self/status", O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    std::string status(4096, '\0');
    const ssize_t length = ::read(fd.get(), status.data(), status.size());
    status.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    const auto line = status.find("\nUmask:");
    if (line == std::string::npos) {
        return std::nullopt;
    }
    return static_cast<mode_t>(std::strtoul(status.c_str() + line + 7, nullptr, 8));
}

// The permission bits a new file gets: `bits` (0666 for an ordinary file) less the umask.
mode_t NewFileMode(mode_t bits, mode_t maskAtStart) {
    return bits & ~ReportedUmask().value_or(maskAtStart);
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

FileDone WriteFully(const FileAttempt& attempt, int fd, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return LastError(attempt);
        }
        if (count == 0) {
            return SystemError(attempt, ENOSPC);  // nothing written and no reason: no room
        }
        written += static_cast<std::size_t>(count);
    }
    return {};
}

constexpr const char* kAccessList = "system.posix_acl_access";

// What the file being replaced gives the new one: its status and its access list (the bytes
// of its extended attribute, empty when it has none).
struct OldFile {
    struct stat status;
    std::string accessList;
};

std::string AccessListOf(const std::string& path) {
    std::string list(256, '\0');
    for (;;) {
        const ssize_t length = ::getxattr(path.c_str(), kAccessList, list.data(), list.size());
        if (length >= 0) {
            list.resize(static_cast<std::size_t>(length));
            return list;
        }
        if (errno != ERANGE) {
            return {};  // none, or a file system without access lists
        }
        list.resize(list.size() * 4);
    }
}

// Gives the new file the old one's owner, group, permission bits and access list. Only the
// superuser may always give the owner back; anyone else keeps the file as theirs, which changes
// nothing for them, with the old group when they belong to it. The access list comes last: its
// mask, which the group bits of the mode show, would otherwise open the group to what only the
// list's named users had.
bool TakeOverAttributes(int fd, const std::optional<OldFile>& old, mode_t newBits,
                        mode_t maskAtStart) {
    if (!old) {
        return ::fchmod(fd, NewFileMode(newBits, maskAtStart)) == 0;
    }
    const struct stat& status = old->status;
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
        [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), status.st_gid);
    }
    if (::fchmod(fd, status.st_mode & 0777) != 0) {
        return false;
    }
    return old->accessList.empty() ||
           ::fsetxattr(fd, kAccessList, old->accessList.data(), old->accessList.size(), 0) == 0;
}

// Makes the rename itself durable. A file system that cannot sync folders says EINVAL.
FileDone SyncFolder(const FileAttempt& attempt, const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        return {};  // the new file is in place; a folder we may not open cannot be synced
    }
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return LastError(attempt);
    }
    return {};
}

// The temporary file's content, attributes and flush, each step's error kept.
FileDone FillTemporary(const FileAttempt& attempt, Descriptor& fd, const Bytes& bytes,
                       const std::optional<OldFile>& old, mode_t newBits, mode_t maskAtStart) {
    FileDone filled = WriteFully(attempt, fd.get(), bytes);
    if (filled && !TakeOverAttributes(fd.get(), old, newBits, maskAtStart)) {
        filled = LastError(attempt);
    }
    if (filled && ::fsync(fd.get()) != 0) {
        filled = LastError(attempt);
    }
    // Space may be taken for good only as the file closes, on network file systems.
    if (!fd.Close() && filled) {
        filled = LastError(attempt);
    }
    return filled;
}

FileDone ReplaceAtomically(const FileAttempt& attempt, const std::string& target,
                           const Bytes& bytes, const std::optional<OldFile>& old, mode_t newBits,
                           mode_t maskAtStart) {
    const std::string folder = FolderOf(target);
    std::string temporary = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return LastError(attempt);
    }
    // Held while the file is written: a start that cleans left-overs passes over it.
    ::flock(fd.get(), LOCK_EX);
    FileDone replaced = FillTemporary(attempt, fd, bytes, old, newBits, maskAtStart);
    if (replaced && ::rename(temporary.c_str(), target.c_str()) != 0) {
        replaced = LastError(attempt);
    }
    if (!replaced) {
        ::unlink(temporary.c_str());
        return replaced;
    }
    return SyncFolder(attempt, folder);
}

// The file that the attempt's path names in the end, links followed as FinalTarget does.
FileResult<std::string> ResolvedPath(const FileAttempt& attempt) {
    const auto native = NativePath(attempt);
    return native ? FinalTarget(attempt, *native) : native;
}

// The bytes of a file opened for reading, whose status is `status`.
FileResult<Bytes> ReadOpened(const FileAttempt& attempt, int fd, const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        return NotARegularFile(attempt, status);
    }
    // Room for the size fstat gave, filled through a small buffer that stays in the processor's
    // cache: a string made at its full size would be filled with zeros first, one more pass over
    // a big note's fresh memory before its window shows. A file that grew since still comes in
    // whole.
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return LastError(attempt);
        }
        if (count == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

PosixFileSystem::PosixFileSystem() : maskAtStart_(CurrentUmask()) {}

FileResult<Bytes> PosixFileSystem::ReadAll(const Text& path) {
    const FileAttempt attempt{FileOperation::Read, path};
    const auto target = ResolvedPath(attempt);
    if (!target) {
        return target.Error();
    }
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    Descriptor fd(::open(target->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
        return LastError(attempt);
    }
    return ReadOpened(attempt, fd.get(), status);
}

FileDone PosixFileSystem::WriteAll(const Text& path, const Bytes& bytes) {
    const FileAttempt attempt{FileOperation::Write, path};
    const auto target = ResolvedPath(attempt);
    if (!target) {
        return target.Error();
    }
    struct stat status {};
    std::optional<OldFile> old;
    if (::stat(target->c_str(), &status) == 0) {
        if (const FileDone allowed = MayReplace(attempt, *target, status); !allowed) {
            return allowed;
        }
        old = OldFile{status, AccessListOf(*target)};
    } else if (errno != ENOENT) {
        return LastError(attempt);
    }
    return ReplaceAtomically(attempt, *target, bytes, old, 0666, maskAtStart_);
}

FileResult<Bytes> PosixFileSystem::ReadPrivateFile(const Text& path) {
    const FileAttempt attempt{FileOperation::Read, path};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    Descriptor fd(
        ::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
        return LastError(attempt);
    }
    if (S_ISREG(status.st_mode) && status.st_uid != ::geteuid()) {
        return attempt.Refused(FileFault::Denied, u"the file belongs to another user");
    }
    return ReadOpened(attempt, fd.get(), status);
}

FileDone PosixFileSystem::WritePrivateFile(const Text& path, const Bytes& bytes) {
    const FileAttempt attempt{FileOperation::Write, path};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    struct stat status {};
    if (::lstat(native->c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return SystemError(attempt, EISDIR);
    }
    return ReplaceAtomically(attempt, *native, bytes, std::nullopt, 0600, maskAtStart_);
}

bool PosixFileSystem::IsOrdinaryFile(const Text& path) {
    const auto native = NativePath({FileOperation::Read, path});
    if (!native) {
        return false;
    }
    const std::string name = NameOf(*native);
    return !name.empty() && name.front() != '.' && Stamp(path);
}

std::optional<std::uint64_t> PosixFileSystem::Size(const Text& path) {
    const std::optional<FileStamp> stamp = Stamp(path);
    return stamp ? std::optional(stamp->size) : std::nullopt;
}

std::optional<FileStamp> PosixFileSystem::Stamp(const Text& path) {
    const FileAttempt attempt{FileOperation::Read, path};
    const auto target = ResolvedPath(attempt);
    struct stat status {};
    if (!target || ::stat(target->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    constexpr std::int64_t kNanoseconds = 1000000000;
    return FileStamp{
        static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::uint64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNanoseconds + status.st_mtim.tv_nsec};
}

FileDone PosixFileSystem::Remove(const Text& path) {
    const FileAttempt attempt{FileOperation::Remove, path};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    if (::unlink(native->c_str()) != 0 && errno != ENOENT) {
        return LastError(attempt);
    }
    return {};
}

FileDone PosixFileSystem::RenameWithoutReplacing(const Text& from, const Text& to) {
    const FileAttempt attempt{FileOperation::Rename, from};
    const auto nativeFrom = NativePath(attempt);
    const auto nativeTo = NativePath({FileOperation::Rename, to});
    if (!nativeFrom || !nativeTo) {
        return nativeFrom ? nativeTo.Error() : nativeFrom.Error();
    }
    if (::renameat2(AT_FDCWD, nativeFrom->c_str(), AT_FDCWD, nativeTo->c_str(), RENAME_NOREPLACE) !=
        0) {
        return LastError(attempt);
    }
    return {};
}

namespace {

bool IsTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + 6 && name.starts_with(kTemporaryPrefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kTemporaryPrefix.size()),
                       name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A temporary file of ours that no save holds: this user's regular file, old enough, unlocked.
bool IsLeftover(int folderFd, const char* name) {
    Descriptor fd(::openat(folderFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status {};
    return fd.get() >= 0 && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid() &&
           status.st_mtime + kLeftoverSeconds < std::time(nullptr) &&
           ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

void PosixFileSystem::RemoveLeftovers(const Text& folder) {
    const auto native = NativePath({FileOperation::Remove, folder});
    if (!native) {
        return;
    }
    const int folderFd = ::open(native->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return;
    }
    DIR* entries = ::fdopendir(folderFd);
    if (entries == nullptr) {
        ::close(folderFd);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (IsTemporaryName(entry->d_name) && IsLeftover(folderFd, entry->d_name)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

bool PosixFileSystem::IsWritableFolder(const Text& folder) {
    const auto native = NativePath({FileOperation::Write, folder});
    struct stat status {};
    return native && ::stat(native->c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           ::access(native->c_str(), W_OK | X_OK) == 0;
}

FileDone PosixFileSystem::CreateFolders(const Text& folder) {
    const FileAttempt attempt{FileOperation::CreateFolder, folder};
    const auto native = NativePath(attempt);
    if (!native) {
        return native.Error();
    }
    // Each folder on the way is made in turn; one that is already there, made by us or by
    // anyone meanwhile, is passed. The first refusal is the reason the folder is missing.
    int refusal = 0;
    const auto make = [&refusal](const std::string& path) {
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST && refusal == 0) {
            refusal = errno;
        }
    };
    for (auto slash = native->find('/', 1); slash != std::string::npos;
         slash = native->find('/', slash + 1)) {
        make(native->substr(0, slash));
    }
    make(*native);
    struct stat status {};
    if (::stat(native->c_str(), &status) != 0) {
        return SystemError(attempt, refusal != 0 ? refusal : errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        return SystemError(attempt, EEXIST);  // mkdir's own word for a file in the way
    }
    return {};
}

}  // namespace platform
