#pragma once

#include "helpers/GLOBAL.h"
#include "note/NoteFile.h"
#include "platform/Services.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "search/FindCommands.h"

namespace commands {

// What the keyboard commands work with: the main window and its note, the note's file, the
// services they call, the program's variables, and what the two find commands work with.
struct CommandTarget {
    platform::Window& form;
    platform::TextBox& note;
    note::NoteFile& noteFile;
    platform::Services services;
    GLOBAL& global;
    search::FindCommandTarget find;
};

}  // namespace commands
