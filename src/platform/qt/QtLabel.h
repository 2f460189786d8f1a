#pragma once

#include <QLabel>

#include "platform/Control.h"
#include "platform/qt/QtControl.h"

namespace platform::qt {

// A plain-text label that sizes itself to its caption, in its own font, at each new caption;
// its top-left corner stays where it was.
class QtLabel : public QLabel, public QtControl, public Label {
public:
    explicit QtLabel(QWidget* parent = nullptr);

    Text Caption() const override;
    void SetCaption(const Text& caption) override;
};

}  // namespace platform::qt
