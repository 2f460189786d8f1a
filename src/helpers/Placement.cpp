/*
 * Places a window or control at the centre of a reference (the screen, another window or a
 * container) by setting its offset to half the difference of the two sizes.
 */
#include "helpers/Placement.h"

#include "helpers/NumberRules.h"

namespace helpers {

void CenterOnScreen(const platform::Screen& screen, platform::Control& window) {
    window.SetLeft((screen.Width() - window.Width()) / 2);
    window.SetTop((screen.Height() - window.Height()) / 2);
}

void CenterOverForm(const platform::Control& reference, platform::Control& window) {
    // The reference's left and top are added, since the half difference is measured from its edge.
    window.SetLeft(reference.Left() + (reference.Width() - window.Width()) / 2);
    window.SetTop(reference.Top() + (reference.Height() - window.Height()) / 2);
}

void CenterHorizontally(const platform::Container& window, platform::Control& control) {
    // A difference of 585 gives a left of 292, with the odd twip dropped.
    control.SetLeft(HalveWhole(window.ScaleWidth() - control.Width()));
}

void CenterVertically(const platform::Control& container, platform::Control& control) {
    control.SetTop(HalveWhole(container.Height() - control.Height()));
}

void CenterInContainer(const platform::Control& container, platform::Control& control) {
    control.SetLeft(HalveWhole(container.Width() - control.Width()));
    control.SetTop(HalveWhole(container.Height() - control.Height()));
}

}  // namespace helpers
