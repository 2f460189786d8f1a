#include "platform/qt/QtLineEdit.h"

#include <algorithm>
#include <limits>

#include "platform/qt/QtText.h"
#include "platform/qt/TextBoxLook.h"

namespace platform::qt {

QtLineEdit::QtLineEdit(QWidget* parent) : QLineEdit(parent), QtControl(this) {
    // A text box has no length limit of its own; QLineEdit would cut at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    KeepSelectionColoursWhenInactive(*this);
}

Text QtLineEdit::GetText() const {
    return ToText(text());
}

// The caret goes to the start, as in the other text boxes; QLineEdit would put it at the end.
void QtLineEdit::SetText(const Text& text) {
    setText(ToQString(text));
    setCursorPosition(0);
}

std::int32_t QtLineEdit::TextLength() const {
    return static_cast<std::int32_t>(text().size());
}

std::int32_t QtLineEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void QtLineEdit::SetSelStart(std::int32_t offset) {
    setCursorPosition(std::clamp<std::int32_t>(offset, 0, TextLength()));
}

std::int32_t QtLineEdit::SelLength() const {
    return selectionLength();
}

void QtLineEdit::SetSelLength(std::int32_t length) {
    const std::int32_t start = SelStart();
    const std::int32_t kept = std::clamp<std::int32_t>(length, 0, TextLength() - start);
    if (kept == 0) {
        setCursorPosition(start);
    } else {
        setSelection(start, kept);
    }
}

Text QtLineEdit::SelText() const {
    return ToText(selectedText());
}

// QLineEdit reports a change for any insertion, even one that leaves the text as it was; the
// other text boxes report none, so the selection replaced by itself only moves the caret.
void QtLineEdit::SetSelText(const Text& text) {
    if (text == SelText()) {
        setCursorPosition(SelStart() + SelLength());
        return;
    }
    insert(ToQString(text));
}

Text QtLineEdit::FontName() const {
    return WidgetFontName(*this);
}

bool QtLineEdit::SetFontName(const Text& name) {
    return SetWidgetFontName(*this, name);
}

double QtLineEdit::FontSize() const {
    return font().pointSizeF();
}

bool QtLineEdit::SetFontSize(double points) {
    return SetWidgetFontSize(*this, points);
}

bool QtLineEdit::FontBold() const {
    return font().bold();
}

bool QtLineEdit::SetFontBold(bool bold) {
    return SetWidgetFontStyle(*this, FontStyle::Bold, bold);
}

bool QtLineEdit::FontItalic() const {
    return font().italic();
}

bool QtLineEdit::SetFontItalic(bool italic) {
    return SetWidgetFontStyle(*this, FontStyle::Italic, italic);
}

Rgb QtLineEdit::ForeColor() const {
    return WidgetColor(*this, QPalette::Text);
}

void QtLineEdit::SetForeColor(Rgb color) {
    SetWidgetColor(*this, QPalette::Text, color);
}

Rgb QtLineEdit::BackColor() const {
    return WidgetColor(*this, QPalette::Base);
}

void QtLineEdit::SetBackColor(Rgb color) {
    SetWidgetColor(*this, QPalette::Base, color);
}

void QtLineEdit::SetStandardContextMenu(bool shown) {
    setContextMenuPolicy(shown ? Qt::DefaultContextMenu : Qt::PreventContextMenu);
}

void QtLineEdit::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool QtLineEdit::HasFocus() const {
    return hasFocus();
}

void QtLineEdit::Refresh() {
    repaint();
}

// QLineEdit drops its selection when the focus moves to another widget of the window; the
// toolkit's text boxes keep it, with the caret at the same end.
void QtLineEdit::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (length > 0 && !hasSelectedText()) {
        if (caretAtStart) {
            setSelection(start + length, -length);
        } else {
            setSelection(start, length);
        }
    }
}

}  // namespace platform::qt
