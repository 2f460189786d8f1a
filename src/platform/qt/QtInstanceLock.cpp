#include "platform/qt/QtInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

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

}  // namespace

QtInstanceLock::~QtInstanceLock() {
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
    // A socket left by a killed holder is ours to replace: we hold the lock now.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().contains(kRaiseRequest)) {
                    raise_();
                }
                peer->disconnectFromServer();
            });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
    server_->listen(name);
}

void QtInstanceLock::AskHolderToRaise(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(kConnectMilliseconds)) {
        socket.write(kRaiseRequest);
        socket.waitForBytesWritten(kConnectMilliseconds);
        socket.waitForDisconnected(kConnectMilliseconds);
    }
}

}  // namespace platform::qt
