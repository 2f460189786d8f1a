/*
 * Maps a key and its modifier value to at most one command. FindCommandRow walks the table in
 * order and stops at the first row of that key whose modifier matches. RunKeyCommand then checks
 * only that row's condition, and either runs its command or does nothing.
 */
#include "commands/CommandMap.h"

#include "commands/AppearanceCommands.h"
#include "commands/KeyCodes.h"
#include "commands/LineBreakConversion.h"
#include "commands/MapCommands.h"

namespace commands {

namespace {

using enum Condition;

// Rows of one key stand together, tried from top to bottom.
const CommandRow kCommandRows[] = {
    {kKeyA, kCtrlBit, None, &SelectWholeNote},
    {kKeyF1, kShiftBit, None, &ConvertLineBreaks},
    {kKeyF1, kCtrlBit, None, &UndoLineBreakConversion},
    {kKeyF1, kNoModifier, None, &ShowHelp},
    {kKeyF2, kCtrlBit, None, &OpenCompanionFile},
    {kKeyF2, kNoModifier, None, &InsertDate},
    {kKeyF3, kShiftBit, NoteHasFocus, &OpenFindDialog},
    {kKeyF3, kCtrlBit, NoteHasFocus, &ContinueSearch},
    {kKeyF3, kNoModifier, None, &SaveNote},
    {kKeyF4, kCtrlBit | kShiftBit, None, &EmptyClipboard},
    {kKeyF4, kCtrlBit, NoteHasFocus, &PasteText},
    {kKeyF4, kNoModifier, None, &NextBackColor},
    {kKeyF5, kCtrlBit, None, &SelectWholeNote},
    {kKeyF5, kNoModifier, None, &NextTextColor},
    {kKeyF6, kNoModifier, None, &SwitchBold},
    {kKeyF7, kNoModifier, None, &SwitchItalic},
    {kKeyF8, kNoModifier, None, &FontSmaller},
    {kKeyF9, kNoModifier, None, &FontLarger},
    {kKeyF11, kNoModifier, None, &ChooseFont},
    {kKeyF12, kNoModifier, None, &SwitchAlwaysOnTop},
};

// A plain row matches whenever the guard lets the key through, as with shift 0. A row with
// modifiers needs the exact value, so Ctrl+Shift+F1 matches none of the Shift, Ctrl or plain F1
// rows and runs nothing.
bool ModifierMatches(const CommandRow& row, std::int16_t shift) {
    if (row.shift == kNoModifier) {
        return !PlainKeyGuardHolds(shift);
    }
    return row.shift == shift;
}

// Only NoteHasFocus asks anything of the window; None and any other value pass.
bool ConditionHolds(Condition condition, const CommandTarget& target) {
    switch (condition) {
        case NoteHasFocus:
            return target.form.ActiveControlIsTextBox();
        case None:
            break;
    }
    return true;
}

}  // namespace

std::span<const CommandRow> CommandTable() {
    return kCommandRows;
}

// Values 0 and 8 or above pass; any value from 1 to 7 stops a command of the key pressed alone.
bool PlainKeyGuardHolds(std::int16_t shift) {
    return shift > 0 && shift < 8;
}

const CommandRow* FindCommandRow(std::int16_t keyCode, std::int16_t shift) {
    for (const CommandRow& row : kCommandRows) {
        if (row.keyCode == keyCode && ModifierMatches(row, shift)) {
            return &row;
        }
    }
    return nullptr;
}

// A failing condition ends the search: Ctrl+F3 with the focus off the note runs nothing, and no
// later F3 row is tried.
void RunKeyCommand(const CommandTarget& target, std::int16_t keyCode, std::int16_t shift) {
    const CommandRow* row = FindCommandRow(keyCode, shift);
    if (row != nullptr && ConditionHolds(row->condition, target)) {
        row->run(target);
    }
}

}  // namespace commands
