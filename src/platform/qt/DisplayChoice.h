#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace platform::qt {

// The platform plugins Qt is to try in turn (its "-platform" list) when the user has named
// none in QT_QPA_PLATFORM: X11 whenever DISPLAY names a display, which on a Wayland desktop is
// XWayland, since only X11 lets a program put its window back in its place and in the topmost
// band; native Wayland after it, and alone when no X display is named. Qt itself finds out
// whether the X display answers, by the connection it makes anyway, so the choice costs the
// start nothing. Empty when the user's own choice stands.
QByteArray PlatformsToTry(const QByteArray& userChoice, const QByteArray& display);

// Why no window could open, as one line of French for standard error.
QString NoDisplayMessage(const QByteArray& userChoice, bool waylandDisplayFound,
                         bool waylandPluginInstalled);

// Held while the QApplication is made, the one moment Qt looks for a display. Should no
// platform open, the program ends with NoDisplayMessage on standard error and exit status 1
// instead of Qt's abort and its lines about plugins; otherwise, when this ends, Qt's messages
// of that moment go on to the handler in place before, in their order.
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(QByteArray userChoice);
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

// The exit status of a start that found no display.
constexpr int kNoDisplayExitStatus = 1;

}  // namespace platform::qt
