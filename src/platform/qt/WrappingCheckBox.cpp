/*
 * Paints a check box in two passes so that a long caption continues on further lines. First the
 * style draws the box with its caption emptied, then the caption is drawn on its own into the
 * contents rectangle with word wrapping.
 */
#include "platform/qt/WrappingCheckBox.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace platform::qt {

void WrappingCheckBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Without this the style would draw its own unwrapped caption under the wrapped one.
    option.text.clear();
    style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);

    const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const int flags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap |
        (style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                         : Qt::TextHideMnemonic);
    style()->drawItemText(&painter, textArea, flags, option.palette, isEnabled(), caption,
                          QPalette::WindowText);
}

}  // namespace platform::qt
