/*
 * Builds a new font from only the application font's family, then sets its size, weight and slant
 * explicitly.
 */
#include "platform/qt/DialogFont.h"

#include <QApplication>

namespace platform::qt {

QFont ClassicDialogFont(double points) {
    const QFont base = QApplication::font();
    QFont font(base.family());
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

}  // namespace platform::qt
