/*
 * Reads and changes a widget's font and palette, refusing what the toolkit's text boxes refuse.
 * Each setter copies the current font or palette, changes one attribute and sets it back, so the
 * other attributes stay as they were. A refused request returns false and leaves the widget
 * untouched.
 */
#include "platform/qt/TextBoxLook.h"

#include <QFont>
#include <QFontInfo>
#include <QWidget>
#include <optional>

#include "platform/qt/QtText.h"

namespace platform::qt {

namespace {
constexpr double kSmallestFontSize = 1;
constexpr double kLargestFontSize = 1638;
}  // namespace

Text WidgetFontName(const QWidget& widget) {
    return ToText(widget.font().family());
}

bool SetWidgetFontName(QWidget& widget, const Text& name) {
    // The current font is passed so the name is resolved at the widget's own size and style. A
    // case-insensitive match stores the database's spelling.
    const std::optional<QString> family = FamilyAnswering(ToQString(name), widget.font());
    if (!family) {
        return false;
    }
    QFont chosen = widget.font();
    chosen.setFamily(*family);
    widget.setFont(chosen);
    return true;
}

bool SetWidgetFontSize(QWidget& widget, double points) {
    // The test is written negated, so NaN, which fails every comparison, is refused too.
    if (!(points >= kSmallestFontSize && points <= kLargestFontSize)) {
        return false;
    }
    QFont sized = widget.font();
    sized.setPointSizeF(points);
    widget.setFont(sized);
    return true;
}

bool SetWidgetFontStyle(QWidget& widget, FontStyle style, bool on) {
    // Only switching a style on is checked; switching it off always succeeds. The check uses the
    // family actually drawn, not the name given.
    if (on && !CanShowStyle(QFontInfo(widget.font()).family(), style)) {
        return false;
    }
    QFont styled = widget.font();
    if (style == FontStyle::Bold) {
        styled.setBold(on);
    } else {
        styled.setItalic(on);
    }
    widget.setFont(styled);
    return true;
}

Rgb WidgetColor(const QWidget& widget, QPalette::ColorRole role) {
    const QColor colour = widget.palette().color(QPalette::Active, role);
    return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
               static_cast<std::uint8_t>(colour.blue())};
}

void SetWidgetColor(QWidget& widget, QPalette::ColorRole role, Rgb color) {
    QPalette colours = widget.palette();
    const QColor colour(color.red, color.green, color.blue);
    // Setting the Inactive group too keeps the colour when the window loses focus.
    colours.setColor(QPalette::Active, role, colour);
    colours.setColor(QPalette::Inactive, role, colour);
    widget.setPalette(colours);
}

void KeepSelectionColoursWhenInactive(QWidget& widget) {
    QPalette colours = widget.palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setBrush(QPalette::Inactive, role, colours.brush(QPalette::Active, role));
    }
    widget.setPalette(colours);
}

}  // namespace platform::qt
