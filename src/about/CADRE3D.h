#pragma once

#include "platform/Control.h"

// The module that gives a borderless box a three-dimensional relief with four lines.
namespace about::CADRE3D {

// Places the four lines, which lie inside `box`, along its edges one pixel (15 twips) in,
// from the box's Width and Height as they are now. Light lines on the left and top with dark
// ones on the bottom and right make the box look raised.
void DrawFrame3D(const platform::Control& box, platform::Line& left, platform::Line& top,
                 platform::Line& bottom, platform::Line& right);

}  // namespace about::CADRE3D
