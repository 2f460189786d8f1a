#pragma once

#include "platform/Color.h"
#include "platform/Place.h"
#include "platform/Text.h"

// How the about box looks before its load handler runs, for whichever toolkit builds it:
// sizes and places in twips (the label's from the panel's corner), captions with "&" before
// the access key, colours and fonts.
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

// The panel is light grey, its relief lit from the top left: two white lines, and two in the
// toolkit's default line colour on the shaded side. The credit is written in green.
inline constexpr platform::Rgb kPanelColor{192, 192, 192};
inline constexpr platform::Rgb kLightEdgeColor{255, 255, 255};
inline constexpr platform::Rgb kCreditColor{0, 128, 0};

// The panel's font, bold MS Sans Serif of 8.25 points; the button and the label have none of
// their own and show the dialog font, regular MS Sans Serif of 8 points.
inline constexpr platform::TextView kPanelFontName = u"MS Sans Serif";
inline constexpr double kPanelFontPoints = 8.25;
inline constexpr bool kPanelFontBold = true;
inline constexpr platform::TextView kDialogFontName = u"MS Sans Serif";
inline constexpr double kDialogFontPoints = 8;

}  // namespace about::design
