/*
 * Adapts an ExactTextEdit to the program's TextBox interface: text and selection calls go to the
 * widget's exact-text methods, font and colour calls go to the shared text-box helpers, and focus
 * and menu calls go to the widget itself. Only the tag is stored here; the text lives in the
 * widget.
 */
#include "platform/qt/QtTextBox.h"

#include <QPalette>
#include <utility>

#include "platform/qt/TextBoxLook.h"

namespace platform::qt {

QtTextBox::QtTextBox(ExactTextEdit& edit) : QtControl(&edit), edit_(edit) {}

Text QtTextBox::GetText() const {
    return edit_.ExactText();
}

void QtTextBox::SetText(const Text& text) {
    edit_.SetExactText(text);
}

void QtTextBox::TakeText(Text&& text) {
    edit_.SetExactText(std::move(text));
}

void QtTextBox::ReadText(const std::function<bool(TextView)>& reader) const {
    edit_.ReadExactText(reader);
}

void QtTextBox::TakeEncodedText(EncodedText&& text) {
    edit_.SetExactText(std::move(text));
}

std::int32_t QtTextBox::TextLength() const {
    return edit_.ExactLength();
}

std::int32_t QtTextBox::SelStart() const {
    return edit_.SelectionStart();
}

void QtTextBox::SetSelStart(std::int32_t offset) {
    // Setting the start collapses any selection to a caret at offset.
    edit_.Select(offset, 0);
}

std::int32_t QtTextBox::SelLength() const {
    return edit_.SelectionLength();
}

void QtTextBox::SetSelLength(std::int32_t length) {
    // Keeps the current start and changes only the length.
    edit_.Select(edit_.SelectionStart(), length);
}

Text QtTextBox::SelText() const {
    return edit_.SelectedText();
}

void QtTextBox::SetSelText(const Text& text) {
    edit_.ReplaceSelection(text);
}

Text QtTextBox::FontName() const {
    return WidgetFontName(edit_);
}

bool QtTextBox::SetFontName(const Text& name) {
    return SetWidgetFontName(edit_, name);
}

double QtTextBox::FontSize() const {
    // pointSizeF gives -1 when the font was sized in pixels.
    return edit_.font().pointSizeF();
}

bool QtTextBox::SetFontSize(double points) {
    return SetWidgetFontSize(edit_, points);
}

bool QtTextBox::FontBold() const {
    return edit_.font().bold();
}

bool QtTextBox::SetFontBold(bool bold) {
    return SetWidgetFontStyle(edit_, FontStyle::Bold, bold);
}

bool QtTextBox::FontItalic() const {
    return edit_.font().italic();
}

bool QtTextBox::SetFontItalic(bool italic) {
    return SetWidgetFontStyle(edit_, FontStyle::Italic, italic);
}

Rgb QtTextBox::ForeColor() const {
    return WidgetColor(edit_, QPalette::Text);
}

void QtTextBox::SetForeColor(Rgb color) {
    SetWidgetColor(edit_, QPalette::Text, color);
}

Rgb QtTextBox::BackColor() const {
    return WidgetColor(edit_, QPalette::Base);
}

void QtTextBox::SetBackColor(Rgb color) {
    SetWidgetColor(edit_, QPalette::Base, color);
}

void QtTextBox::SetStandardContextMenu(bool shown) {
    // PreventContextMenu hides the menu and keeps the event from reaching the parent.
    edit_.setContextMenuPolicy(shown ? Qt::DefaultContextMenu : Qt::PreventContextMenu);
}

void QtTextBox::SetFocus() {
    // OtherFocusReason, as the program rather than the user moves the focus.
    edit_.setFocus(Qt::OtherFocusReason);
}

bool QtTextBox::HasFocus() const {
    return edit_.hasFocus();
}

void QtTextBox::Refresh() {
    // Repaints the viewport, where the text is drawn, at once rather than at the next turn of the
    // event loop.
    edit_.viewport()->repaint();
}

}  // namespace platform::qt
