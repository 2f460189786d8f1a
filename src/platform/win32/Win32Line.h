#pragma once

#include <windows.h>

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

// A one-pixel line from (X1, Y1) to (X2, Y2), in twips from its parent's client corner. Its
// window covers the line's bounding box, paints only the line over the parent's background
// and lets the mouse through to the parent. The coordinates read back exactly as written.
class Win32Line : public Win32Control, public Line {
public:
    Win32Line(HWND parent, Rgb color);

    double X1() const override { return x1_; }
    double Y1() const override { return y1_; }
    double X2() const override { return x2_; }
    double Y2() const override { return y2_; }

    void SetX1(double twips) override;
    void SetY1(double twips) override;
    void SetX2(double twips) override;
    void SetY2(double twips) override;

    Rgb Color() const { return color_; }
    // The line's ends in pixels from the parent's client corner.
    POINT PixelStart() const;
    POINT PixelEnd() const;

    // Paints the line; for the window's procedure.
    void Paint(HDC dc) const;

private:
    void Replace();

    Rgb color_;
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
};

}  // namespace platform::win32
