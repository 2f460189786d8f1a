#include "about/CADRE3D.h"

namespace about::CADRE3D {

namespace {

constexpr double kInset = 15;

void Place(platform::Line& line, double x1, double y1, double x2, double y2) {
    line.SetX1(x1);
    line.SetY1(y1);
    line.SetX2(x2);
    line.SetY2(y2);
}

}  // namespace

// The box has no border, so its outer size is the scale its lines are placed in.
void DrawFrame3D(const platform::Control& box, platform::Line& left, platform::Line& top,
                 platform::Line& bottom, platform::Line& right) {
    const double width = box.Width();
    const double height = box.Height();
    Place(left, kInset, kInset, kInset, height);
    Place(top, kInset, kInset, width, kInset);
    Place(bottom, kInset, height - kInset, width, height - kInset);
    Place(right, width - kInset, kInset, width - kInset, height);
}

}  // namespace about::CADRE3D
