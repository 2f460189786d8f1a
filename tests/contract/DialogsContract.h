#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Keystrokes.h"
#include "platform/Text.h"

namespace contract {

using platform::NamedKey;

// What became of one opening of the find dialog.
struct FindDialogRun {
    // As the dialog first showed: where the focus was, and the search box's selection.
    bool searchBoxFocused = false;
    platform::Text searchBoxSelection;
    // After the keys: whether the dialog still stood open, the search text the program
    // stored, and the note's selection.
    bool openAfterKeys = false;
    platform::Text storedFindText;
    std::int32_t noteSelStart = -1;
    std::int32_t noteSelLength = -1;
};

// What became of one opening of the about box.
struct AboutBoxRun {
    bool okFocused = false;
    bool openAfterKeys = false;
};

// The secondary windows of one platform, each built as the program builds it, over a note in
// memory, and driven through the window's own entry points as the user drives it.
struct DialogsDriver {
    virtual ~DialogsDriver() = default;
    // Opens the find dialog over a note holding `note` (caret at its start), its search box
    // filled with `typed`, shows it modal and presses `keys` in turn on the control holding the
    // focus; a dialog still open after them is closed by its close box.
    virtual FindDialogRun RunFindDialog(const platform::Text& note, const platform::Text& typed,
                                        const std::vector<NamedKey>& keys) = 0;
    // Opens the about box modal and presses `keys` as above.
    virtual AboutBoxRun RunAboutBox(const std::vector<NamedKey>& keys) = 0;
};

struct DialogsRow {
    std::string name;
    std::function<void(DialogsDriver&)> check;
};

inline std::vector<DialogsRow> DialogsRows() {
    const platform::Text note = u"un mot, un autre mot";
    return {
        {"the find dialog shows with the focus in its search box, the text selected",
         [note](DialogsDriver& driver) {
             const FindDialogRun run = driver.RunFindDialog(note, u"mot", {});
             EXPECT_TRUE(run.searchBoxFocused);
             EXPECT_EQ(run.searchBoxSelection, u"mot");
         }},
        {"Enter in the search box finds the next match and leaves the dialog open",
         [note](DialogsDriver& driver) {
             const FindDialogRun run = driver.RunFindDialog(note, u"mot", {NamedKey::Enter});
             EXPECT_TRUE(run.openAfterKeys);
             EXPECT_EQ(run.noteSelStart, 3);
             EXPECT_EQ(run.noteSelLength, 3);
             EXPECT_EQ(run.storedFindText, u"mot");
         }},
        {"Enter again finds the match after it",
         [note](DialogsDriver& driver) {
             const FindDialogRun run =
                 driver.RunFindDialog(note, u"mot", {NamedKey::Enter, NamedKey::Enter});
             EXPECT_TRUE(run.openAfterKeys);
             EXPECT_EQ(run.noteSelStart, 17);
             EXPECT_EQ(run.noteSelLength, 3);
         }},
        {"Enter with nothing to find searches nothing and leaves the dialog open",
         [note](DialogsDriver& driver) {
             const FindDialogRun run = driver.RunFindDialog(note, u"", {NamedKey::Enter});
             EXPECT_TRUE(run.openAfterKeys);
             EXPECT_EQ(run.noteSelStart, 0);
             EXPECT_EQ(run.noteSelLength, 0);
         }},
        {"Esc in the find dialog is Annuler: it closes and keeps the search text",
         [note](DialogsDriver& driver) {
             const FindDialogRun run = driver.RunFindDialog(note, u"autre", {NamedKey::Escape});
             EXPECT_FALSE(run.openAfterKeys);
             EXPECT_EQ(run.storedFindText, u"autre");
             EXPECT_EQ(run.noteSelLength, 0);
         }},
        {"the about box shows with the focus on OK",
         [](DialogsDriver& driver) { EXPECT_TRUE(driver.RunAboutBox({}).okFocused); }},
        {"Esc leaves the about box open: it has no cancel button",
         [](DialogsDriver& driver) {
             EXPECT_TRUE(driver.RunAboutBox({NamedKey::Escape}).openAfterKeys);
         }},
        {"Enter presses the focused OK button, which closes the about box",
         [](DialogsDriver& driver) {
             EXPECT_FALSE(driver.RunAboutBox({NamedKey::Enter}).openAfterKeys);
         }},
    };
}

// Runs every row on fresh dialogs from `makeDriver`.
inline void CheckDialogsRows(const std::function<std::unique_ptr<DialogsDriver>()>& makeDriver) {
    for (const DialogsRow& row : DialogsRows()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<DialogsDriver> driver = makeDriver();
        row.check(*driver);
    }
}

}  // namespace contract
