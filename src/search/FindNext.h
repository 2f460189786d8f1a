#pragma once

#include "platform/MessageBox.h"
#include "platform/OperatingSystem.h"
#include "platform/Text.h"
#include "platform/TextBox.h"
#include "search/Module1.h"

namespace search {

// What one search step works on: the search state, the main window's active control (the
// note's text box whenever a find command can run) and the services the step calls.
struct SearchTarget {
    Module1& state;
    platform::TextBox& control;
    platform::OperatingSystem& os;
    platform::MessageBoxes& messages;
};

// One search step: selects the next occurrence of FindText towards the end (FindDirection 1)
// or the beginning (any other value) of the control's text, or says that there is none. It
// never wraps around and never changes the text. An empty FindText is nothing to look for:
// the step then leaves the control, the state and the screen alone.
void FindNext(const SearchTarget& target);

// The prompt of the not-found message: the search text as the user typed it, in straight
// double quotes, with nothing after the closing quote.
platform::Text NotFoundPrompt(const platform::Text& searchText);

}  // namespace search
