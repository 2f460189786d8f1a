/*
 * Drives the find dialog and the about box over in-memory controls for the dialogs contract. Each
 * run builds the dialog's logic, loads it, then calls ShowModal, which runs the form's whileModal
 * hook while the form stands open. Inside that hook the run records what the dialog first shows,
 * then feeds the keys. After ShowModal returns, the run reads what the search left behind.
 * CheckDialogsRows makes a fresh MemoryDialogs for each row, so the search state and the note
 * start anew every time.
 */
#include <memory>

#include "DialogsContract.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "search/FrmFind.h"
#include "support/MemoryAboutBox.h"
#include "support/MemoryFindDialog.h"

namespace {

using contract::NamedKey;

// The in-memory dialogs, their keys taken as the toolkits take them.
struct MemoryDialogs : contract::DialogsDriver {
    // Searching down, as the main window's load sets it.
    MemoryDialogs() { search.FindDirection = Module1::kDown; }

    contract::FindDialogRun RunFindDialog(const platform::Text& text, const platform::Text& typed,
                                          const std::vector<NamedKey>& keys) override {
        note.SetText(text);
        testsupport::MemoryFindDialog dialog;
        // The logic gets the dialog's controls, the main form as its owner, and the search state,
        // note and platform services, all owned by this driver so they outlive the run.
        search::FrmFind frmFind(dialog.Controls(), mainForm,
                                {search, note, platform.os, platform.messages});
        dialog.Connect(frmFind);
        frmFind.Form_Load();
        // The typed text goes in after Form_Load, as a user would type it into the loaded dialog.
        dialog.Text1.SetText(typed);
        contract::FindDialogRun run;
        // The first look is taken before any key is pressed. Keys then stop at the first one that
        // unloads the form: with Enter then Esc, where Enter already closes it, only Enter is
        // pressed.
        dialog.form.whileModal = [&] {
            run.searchBoxFocused = dialog.Text1.HasFocus();
            run.searchBoxSelection = dialog.Text1.SelText();
            // The search box holds the focus throughout: each key goes to the dialog.
            for (const NamedKey key : keys) {
                if (!dialog.form.loaded) {
                    break;
                }
                // Any key other than Enter is pressed as Esc.
                key == NamedKey::Enter ? dialog.PressEnter() : dialog.PressEsc();
            }
            run.openAfterKeys = dialog.form.loaded;
        };
        dialog.form.ShowModal();
        // Read after ShowModal returns, these show the text the search stored and the span of the
        // note it selected.
        run.storedFindText = search.FindText;
        run.noteSelStart = note.SelStart();
        run.noteSelLength = note.SelLength();
        return run;
    }

    contract::AboutBoxRun RunAboutBox(const std::vector<NamedKey>& keys) override {
        testsupport::MemoryAboutBox box(mainForm);
        box.feuille2.Form_Load();
        contract::AboutBoxRun run;
        box.form.whileModal = [&] {
            run.okFocused = box.ok.focused;
            for (const NamedKey key : keys) {
                // Unlike the find dialog's loop, keys after the box unloads are skipped one by one
                // rather than ending the loop, which leaves the same result.
                if (box.form.loaded) {
                    box.PressKey(key);
                }
            }
            run.openAfterKeys = box.form.loaded;
        };
        box.form.ShowModal();
        return run;
    }

    platform::memory::MemoryPlatform platform;
    platform::memory::MemoryWindow mainForm;
    platform::memory::MemoryTextBox note;
    Module1 search;
};

TEST(DialogsContract, Memory) {
    contract::CheckDialogsRows([] { return std::make_unique<MemoryDialogs>(); });
}

}  // namespace
