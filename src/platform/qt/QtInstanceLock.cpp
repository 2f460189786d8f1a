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
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/qt/QtText.h"

namespace platform::qt {

namespace {

constexpr int kConnectMilliseconds = 2000;
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");

// A folder only this user may enter: $XDG_RUNTIME_DIR when set, else one of our own in /tmp,
// which must be ours and closed to others, so that nobody else can hold or fake our lock.
QString RuntimeFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime)).isDir()) {
        return QString::fromLocal8Bit(runtime);
    }
    const QByteArray own = QByteArray("/tmp/papirel-") + QByteArray::number(::getuid());
    ::mkdir(own.constData(), 0700);
    struct stat status {};
    if (::lstat(own.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid() || (status.st_mode & 0077) != 0) {
        return {};
    }
    return QString::fromLocal8Bit(own);
}

// The same folder reached through another path (a link, "..") gives the same name.
QString NameOf(const Text& folder) {
    const QString path = ToQString(folder);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(path) : canonical).toUtf8();
    return QStringLiteral("papirel-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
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

}  // namespace

QtInstanceLock::~QtInstanceLock() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

bool QtInstanceLock::Claim(const Text& folder) {
    const QString runtime = RuntimeFolder();
    if (runtime.isEmpty()) {
        return true;  // nowhere safe to keep a lock: better two copies than none
    }
    const QString base = runtime + QLatin1Char('/') + NameOf(folder);
    const QByteArray lockPath = (base + QStringLiteral(".lock")).toLocal8Bit();
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        AskHolderToRaise(base + QStringLiteral(".socket"));
        return false;
    }
    lockFd_ = fd;
    Listen(base + QStringLiteral(".socket"));
    return true;
}

void QtInstanceLock::Listen(const QString& name) {
    const QByteArray path = name.toLocal8Bit();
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

void QtInstanceLock::AskHolderToRaise(const QString& name) {
    const QByteArray path = name.toLocal8Bit();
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
