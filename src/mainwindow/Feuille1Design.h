#pragma once

#include "platform/Place.h"
#include "platform/Text.h"

// How the main window looks before any handler runs, for whichever toolkit builds it: sizes
// and places in twips, captions with "&" before the access key. LayoutControls then places
// the note, the bar and the buttons; it never changes the bar's height or a button's size.
namespace mainwindow::design {

using platform::Place;

inline constexpr double kClientWidth = 6720;
inline constexpr double kClientHeight = 4785;

// The button bar runs across the client area; its border is one pixel wide.
inline constexpr Place kBarreBoutons{0, 0, kClientWidth, 374};
inline constexpr int kBarBorderPixels = 1;
// The bar's buttons are written in bold MS Sans Serif of 8.25 points.
inline constexpr platform::TextView kBarFontName = u"MS Sans Serif";
inline constexpr double kBarFontPoints = 8.25;
inline constexpr bool kBarFontBold = true;

inline constexpr Place kCommandeCopyright{0, 0, 300, 300};
inline constexpr platform::TextView kCopyrightCaption = u"\u00a9";
inline constexpr Place kCommandeQuitter{0, 0, 1215, 300};
inline constexpr platform::TextView kQuitCaption = u"&Quitter";

// What a screen reader says of the controls whose caption does not tell what they hold or do.
inline constexpr platform::TextView kNoteAccessibleName = u"Note";
inline constexpr platform::TextView kNoteAccessibleDescription =
    u"Texte de la note, enregistr\u00e9 par F3 et en quittant";
inline constexpr platform::TextView kBarAccessibleName = u"Boutons";
inline constexpr platform::TextView kCopyrightAccessibleName = u"\u00c0 propos de Papirel";
inline constexpr platform::TextView kCopyrightAccessibleDescription =
    u"Ouvre la bo\u00eete CopyRight";

}  // namespace mainwindow::design
