/*
 * Implements the in-memory text box. Every text change goes through ReplaceText, which counts each
 * write and fires onChange only when the text actually differs. Selection setters clamp to the
 * current text, and font setters refuse values the real control would.
 */
#include "platform/memory/MemoryTextBox.h"

#include <algorithm>

namespace platform::memory {

MemoryTextBox::MemoryTextBox()
    : installedFonts{u"Arial", u"MS Sans Serif", u"Courier New", u"Times New Roman",
                     u"DejaVu Sans"} {}

void MemoryTextBox::ReplaceText(Text text) {
    ++textWrites;
    const bool changed = text != text_;
    text_ = std::move(text);
    if (changed && onChange) {
        onChange();
    }
}

void MemoryTextBox::SetText(const Text& text) {
    selStart_ = 0;
    selLength_ = 0;
    ReplaceText(text);
}

void MemoryTextBox::SetSelStart(std::int32_t offset) {
    // Clamped to the text, so in "abc" SetSelStart(9) gives 3; any selection length is dropped.
    selStart_ = std::clamp<std::int32_t>(offset, 0, TextLength());
    selLength_ = 0;
}

void MemoryTextBox::SetSelLength(std::int32_t length) {
    // Cannot run past the end: from start 1 in "abc", SetSelLength(5) gives 2.
    selLength_ = std::clamp<std::int32_t>(length, 0, TextLength() - selStart_);
}

Text MemoryTextBox::SelText() const {
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void MemoryTextBox::SetSelText(const Text& text) {
    Text replaced = text_;
    replaced.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_),
                     text);
    // The caret lands after the inserted text, so typing "xy" at 1 in "abc" gives "axybc" with
    // start 3.
    selStart_ += static_cast<std::int32_t>(text.size());
    selLength_ = 0;
    ReplaceText(std::move(replaced));
}

bool MemoryTextBox::SetFontName(const Text& name) {
    if (!installedFonts.contains(name)) {
        return false;
    }
    fontName_ = name;
    return true;
}

bool MemoryTextBox::SetFontSize(double points) {
    if (points < 1 || points > 1638) {
        return false;
    }
    fontSize_ = points;
    return true;
}

bool MemoryTextBox::SetFontBold(bool bold) {
    // Turning bold off is always accepted; only turning it on checks the current font, and a later
    // font change does not check it again.
    if (bold && (refuseBold || fontsWithoutBold.contains(fontName_))) {
        return false;
    }
    bold_ = bold;
    return true;
}

bool MemoryTextBox::SetFontItalic(bool italic) {
    if (italic && (refuseItalic || fontsWithoutItalic.contains(fontName_))) {
        return false;
    }
    italic_ = italic;
    return true;
}

}  // namespace platform::memory
