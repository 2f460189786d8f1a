#pragma once

#include <QPalette>

#include "platform/Color.h"
#include "platform/Text.h"
#include "platform/qt/TextBoxFonts.h"

class QWidget;

// The font and colours of a text box widget, whichever kind of Qt editor it is, with the
// refusals of the toolkit's text boxes: a name no installed font answers to, a size outside
// 1 to 1638 points, a style the family can neither show nor synthesise.
namespace platform::qt {

// The name the box was given (as the font database spells it), not the face fontconfig
// substituted for it: "Arial" stays "Arial" even where Liberation Sans draws it.
Text WidgetFontName(const QWidget& widget);
bool SetWidgetFontName(QWidget& widget, const Text& name);
bool SetWidgetFontSize(QWidget& widget, double points);
bool SetWidgetFontStyle(QWidget& widget, FontStyle style, bool on);

Rgb WidgetColor(const QWidget& widget, QPalette::ColorRole role);
void SetWidgetColor(QWidget& widget, QPalette::ColorRole role, Rgb color);

// The selection keeps its colours when the widget's window is not the active one, so that a
// selection made from another window stays visible.
void KeepSelectionColoursWhenInactive(QWidget& widget);

}  // namespace platform::qt
