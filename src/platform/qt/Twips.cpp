/*
 * Converts between pixels and twips, scaled by the screen's logical DPI. ExactTwips remembers the
 * twips last written, along with the pixel count and DPI they produced. Reading those same pixels
 * at that DPI gives back the twips exactly as written, not a value recomputed from pixels.
 * TwipsRect keeps one such memory each for left, top, width and height.
 */
#include "platform/qt/Twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace platform::qt {

namespace {

// Qt's own limit for a widget's size and a sane bound for positions.
constexpr double kLargestPixelValue = QWIDGETSIZE_MAX;

// The rectangle with one coordinate set from twips, which the coordinate remembers.
template <void (QRect::*Set)(int)>
std::optional<QRect> Replaced(ExactTwips& coordinate, QRect pixels, double twips, double dpi) {
    // A failed conversion remembers nothing and returns no rectangle.
    const std::optional<int> value = coordinate.Write(twips, dpi);
    if (!value) {
        return std::nullopt;
    }
    (pixels.*Set)(*value);
    return pixels;
}

}  // namespace

Dpi DpiOf(const QWidget* widget) {
    // A null widget is measured on the primary screen. With no screen at all, the default Dpi is
    // returned.
    const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return Dpi{};
    }
    return Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

std::optional<int> TwipsToPixels(double twips, double dpi) {
    return platform::TwipsToPixels(twips, dpi, kLargestPixelValue);
}

double ExactTwips::Read(int pixels, double dpi) const {
    // Both pixels and dpi must match. Once the rectangle is moved by other means or lands on a
    // screen of another density, the value is recomputed from the pixels.
    if (written_ && written_->pixels == pixels && written_->dpi == dpi) {
        return written_->twips;
    }
    return PixelsToTwips(pixels, dpi);
}

std::optional<int> ExactTwips::Write(double twips, double dpi) {
    const std::optional<int> pixels = TwipsToPixels(twips, dpi);
    if (pixels) {
        written_ = Written{twips, *pixels, dpi};
    }
    return pixels;
}

double TwipsRect::Left(const QRect& pixels, Dpi dpi) const {
    return left_.Read(pixels.x(), dpi.x);
}

double TwipsRect::Top(const QRect& pixels, Dpi dpi) const {
    return top_.Read(pixels.y(), dpi.y);
}

double TwipsRect::Width(const QRect& pixels, Dpi dpi) const {
    return width_.Read(pixels.width(), dpi.x);
}

double TwipsRect::Height(const QRect& pixels, Dpi dpi) const {
    return height_.Read(pixels.height(), dpi.y);
}

std::optional<QRect> TwipsRect::WithLeft(QRect pixels, double twips, Dpi dpi) {
    return Replaced<&QRect::moveLeft>(left_, pixels, twips, dpi.x);
}

std::optional<QRect> TwipsRect::WithTop(QRect pixels, double twips, Dpi dpi) {
    return Replaced<&QRect::moveTop>(top_, pixels, twips, dpi.y);
}

std::optional<QRect> TwipsRect::WithWidth(QRect pixels, double twips, Dpi dpi) {
    // The negated test refuses negative sizes and NaN before anything is remembered.
    if (!(twips >= 0)) {
        return std::nullopt;
    }
    return Replaced<&QRect::setWidth>(width_, pixels, twips, dpi.x);
}

std::optional<QRect> TwipsRect::WithHeight(QRect pixels, double twips, Dpi dpi) {
    if (!(twips >= 0)) {
        return std::nullopt;
    }
    return Replaced<&QRect::setHeight>(height_, pixels, twips, dpi.y);
}

std::optional<QRect> TwipsRect::Make(double left, double top, double width, double height,
                                     Dpi dpi) {
    // Checked before anything is remembered, so that a refused rectangle changes nothing.
    const bool sizesTaken = width >= 0 && height >= 0;
    // All four conversions are tried first, so each Write below is sure to give a value.
    if (!sizesTaken || !TwipsToPixels(left, dpi.x) || !TwipsToPixels(top, dpi.y) ||
        !TwipsToPixels(width, dpi.x) || !TwipsToPixels(height, dpi.y)) {
        return std::nullopt;
    }
    return QRect(*left_.Write(left, dpi.x), *top_.Write(top, dpi.y), *width_.Write(width, dpi.x),
                 *height_.Write(height, dpi.y));
}

}  // namespace platform::qt
