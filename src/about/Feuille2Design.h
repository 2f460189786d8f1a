#pragma once

#include "platform/Place.h"
#include "platform/Text.h"

// How the about box looks before its load handler runs, for whichever toolkit builds it:
// sizes and places in twips (the label's from the panel's corner), captions with "&" before
// the access key.
namespace about::design {

using platform::Place;

inline constexpr platform::TextView kCaption = u"CopyRight";
inline constexpr double kClientWidth = 4140;
inline constexpr double kClientHeight = 1200;

inline constexpr Place kCommandeOk{1560, 720, 1215, 375};
inline constexpr platform::TextView kOkCaption = u"&OK";
// The borderless panel that holds the credit and the four lines of its relief.
inline constexpr Place kObj{240, 120, 3555, 495};
inline constexpr Place kEtiquette1{240, 300, 2955, 195};

}  // namespace about::design
