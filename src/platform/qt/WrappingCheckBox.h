#pragma once

#include <QCheckBox>

namespace platform::qt {

// A check box whose caption wraps onto further lines when it is wider than the box, as the
// classic toolkit's check boxes do, instead of being cut off at the box's right edge.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::qt
