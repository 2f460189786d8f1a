#include "commands/LineBreakConversion.h"

namespace commands {

namespace {

using platform::Text;
using platform::TextView;

constexpr TextView kLineBreak = u"\r\n";
constexpr TextView kHtmlBreak = u"<BR>";

}  // namespace

// "<BR>" holds neither a carriage return nor a line feed, so a replacement never makes a new
// pair: replacing the pairs one at a time from the start gives this same text. Each pair of
// two characters becomes four, so twice the length is room enough; the pages of the room
// that stay unused are never touched.
std::optional<Text> WithHtmlLineBreaks(TextView text) {
    std::size_t at = text.find(kLineBreak);
    if (at == TextView::npos) {
        return std::nullopt;
    }
    Text converted;
    converted.reserve(2 * text.size());
    std::size_t from = 0;
    for (; at != TextView::npos; at = text.find(kLineBreak, from)) {
        converted.append(text.substr(from, at - from));
        converted.append(kHtmlBreak);
        from = at + kLineBreak.size();
    }
    converted.append(text.substr(from));
    return converted;
}

void ConvertLineBreaks(platform::TextBox& note, Text& undoText) {
    if (note.TextLength() == 0 || !undoText.empty()) {
        return;
    }
    undoText = note.GetText();
    if (std::optional<Text> converted = WithHtmlLineBreaks(undoText)) {
        note.SetText(*converted);
    }
}

void UndoLineBreakConversion(platform::TextBox& note, Text& undoText) {
    if (undoText.empty()) {
        return;
    }
    note.SetText(undoText);
    undoText.clear();
}

void ConvertLineBreaks(const CommandTarget& target) {
    ConvertLineBreaks(target.note, target.global.UndoText);
}

void UndoLineBreakConversion(const CommandTarget& target) {
    UndoLineBreakConversion(target.note, target.global.UndoText);
}

}  // namespace commands
