#pragma once

#include "platform/Control.h"

namespace platform {

// Where a control stands in its container's client area, and its outer size, in twips.
struct Place {
    double left;
    double top;
    double width;
    double height;
};

// Moves and sizes the control as one Move; false when the control refuses it.
inline bool MoveTo(Control& control, const Place& place) {
    return control.Move(place.left, place.top, place.width, place.height);
}

}  // namespace platform
