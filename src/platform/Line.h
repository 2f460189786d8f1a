#pragma once

namespace platform {

// A line control: a segment from (X1, Y1) to (X2, Y2) in twips, in the scale of the control
// that contains it (twips from its top-left corner). Its colour is set when it is built.
class Line {
public:
    virtual ~Line() = default;

    virtual double X1() const = 0;
    virtual double Y1() const = 0;
    virtual double X2() const = 0;
    virtual double Y2() const = 0;

    virtual void SetX1(double twips) = 0;
    virtual void SetY1(double twips) = 0;
    virtual void SetX2(double twips) = 0;
    virtual void SetY2(double twips) = 0;
};

}  // namespace platform
