#pragma once

#include <optional>

#include "platform/Twips.h"

class QRect;
class QWidget;

namespace platform::qt {

// Pixels per inch, horizontally and vertically, as the screen's logical resolution gives them.
struct Dpi {
    double x = 96;
    double y = 96;
    friend bool operator==(const Dpi&, const Dpi&) = default;
};

// The resolution of the screen the widget stands on (the primary screen for a null widget).
Dpi DpiOf(const QWidget* widget);

// Twips to the nearest pixel; nothing for a value that is not a number or does not fit a widget.
std::optional<int> TwipsToPixels(double twips, double dpi);

using platform::kTwipsPerInch;
using platform::PixelsToTwips;

// One coordinate written in twips. It reads back exactly the number written as long as the
// widget still has the pixel value that number was mapped to; once anything else moved the
// widget, the value is computed from its pixels. This lets "read, then write back" give the
// very numbers that were read, whatever the rounding between twips and pixels.
class ExactTwips {
public:
    double Read(int pixels, double dpi) const;
    // Remembers the value and gives its pixels, or nothing when it cannot be mapped.
    std::optional<int> Write(double twips, double dpi);

private:
    struct Written {
        double twips;
        int pixels;
        double dpi;
    };
    std::optional<Written> written_;
};

// A rectangle read and written in twips through four exact coordinates.
class TwipsRect {
public:
    double Left(const QRect& pixels, Dpi dpi) const;
    double Top(const QRect& pixels, Dpi dpi) const;
    double Width(const QRect& pixels, Dpi dpi) const;
    double Height(const QRect& pixels, Dpi dpi) const;

    // Each gives the pixel rectangle with one coordinate replaced, or nothing when the value
    // cannot be taken (not a number, too large, or a negative size). A refused value changes
    // nothing.
    std::optional<QRect> WithLeft(QRect pixels, double twips, Dpi dpi);
    std::optional<QRect> WithTop(QRect pixels, double twips, Dpi dpi);
    std::optional<QRect> WithWidth(QRect pixels, double twips, Dpi dpi);
    std::optional<QRect> WithHeight(QRect pixels, double twips, Dpi dpi);
    // All four at once: a negative size refuses the whole rectangle.
    std::optional<QRect> Make(double left, double top, double width, double height, Dpi dpi);

private:
    ExactTwips left_;
    ExactTwips top_;
    ExactTwips width_;
    ExactTwips height_;
};

}  // namespace platform::qt
