#include "platform/qt/QtServices.h"

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <algorithm>
#include <string>

#include "platform/LineBreaks.h"
#include "platform/TextCodec.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/Twips.h"

namespace platform::qt {

namespace {

// The program's file as the system names it, byte for byte. Qt's own answer decodes the name in
// the locale's encoding, which loses every byte that is not of it, and gives nothing at all for
// a folder whose name it cannot decode; its answer serves only where /proc is not mounted.
Text ProgramFile() {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
        if (length < 0) {
            return ToText(QCoreApplication::applicationFilePath());
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return DecodeNativeName(target);
        }
        target.resize(target.size() * 2);
    }
}

}  // namespace

Text QtApplication::Path() const {
    const Text file = ProgramFile();
    const auto slash = file.rfind(u'/');
    if (slash == Text::npos) {
        return Text();
    }
    return slash == 0 ? Text(u"/") : file.substr(0, slash);
}

// The file's name up to its last dot, as Qt's complete base name reads it.
Text QtApplication::ExeName() const {
    const Text file = ProgramFile();
    const auto slash = file.rfind(u'/');
    const Text name = slash == Text::npos ? file : file.substr(slash + 1);
    return name.substr(0, name.rfind(u'.'));
}

Text QtApplication::Title() const {
    return title_ ? *title_ : DisplayableName(ExeName());
}

double QtScreen::Width() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? PixelsToTwips(screen->size().width(), screen->logicalDotsPerInchX()) : 0;
}

double QtScreen::Height() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? PixelsToTwips(screen->size().height(), screen->logicalDotsPerInchY()) : 0;
}

std::vector<Place> QtScreen::WorkAreas(const Window& window) const {
    // A Wayland compositor places the windows itself and tells no client where they stand:
    // no screen is named, so that the place stored is kept rather than one invented.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return {};
    }
    const auto* qtWindow = dynamic_cast<const QtWindow*>(&window);
    const Dpi dpi = DpiOf(qtWindow != nullptr ? qtWindow->window() : nullptr);
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen first, whatever order the system listed them in.
    std::stable_partition(screens.begin(), screens.end(), [](const QScreen* screen) {
        return screen == QGuiApplication::primaryScreen();
    });
    std::vector<Place> areas;
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        areas.push_back({PixelsToTwips(area.x(), dpi.x), PixelsToTwips(area.y(), dpi.y),
                         PixelsToTwips(area.width(), dpi.x), PixelsToTwips(area.height(), dpi.y)});
    }
    return areas;
}

void QtScreen::SetMousePointer(MousePointer pointer) {
    if (pointer == MousePointer::Hourglass) {
        if (!hourglass_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            hourglass_ = true;
        }
        return;
    }
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
    hourglass_ = false;
}

bool QtClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

// The desktop's clipboard breaks lines with LF; the program's texts with CR LF.
Text QtClipboard::GetText() const {
    return WithCrLfBreaks(ToText(QGuiApplication::clipboard()->text()));
}

void QtClipboard::SetText(const Text& text) {
    QGuiApplication::clipboard()->setText(ToQString(WithLfBreaks(text)));
}

void QtClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

void QtMessageBoxes::Show(const Text& prompt, MessageStyle style,
                          const std::optional<Text>& title) {
    // A prompt may name a file whose name is not UTF-8.
    QMessageBox box(style == MessageStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    ToQString(DisplayableName(title ? *title : app_.Title())),
                    ToQString(DisplayableName(WithLfBreaks(prompt))), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtApplication::End() {
    endRequested_ = true;
    QCoreApplication::exit(0);
}

}  // namespace platform::qt
