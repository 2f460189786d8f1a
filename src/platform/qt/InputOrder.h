#pragma once

namespace platform::qt {

// Makes the toolkit hand each event from the window system to the program as soon as it is
// read, in the order the window system sent them. Call once, after the QApplication is made
// and before any window exists.
//
// By default Qt queues keys and focus changes to deliver them later, but its input methods
// (dead keys, compose sequences) decide at once, from the focus as it stands, and send their
// result ahead of that queue. While the program is busy (a big note coming in, a long search),
// keys pile up and are read in one batch: a composed letter then overtakes the plain keys
// typed before it, and a dead key read before a queued focus change is dropped.
void DeliverInputInArrivalOrder();

}  // namespace platform::qt
