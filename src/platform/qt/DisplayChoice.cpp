/*
 * Picks the Qt platform plugins to try and guards the QApplication's construction. While a guard
 * lives, its handler holds Qt's messages in file-level state. A fatal platform-plugin message
 * instead prints a French reason and exits at once. The guard's end restores the earlier handler
 * and replays the held messages to it in order.
 */
#include "platform/qt/DisplayChoice.h"

#include <sys/stat.h>

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform::qt {

namespace {

// One message Qt gave while the application was made, kept to be handed on afterwards.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// Shared with OnStartMessage, a plain function pointer that can carry no state of its own.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
QByteArray guardedChoice;

// The Wayland display's socket as a client looks for it: WAYLAND_DISPLAY, "wayland-0" when
// unset, taken in XDG_RUNTIME_DIR unless it is a full path.
bool WaylandDisplayFound() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = QByteArrayLiteral("wayland-0");
    }
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            // Without a runtime folder a relative name has nowhere to resolve, so no display is
            // found.
            return false;
        }
        name = runtime + '/' + name;
    }
    struct stat status {};
    // Only a socket counts; a missing path or a leftover regular file gives false.
    return ::stat(name.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    // Any file whose name contains qwayland in Qt's platforms plugin folder counts; none is
    // loaded.
    return !platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty();
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A fatal message that mentions the platform plugin is taken as the failure to open any
    // display.
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        const QString line =
            NoDisplayMessage(guardedChoice, WaylandDisplayFound(), WaylandPluginInstalled());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Half-made, the application has nothing to save and nothing to close.
        std::_Exit(kNoDisplayExitStatus);
    }
    if (type == QtFatalMsg) {
        // Other fatal messages bypass the hold and go on at once, since Qt aborts after one.
        if (previousHandler) {
            previousHandler(type, context, message);
        }
        return;
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, message});
}

}  // namespace

QByteArray PlatformsToTry(const QByteArray& userChoice, const QByteArray& display) {
    // An empty result adds no list, so QT_QPA_PLATFORM stands. With no choice and DISPLAY set to
    // :0, xcb is tried before wayland.
    if (!userChoice.isEmpty()) {
        return QByteArray();
    }
    return display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb;wayland");
}

QString NoDisplayMessage(const QByteArray& userChoice, bool waylandDisplayFound,
                         bool waylandPluginInstalled) {
    if (!userChoice.isEmpty()) {
        return QStringLiteral(
                   "papirel : la plateforme « %1 » demandée par QT_QPA_PLATFORM ne "
                   "peut pas ouvrir de fenêtre.\n")
            .arg(QString::fromLocal8Bit(userChoice));
    }
    // Only a found socket with no plugin gets its own message; every other case falls through to
    // the general one.
    if (waylandDisplayFound && !waylandPluginInstalled) {
        return QStringLiteral(
            "papirel : seul un affichage Wayland est joignable et la prise en charge de Wayland "
            "par Qt (paquet qt6-wayland) n'est pas installée ; la fenêtre ne peut pas s'ouvrir.\n");
    }
    return QStringLiteral(
        "papirel : aucun affichage n'est joignable, ni X11 (DISPLAY) ni Wayland ; la fenêtre "
        "ne peut pas s'ouvrir.\n");
}

DisplayStartGuard::DisplayStartGuard(QByteArray userChoice) {
    guardedChoice = std::move(userChoice);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(OnStartMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    // The earlier handler goes back first, so anything logged during the replay reaches it
    // directly.
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    messages.swap(heldMessages);
    for (const HeldMessage& held : messages) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        if (previousHandler) {
            previousHandler(held.type, context, held.text);
        }
    }
}

}  // namespace platform::qt
