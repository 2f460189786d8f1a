#pragma once

#include <cstdint>
#include <span>

#include "commands/CommandTarget.h"

namespace commands {

// What a row asks of the window before its command may run.
enum class Condition {
    None,
    // The control holding the focus within the main window is a text box (the note).
    NoteHasFocus,
};

// One row of the command map. `shift` is compared whole; 0 marks a command of the key
// pressed alone, which runs only when the plain-key guard lets it through.
struct CommandRow {
    std::int16_t keyCode;
    std::int16_t shift;
    Condition condition;
    void (*run)(const CommandTarget& target);
};

// The rows in the order they are tried.
std::span<const CommandRow> CommandTable();

// The guard every command of a key pressed alone starts with: any modifier combination the
// toolkit can deliver (1 to 7) stops it.
bool PlainKeyGuardHolds(std::int16_t shift);

// The first row of the key whose modifier value matches, or nothing: no later row of that
// key is tried.
const CommandRow* FindCommandRow(std::int16_t keyCode, std::int16_t shift);

// The key preview: runs at most one command, to its end. The key is taken by value, so the
// focused control still receives it unchanged afterwards.
void RunKeyCommand(const CommandTarget& target, std::int16_t keyCode, std::int16_t shift);

}  // namespace commands
