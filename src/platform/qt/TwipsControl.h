#pragma once

#include <QRect>
#include <optional>

#include "platform/Control.h"
#include "platform/qt/Twips.h"

namespace platform::qt {

// Left, Top, Width and Height in twips over a pixel rectangle that the concrete control reads
// and places (a child widget's geometry, a window's outer frame).
class TwipsControl : public virtual Control {
public:
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;

    bool SetLeft(double twips) override;
    bool SetTop(double twips) override;
    bool SetWidth(double twips) override;
    bool SetHeight(double twips) override;
    bool Move(double left, double top, double width, double height) override;

protected:
    virtual QRect PixelRect() const = 0;
    virtual Dpi Resolution() const = 0;
    virtual void Place(const QRect& pixels) = 0;
    // Whether the control may be moved or sized now; a refusal changes nothing.
    virtual bool CanPlace() const = 0;

private:
    bool PlaceIfTaken(const std::optional<QRect>& pixels);

    TwipsRect twips_;
};

}  // namespace platform::qt
