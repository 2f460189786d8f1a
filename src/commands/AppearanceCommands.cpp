#include "commands/AppearanceCommands.h"

#include <limits>
#include <optional>

#include "helpers/Flags.h"
#include "helpers/NumberRules.h"
#include "helpers/TopmostBand.h"
#include "platform/Color.h"

namespace commands {

namespace {

using helpers::AsFlag;
using platform::TextBox;

constexpr int kLastPaletteIndex = static_cast<int>(platform::kPalette.size()) - 1;

std::int16_t Complement(std::int16_t flag) {
    return static_cast<std::int16_t>(~flag);
}

void StepColor(std::int16_t& index, void (TextBox::*setColor)(platform::Rgb), TextBox& note) {
    index = NextPaletteIndex(index);
    (note.*setColor)(*platform::PaletteColor(index));
}

// Try and undo: a style the font cannot take puts the flag back and sets the box from it.
void SwitchStyle(std::int16_t& flag, bool (TextBox::*setStyle)(bool), TextBox& note) {
    flag = Complement(flag);
    if (!(note.*setStyle)(flag != 0)) {
        flag = Complement(flag);
        (note.*setStyle)(flag != 0);
    }
}

// The chooser's choice, in the order the box takes it. Each flag follows what the box really
// shows, so that a style the box refuses is not saved as chosen; likewise the requested size
// changes only when the box took the size.
void ApplyChosenFont(const platform::FontChoice& font, TextBox& note, GLOBAL& global) {
    note.SetFontBold(font.bold);
    global.BoldFlag = AsFlag(note.FontBold());
    note.SetFontItalic(font.italic);
    global.ItalicFlag = AsFlag(note.FontItalic());
    note.SetFontName(font.name);
    // A style the old font could not take may be one the new font has.
    if (font.bold && !note.FontBold() && note.SetFontBold(true)) {
        global.BoldFlag = AsFlag(true);
    }
    if (font.italic && !note.FontItalic() && note.SetFontItalic(true)) {
        global.ItalicFlag = AsFlag(true);
    }
    if (note.SetFontSize(font.size)) {
        if (const std::optional<std::int16_t> whole = helpers::RoundTo16Bits(font.size)) {
            global.FontSizePt = *whole;
        }
    }
}

}  // namespace

std::int16_t NextPaletteIndex(std::int16_t index) {
    const int next = index + 1;
    return next < 0 || next > kLastPaletteIndex ? 0 : static_cast<std::int16_t>(next);
}

void NextBackColor(const CommandTarget& target) {
    StepColor(target.global.BackColorIndex, &TextBox::SetBackColor, target.note);
}

void NextTextColor(const CommandTarget& target) {
    StepColor(target.global.TextColorIndex, &TextBox::SetForeColor, target.note);
}

void SwitchBold(const CommandTarget& target) {
    SwitchStyle(target.global.BoldFlag, &TextBox::SetFontBold, target.note);
}

void SwitchItalic(const CommandTarget& target) {
    SwitchStyle(target.global.ItalicFlag, &TextBox::SetFontItalic, target.note);
}

// A step past the 16-bit range is skipped, as a failing statement would be; the box then
// refuses the unchanged size or takes it again.
void StepFontSize(TextBox& note, std::int16_t& fontSizePt, int step) {
    const std::int16_t remembered = fontSizePt;
    const int wanted = fontSizePt + step;
    if (wanted >= std::numeric_limits<std::int16_t>::min() &&
        wanted <= std::numeric_limits<std::int16_t>::max()) {
        fontSizePt = static_cast<std::int16_t>(wanted);
    }
    if (!note.SetFontSize(fontSizePt)) {
        fontSizePt = remembered;
        note.SetFontSize(fontSizePt);
    }
    note.Refresh();
}

void FontSmaller(const CommandTarget& target) {
    StepFontSize(target.note, target.global.FontSizePt, -1);
}

void FontLarger(const CommandTarget& target) {
    StepFontSize(target.note, target.global.FontSizePt, +1);
}

void ChooseFont(const CommandTarget& target) {
    TextBox& note = target.note;
    platform::FontChoice font;
    font.bold = note.FontBold();
    font.italic = note.FontItalic();
    font.name = note.FontName();
    // The chooser holds its size in single precision.
    font.size = static_cast<float>(note.FontSize());
    helpers::WithTopmostLifted(target.form, target.global, [&] {
        if (target.services.fonts.Choose(font, kFontChooserFlags)) {
            ApplyChosenFont(font, note, target.global);
        }
    });
}

}  // namespace commands
