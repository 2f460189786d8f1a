#pragma once

#include "platform/Application.h"
#include "platform/Control.h"

// Centring of windows and controls. "/ 2" halves as real numbers (a window may land on a
// half twip); "\ 2" is the whole-number halving of HalveWhole. None of them keeps a window on
// the screen or a control inside its container: a larger one gets a negative offset.
namespace helpers {

void CenterOnScreen(const platform::Screen& screen, platform::Control& window);
void CenterOverForm(const platform::Control& reference, platform::Control& window);
void CenterHorizontally(const platform::Container& window, platform::Control& control);
void CenterVertically(const platform::Control& container, platform::Control& control);
void CenterInContainer(const platform::Control& container, platform::Control& control);

}  // namespace helpers
