#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <algorithm>

#include "platform/LineBreaks.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/Twips.h"

namespace platform::qt {

Text QtApplication::Path() const {
    return ToText(QCoreApplication::applicationDirPath());
}

Text QtApplication::ExeName() const {
    return ToText(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

Text QtApplication::Title() const {
    return title_ ? *title_ : ExeName();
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
    QMessageBox box(style == MessageStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    ToQString(title ? *title : app_.Title()), ToQString(WithLfBreaks(prompt)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtApplication::End() {
    endRequested_ = true;
    QCoreApplication::exit(0);
}

}  // namespace platform::qt
