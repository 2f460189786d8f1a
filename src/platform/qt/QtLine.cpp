/*
 * Each setter stores one coordinate and calls Replace, which maps both ends from twips to pixels
 * and moves the widget over their bounding box; paintEvent draws within it.
 */
#include "platform/qt/QtLine.h"

#include <QPainter>

#include "platform/qt/Twips.h"

namespace platform::qt {

QtLine::QtLine(QWidget* parent, const QColor& color) : QWidget(parent), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Replace();
}

void QtLine::SetX1(double twips) {
    x1_ = twips;
    Replace();
}

void QtLine::SetY1(double twips) {
    y1_ = twips;
    Replace();
}

void QtLine::SetX2(double twips) {
    x2_ = twips;
    Replace();
}

void QtLine::SetY2(double twips) {
    y2_ = twips;
    Replace();
}

// A coordinate that cannot be mapped to a pixel (not a number, far too large) draws at 0.
QPoint QtLine::PixelPoint(double x, double y) const {
    const Dpi dpi = DpiOf(this);
    return QPoint(TwipsToPixels(x, dpi.x).value_or(0), TwipsToPixels(y, dpi.y).value_or(0));
}

void QtLine::Replace() {
    // normalized gives a positive size when the second end lies left of or above the first.
    const QRect box = QRect(PixelPoint(x1_, y1_), PixelPoint(x2_, y2_)).normalized();
    setGeometry(box);
    update();
}

void QtLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(QPen(color_, 0));
    // Painting is in widget coordinates, so parent-relative ends shift by the widget's top-left.
    const QPoint origin = geometry().topLeft();
    painter.drawLine(PixelPoint(x1_, y1_) - origin, PixelPoint(x2_, y2_) - origin);
}

}  // namespace platform::qt
