/*
 * Label control over QLabel, converting captions between Text and QString.
 */
#include "platform/qt/QtLabel.h"

#include "platform/qt/QtText.h"

namespace platform::qt {

QtLabel::QtLabel(QWidget* parent) : QLabel(parent), QtControl(this) {
    // Plain text, so a caption with markup shows as typed.
    setTextFormat(Qt::PlainText);
}

Text QtLabel::Caption() const {
    return ToText(text());
}

void QtLabel::SetCaption(const Text& caption) {
    setText(ToQString(caption));
    adjustSize();
}

}  // namespace platform::qt
