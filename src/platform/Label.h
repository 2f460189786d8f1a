#pragma once

#include "platform/Control.h"
#include "platform/Text.h"

namespace platform {

// A label that sizes itself to its caption: once a caption is set, Width and Height are those
// of the new text in the label's font. Left and Top stay where they were.
class Label : public virtual Control {
public:
    virtual Text Caption() const = 0;
    virtual void SetCaption(const Text& caption) = 0;
};

}  // namespace platform
