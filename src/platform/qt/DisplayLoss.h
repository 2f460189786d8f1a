#pragma once

#include <functional>

namespace platform::qt {

// Qt's X11 and Wayland backends end the process by themselves when their connection to the
// X server or the Wayland compositor breaks, after saying so through Qt's message handler
// ("The X11 connection broke ...", "The Wayland connection broke ..."), which is the one
// place the program still has a say. This handler runs `whenLost` there, once, on the
// user-interface thread when it notices too (on another thread that noticed should it stay
// silent), then ends the process; every other message goes on to the handler that was in
// place before.
void WatchForDisplayLoss(std::function<void()> whenLost);

}  // namespace platform::qt
