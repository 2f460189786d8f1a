#pragma once

#include <optional>

#include "commands/CommandTarget.h"
#include "platform/Text.h"
#include "platform/TextBox.h"

namespace commands {

// The text with every carriage return and line feed pair replaced by "<BR>", from left to
// right, in one pass; lone carriage returns and line feeds stay. Nothing when the text holds
// no pair.
std::optional<platform::Text> WithHtmlLineBreaks(platform::TextView text);

// Shift+F1 on a note box: holds the whole text in `undoText`, then writes the converted text
// into the box once. An empty box, or an undo text still held, stops it. A text without line
// breaks is held but the box is not written, so it is not marked as modified.
void ConvertLineBreaks(platform::TextBox& note, platform::Text& undoText);

// Ctrl+F1 on a note box: puts the held text back, whatever was typed since, and lets it go.
void UndoLineBreakConversion(platform::TextBox& note, platform::Text& undoText);

// The same two commands on the main window's note and the program's undo text.
void ConvertLineBreaks(const CommandTarget& target);
void UndoLineBreakConversion(const CommandTarget& target);

}  // namespace commands
