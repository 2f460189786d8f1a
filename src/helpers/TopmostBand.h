#pragma once

#include <functional>

#include "helpers/GLOBAL.h"
#include "platform/Window.h"

// The main window's place in the system's topmost band, where it is kept while AlwaysOnTop
// is non-zero.
namespace helpers {

// Into and out of the band; the window keeps its place and size, and is shown if it was
// hidden.
void SetTopmost(platform::Window& form);
void SetNotTopmost(platform::Window& form);

// Runs a modal display with the main window out of the topmost band, when it is kept there,
// so that the modal window is not hidden behind it; the window goes back into the band once
// the display has returned. The mode is read afresh from `global` before and after.
void WithTopmostLifted(platform::Window& form, const GLOBAL& global,
                       const std::function<void()>& showModal);

}  // namespace helpers
