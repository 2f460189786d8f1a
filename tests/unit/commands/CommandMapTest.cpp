/*
 * Pins the table that maps a key code and a modifier value to a command. kExpected lists every
 * combination that must run something; the first test walks all 256 key codes and the modifier
 * values 0..7 through FindCommandRow and compares the row's function pointer. Further tests check
 * which rows wait for the note to have the focus, the range guard for plain keys, and through
 * KeyboardFixture how focus, Alt and F10 behave once keys reach the main window.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "commands/AppearanceCommands.h"
#include "commands/CommandMap.h"
#include "commands/LineBreakConversion.h"
#include "commands/MapCommands.h"
#include "support/KeyboardFixture.h"

namespace {

using namespace commands;
using testsupport::MemoryFindDialog;
using Command = void (*)(const CommandTarget&);
using KeyAndShift = std::pair<std::int16_t, std::int16_t>;

// ConvertLineBreaks and UndoLineBreakConversion are also called with a box and an undo text
// elsewhere; the declared pointer type selects the CommandTarget overload.
void (*const kConvert)(const CommandTarget&) = &ConvertLineBreaks;
void (*const kUndo)(const CommandTarget&) = &UndoLineBreakConversion;

// Every combination that runs a command; all others run nothing.
const std::map<KeyAndShift, Command> kExpected = {
    {{kKeyA, 2}, &SelectWholeNote},
    {{kKeyF1, 1}, kConvert},
    {{kKeyF1, 2}, kUndo},
    {{kKeyF1, 0}, &ShowHelp},
    {{kKeyF2, 2}, &OpenCompanionFile},
    {{kKeyF2, 0}, &InsertDate},
    {{kKeyF3, 1}, &OpenFindDialog},
    {{kKeyF3, 2}, &ContinueSearch},
    {{kKeyF3, 0}, &SaveNote},
    {{kKeyF4, 3}, &EmptyClipboard},
    {{kKeyF4, 2}, &PasteText},
    {{kKeyF4, 0}, &NextBackColor},
    {{kKeyF5, 2}, &SelectWholeNote},
    {{kKeyF5, 0}, &NextTextColor},
    {{kKeyF6, 0}, &SwitchBold},
    {{kKeyF7, 0}, &SwitchItalic},
    {{kKeyF8, 0}, &FontSmaller},
    {{kKeyF9, 0}, &FontLarger},
    {{kKeyF11, 0}, &ChooseFont},
    {{kKeyF12, 0}, &SwitchAlwaysOnTop},
};

TEST(CommandMap, EachKeyAndModifierValueSelectsItsCommandOrNone) {
    for (std::int16_t key = 0; key <= 255; ++key) {
        // Modifier values are bit sums, 1 Shift, 2 Ctrl and 4 Alt, so 3 is Ctrl+Shift and 4..7 all
        // include Alt, which has no row.
        for (std::int16_t shift = 0; shift <= 7; ++shift) {
            SCOPED_TRACE(testing::Message() << "key " << key << ", modifiers " << shift);
            const CommandRow* row = FindCommandRow(key, shift);
            const auto expected = kExpected.find({key, shift});
            if (expected == kExpected.end()) {
                EXPECT_EQ(row, nullptr);
            } else {
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(row->run, expected->second);
            }
        }
    }
}

TEST(CommandMap, OnlyTheFindCommandsAndCtrlF4WaitForTheNoteToHaveTheFocus) {
    for (const CommandRow& row : CommandTable()) {
        // Three rows carry NoteHasFocus: Ctrl+F4 paste, Shift+F3 find and Ctrl+F3 continue; every
        // other row runs whoever has the focus.
        const bool paste = row.keyCode == kKeyF4 && row.shift == kCtrlBit;
        const bool find =
            row.keyCode == kKeyF3 && (row.shift == kShiftBit || row.shift == kCtrlBit);
        EXPECT_EQ(row.condition, paste || find ? Condition::NoteHasFocus : Condition::None)
            << "key " << row.keyCode << ", modifiers " << row.shift;
    }
}

TEST(CommandMap, PlainKeyGuardStopsEveryModifierTheToolkitDelivers) {
    // Holding means the plain-key command is blocked: false for 0, true for 1..7.
    EXPECT_FALSE(PlainKeyGuardHolds(0));
    for (std::int16_t shift = 1; shift <= 7; ++shift) {
        EXPECT_TRUE(PlainKeyGuardHolds(shift)) << shift;
    }
    // The guard is the range test itself, not a comparison with 0.
    EXPECT_FALSE(PlainKeyGuardHolds(8));
    EXPECT_FALSE(PlainKeyGuardHolds(-1));
}

class KeyDown : public testing::Test, protected testsupport::KeyboardFixture {};

TEST_F(KeyDown, CtrlF4DoesNothingWhileAButtonHasTheFocus) {
    Load("note");
    platform.clipboard.SetText(u"collé ");
    form.activeIsTextBox = false;
    // With activeIsTextBox false the paste is dropped, not kept until the note gets the focus.
    Press(kKeyF4, kCtrl);
    EXPECT_EQ(note.GetText(), u"note");
    EXPECT_EQ(note.Tag(), u"False");

    form.activeIsTextBox = true;
    Press(kKeyF4, kCtrl);
    // The paste goes in at the caret, which is at 0 after loading, and the change marks the note.
    EXPECT_EQ(note.GetText(), u"collé note");
    EXPECT_EQ(note.Tag(), u"True");
}

TEST_F(KeyDown, FindCommandsActOnlyWhileTheNoteHasTheFocus) {
    Load("abcabc");
    findDialogs.whileOpen = [](MemoryFindDialog& dialog) {
        dialog.Text1.Type(u"abc");
        dialog.PressEsc();
    };
    form.activeIsTextBox = false;
    Press(kKeyF3, kShift);
    Press(kKeyF3, kCtrl);
    EXPECT_EQ(findDialogs.openings, 0);

    form.activeIsTextBox = true;
    // With no search text yet, Ctrl+F3 opens the dialog; the callback types abc and closes with
    // Esc, and the text is kept for the next search.
    Press(kKeyF3, kCtrl);
    EXPECT_EQ(findDialogs.openings, 1) << "Ctrl+F3 without a search text opens the dialog";
    Press(kKeyF3, kCtrl);
    // The search starts at the caret, 0, so it selects the first abc.
    EXPECT_EQ(note.SelStart(), 0);
    EXPECT_EQ(note.SelLength(), 3);
    Press(kKeyF3, kShift);
    // Shift+F3 opens the dialog again even though a search text is held.
    EXPECT_EQ(findDialogs.openings, 2);
    EXPECT_EQ(note.Tag(), u"False");
}

TEST_F(KeyDown, CtrlAAndCtrlF5SelectTheWholeNoteWhoeverHasTheFocus) {
    for (std::int16_t key : {kKeyA, kKeyF5}) {
        // A new window for each key, so the second key's selection does not rest on the first's.
        MainWindowFixture window;
        window.platform.files.files[kNotePath] = "une\r\nnote";
        window.Start();
        window.form.activeIsTextBox = false;
        window.feuille1.Form_KeyDown(key, kCtrl);
        EXPECT_TRUE(window.note.HasFocus()) << key;
        EXPECT_EQ(window.note.SelStart(), 0);
        // The length 9 counts the CR and LF in "une\r\nnote" as two characters.
        EXPECT_EQ(window.note.SelLength(), 9);
    }
}

TEST_F(KeyDown, AltWithAnyKeyAndF10DoNothing) {
    Load("texte");
    for (std::int16_t key = kKeyF1; key <= kKeyF12; ++key) {
        for (std::int16_t shift = 4; shift <= 7; ++shift) {
            Press(key, shift);
        }
    }
    for (std::int16_t shift = 0; shift <= 7; ++shift) {
        Press(kKeyF10, shift);
    }
    EXPECT_EQ(note.GetText(), u"texte");
    EXPECT_EQ(note.Tag(), u"False");
    EXPECT_TRUE(platform.messages.shown.empty());
    EXPECT_TRUE(platform.fonts.offered.empty());
    // Only the band call made at start; no command ran, and background 14, size 11 and mode -1 are
    // still the defaults.
    EXPECT_EQ(form.bandCalls, std::vector<bool>{true});
    EXPECT_EQ(state.Global.BackColorIndex, 14);
    EXPECT_EQ(state.Global.FontSizePt, 11);
    EXPECT_EQ(state.Global.AlwaysOnTop, -1);
}

}  // namespace
