/*
 * Carries out the main window's two find commands. ShowFindDialog builds a fresh dialog, connects
 * it to a new FrmFind, runs its load handler, fills the search box and case box from the stored
 * state, then shows it modally at its remembered place, with the main window out of the topmost
 * band meanwhile. FindAgain repeats a search step without the dialog when a search text exists.
 */
#include "search/FindCommands.h"

#include <memory>

#include "helpers/Flags.h"
#include "helpers/Placement.h"
#include "helpers/TopmostBand.h"

namespace search {

using platform::Text;

namespace {

// What the search box shows at opening: the note's selection, else the last search text.
Text PrefillText(const SearchTarget& step) {
    Text selected = step.control.SelText();
    return selected.empty() ? step.state.FindText : selected;
}

void PlaceDialog(const FindCommandTarget& target, platform::Window& dialog) {
    const Module1& state = target.step.state;
    // FindPlaced is set only when a close left a position that fits in 16 bits; otherwise the
    // dialog is centred.
    if (state.FindPlaced != 0) {
        dialog.SetLeft(state.FindLeft);
        dialog.SetTop(state.FindTop);
    } else {
        helpers::CenterOverForm(target.form, dialog);
    }
}

}  // namespace

void ShowFindDialog(const FindCommandTarget& target) {
    Module1& state = target.step.state;
    std::unique_ptr<FindDialogWindow> dialog = target.buildDialog(target.form);
    const FrmFindControls controls = dialog->Controls();
    FrmFind frmFind(controls, target.form, target.step);
    dialog->Connect(frmFind);
    frmFind.Form_Load();

    controls.Text1.SetText(PrefillText(target.step));
    // A new search makes the first step start at the selection instead of past an earlier
    // occurrence.
    state.FindNewSearch = helpers::kTrue;
    if (state.FindMatchCase != 0) {
        controls.chkCase.SetValue(1);
    }
    helpers::WithTopmostLifted(target.form, target.global, [&] {
        PlaceDialog(target, controls.form);
        controls.form.ShowModal();
        // The toolkit's dialog goes while the handlers it was connected to still exist.
        dialog.reset();
    });
}

void FindAgain(const FindCommandTarget& target) {
    // An empty text would make FindNext do nothing, so the dialog is opened to get one.
    if (!target.step.state.FindText.empty()) {
        FindNext(target.step);
    } else {
        ShowFindDialog(target);
    }
}

}  // namespace search
