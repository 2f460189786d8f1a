#include "platform/qt/QtInstanceLock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextCodec.h"
#include "platform/qt/QtText.h"

namespace platform::qt {

namespace {

constexpr int kConnectMilliseconds = 2000;
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");

// A folder of this user's that nobody else may write into, no link: a lock and a socket there
// cannot be taken, removed or faked by anyone else.
bool IsPrivateFolder(const QByteArray& folder) {
    struct stat status {};
    return ::lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 0022) == 0;
}

// An absolute folder named by the variable, or nothing.
QByteArray AbsoluteVariable(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.startsWith('/') ? value : QByteArray();
}

// The places the lock may live, best first: the session's runtime folder, one of our own in
// /tmp, then the user's cache folder ($XDG_CACHE_HOME, else ~/.cache). Our own folders are made
// open to this user alone when missing.
std::vector<QByteArray> LockFolders() {
    std::vector<QByteArray> folders;
    if (const QByteArray runtime = AbsoluteVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty()) {
        folders.push_back(runtime);
    }
    folders.push_back(QByteArray("/tmp/papirel-") + QByteArray::number(::getuid()));
    QByteArray cache = AbsoluteVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() && !AbsoluteVariable("HOME").isEmpty()) {
        cache = AbsoluteVariable("HOME") + "/.cache";
    }
    if (!cache.isEmpty()) {
        folders.push_back(cache + "/papirel");
    }
    return folders;
}

// Makes the missing folders above `folder`, as open as the umask lets them be.
void MakeFoldersAbove(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1); slash > 0 && slash <= folder.lastIndexOf('/');
         slash = folder.indexOf('/', slash + 1)) {
        ::mkdir(folder.left(slash).constData(), 0777);
    }
}

// Folders are kept as the bytes the system gave them, whatever their encoding.
QByteArray LockFolder(Log& log) {
    const std::vector<QByteArray> folders = LockFolders();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const QByteArray& folder = folders[i];
        if (i > 0) {
            MakeFoldersAbove(folder);
            ::mkdir(folder.constData(), 0700);
        }
        if (IsPrivateFolder(folder)) {
            return folder;
        }
        const bool last = i + 1 == folders.size();
        log.FileFailure(
            FileAttempt{FileOperation::CreateFolder, DecodeNativeName(folder.toStdString())}
                .Refused(FileFault::Denied,
                         last ? u"no folder of this user's alone: this run holds no "
                                u"lock, and a second copy could run beside it"
                              : u"not this user's alone: the lock is kept elsewhere"));
    }
    return {};
}

// The same folder reached through another path (a link, "..") gives the same name, and two
// folders whose names differ only in bytes that are not UTF-8 give two names.
QByteArray NameOf(const Text& folder) {
    const std::string native = EncodeNativeName(folder).value_or(std::string());
    std::string key;
    if (char* canonical = ::realpath(native.c_str(), nullptr); canonical != nullptr) {
        key = canonical;
        std::free(canonical);
    } else {
        key = EncodeNativeName(ToText(QDir::cleanPath(ToQString(folder)))).value_or(native);
    }
    return QByteArrayLiteral("papirel-") +
           QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256)
               .toHex()
               .left(32);
}

// The address of the socket at `path`, or nothing when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

sockaddr* Generic(sockaddr_un& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

// Whether `fd` is still the file at `path`: the holder that just ended may have removed it.
bool StillAt(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

// The holder removes its socket and its lock file before it lets the lock go, so that they do
// not pile up; a later start that opened the lock file meanwhile sees it gone and opens anew.
QtInstanceLock::~QtInstanceLock() {
    if (listenFd_ >= 0) {
        ::unlink(socketPath_.constData());
        ::close(listenFd_);
    }
    if (lockFd_ >= 0) {
        ::unlink(lockPath_.constData());
        ::close(lockFd_);
    }
}

bool QtInstanceLock::Claim(const Text& folder) {
    const QByteArray place = LockFolder(log_);
    if (place.isEmpty()) {
        return true;  // nowhere safe to keep a lock, which the log says: better two copies than
                      // none
    }
    const QByteArray base = place + '/' + NameOf(folder);
    const QByteArray lockPath = base + ".lock";
    constexpr int kMostAttempts = 10;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const int fd =
            ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            return true;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            AskHolderToRaise(base + ".socket");
            return false;
        }
        if (!StillAt(fd, lockPath)) {
            ::close(fd);
            continue;
        }
        lockFd_ = fd;
        lockPath_ = lockPath;
        Listen(base + ".socket");
        return true;
    }
    return true;
}

void QtInstanceLock::Listen(const QByteArray& path) {
    std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        return;
    }
    // A socket left by a killed holder is ours to replace: we hold the lock now.
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return;
    }
    if (::bind(fd, Generic(*address), sizeof(*address)) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    socketPath_ = path;
    auto* incoming = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, [this] { Accept(); });
}

void QtInstanceLock::Accept() {
    while (true) {
        const int peer = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
            return;
        }
        Serve(peer);
    }
}

// Reads the peer's request as it comes; the peer's end, or the request, closes the connection.
void QtInstanceLock::Serve(int peer) {
    auto* readable = new QSocketNotifier(static_cast<qintptr>(peer), QSocketNotifier::Read, this);
    auto received = std::make_shared<QByteArray>();
    connect(readable, &QSocketNotifier::activated, this, [this, readable, received, peer] {
        char buffer[64];
        ssize_t count = 0;
        while ((count = ::read(peer, buffer, sizeof(buffer))) > 0) {
            received->append(buffer, count);
        }
        const bool asked = received->contains(kRaiseRequest);
        const bool ended = count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
        if (asked || ended || received->size() > 1024) {
            readable->setEnabled(false);
            readable->deleteLater();
            ::close(peer);
            if (asked) {
                raise_();
            }
        }
    });
}

void QtInstanceLock::AskHolderToRaise(const QByteArray& path) {
    std::optional<sockaddr_un> address = AddressOf(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (!address || fd < 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return;
    }
    if (::connect(fd, Generic(*address), sizeof(*address)) == 0 &&
        ::send(fd, kRaiseRequest.constData(), static_cast<std::size_t>(kRaiseRequest.size()),
               MSG_NOSIGNAL) == kRaiseRequest.size()) {
        // The holder closes the connection once it has the request.
        pollfd closed{fd, POLLIN, 0};
        ::poll(&closed, 1, kConnectMilliseconds);
    }
    ::close(fd);
}

}  // namespace platform::qt
