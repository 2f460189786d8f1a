/*
 * Sets or clears the window's topmost band, and brackets a modal call by taking the window out
 * before it and back after it.
 */
#include "helpers/TopmostBand.h"

namespace helpers {

void SetTopmost(platform::Window& form) {
    form.SetTopmostBand(true);
}

void SetNotTopmost(platform::Window& form) {
    form.SetTopmostBand(false);
}

void WithTopmostLifted(platform::Window& form, const GLOBAL& global,
                       const std::function<void()>& showModal) {
    if (global.AlwaysOnTop != 0) {
        SetNotTopmost(form);
    }
    showModal();
    // A mode switched during the display decides whether the window goes back.
    if (global.AlwaysOnTop != 0) {
        SetTopmost(form);
    }
}

}  // namespace helpers
