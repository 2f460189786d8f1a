#include "platform/qt/DialogFont.h"

#include <QApplication>

namespace platform::qt {

QFont ClassicDialogFont() {
    const QFont base = QApplication::font();
    QFont font(base.family());
    font.setPointSizeF(8);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

}  // namespace platform::qt
