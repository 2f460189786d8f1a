#pragma once

#include <QColor>
#include <QWidget>

#include "platform/Control.h"

namespace platform::qt {

// A one-pixel line from (X1, Y1) to (X2, Y2), in twips from its parent's top-left corner. The
// widget covers the line's bounding box and paints only the line, so the parent shows through
// around it, and it lets mouse clicks through to the parent. The coordinates read back exactly
// as written.
class QtLine : public QWidget, public Line {
public:
    QtLine(QWidget* parent, const QColor& color);

    double X1() const override { return x1_; }
    double Y1() const override { return y1_; }
    double X2() const override { return x2_; }
    double Y2() const override { return y2_; }

    void SetX1(double twips) override;
    void SetY1(double twips) override;
    void SetX2(double twips) override;
    void SetY2(double twips) override;

    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint PixelPoint(double x, double y) const;
    void Replace();

    QColor color_;
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
};

}  // namespace platform::qt
