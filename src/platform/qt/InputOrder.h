#pragma once

namespace platform::qt {

// Keeps the keys typed in the order they were typed, whatever the program was busy with when
// they came. Call once, after the QApplication is made and before any window exists.
//
// Qt queues the keys and focus changes it reads from the X server, to hand them over later,
// but its input methods (dead keys, compose sequences) decide as each key is read, from the
// focus as it stands, and send the letter they make at once. While the program is busy (a big
// note coming in, a long search) keys pile up and are read in one batch: a composed letter
// then overtakes the plain keys typed before it, and a dead key read before a queued focus
// change comes out bare. So whatever is queued is handed over before each key is read.
void DeliverInputInArrivalOrder();

}  // namespace platform::qt
