#pragma once

#include <functional>

namespace platform::qt {

// Qt's X11 backend ends the process by itself when its connection to the X server breaks,
// after saying so through Qt's message handler ("The X11 connection broke ..."), which is
// the one place the program still has a say. This handler runs `whenLost` there, once, on
// the thread that noticed, then ends the process; every other message goes on to the handler
// that was in place before.
void WatchForDisplayLoss(std::function<void()> whenLost);

}  // namespace platform::qt
