#pragma once

#include "platform/Place.h"
#include "platform/Text.h"

// How the find dialog looks before any handler runs, for whichever toolkit builds it: sizes
// and positions in twips (controls from the client area's corner, the two options from their
// frame's), captions with "&" before the access key, tooltips. Controls are listed here in
// their tab order.
namespace search::design {

using platform::Place;

struct ControlDesign {
    Place place;
    platform::TextView caption;
    platform::TextView tooltip;
};

inline constexpr platform::TextView kCaption = u"Chercher";
inline constexpr double kClientWidth = 4950;
inline constexpr double kClientHeight = 1395;
// Every control shows the dialog font, regular MS Sans Serif of 8 points.
inline constexpr platform::TextView kFontName = u"MS Sans Serif";
inline constexpr double kFontPoints = 8;

inline constexpr ControlDesign kText1{{1200, 195, 2415, 285}, u"", u"Texte \u00e0 chercher"};
inline constexpr ControlDesign kCmdFind{
    {3720, 195, 1092, 372}, u"&Chercher", u"Commence la recherche"};
inline constexpr ControlDesign kCmdCancel{
    {3720, 795, 1092, 372}, u"Annuler", u"Retourner au Bloc-notes"};
inline constexpr ControlDesign kChkCase{
    {120, 705, 1335, 495}, u"Respecter &la casse", u"Respect des majuscules et des minuscules"};
inline constexpr ControlDesign kFrame1{{1560, 705, 2052, 612}, u"Direction", u""};
inline constexpr ControlDesign kOptUp{
    {240, 240, 855, 252}, u"&Haut", u"Recherche jusqu'au d\u00e9but du document"};
inline constexpr ControlDesign kOptDown{
    {1080, 240, 852, 252}, u"&Bas", u"Recherche jusqu'\u00e0 la fin du document"};
inline constexpr ControlDesign kLabel1{{120, 195, 1095, 255}, u"&Rechercher :", u""};

}  // namespace search::design
