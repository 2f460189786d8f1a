#include "search/FindCommands.h"

#include <memory>

#include "commands/TopmostPause.h"
#include "helpers/Flags.h"
#include "helpers/Placement.h"
#include "mainwindow/Feuille1.h"

namespace search {

using platform::Text;

namespace {

// What the search box shows at opening: the note's selection, else the last search text.
Text PrefillText(mainwindow::Feuille1& feuille1) {
    Text selected = feuille1.Controls().Texte1.SelText();
    return selected.empty() ? feuille1.State().Search.FindText : selected;
}

void PlaceDialog(mainwindow::Feuille1& feuille1, platform::Window& dialog) {
    const Module1& state = feuille1.State().Search;
    if (state.FindPlaced != 0) {
        dialog.SetLeft(state.FindLeft);
        dialog.SetTop(state.FindTop);
    } else {
        helpers::CenterOverForm(feuille1.Controls().form, dialog);
    }
}

}  // namespace

SearchTarget SearchTargetOf(mainwindow::Feuille1& feuille1) {
    const platform::Services services = feuille1.Services();
    return SearchTarget{feuille1.State().Search, feuille1.Controls().Texte1, services.os,
                        services.messages};
}

void ShowFindDialog(mainwindow::Feuille1& feuille1, FindDialogLoader& loader) {
    Module1& state = feuille1.State().Search;
    std::unique_ptr<FindDialogWindow> dialog = loader.Build(feuille1.Controls().form);
    const FrmFindControls controls = dialog->Controls();
    FrmFind frmFind(controls, feuille1.Controls().form, SearchTargetOf(feuille1));
    dialog->Connect(frmFind);
    frmFind.Form_Load();

    controls.Text1.SetText(PrefillText(feuille1));
    state.FindNewSearch = helpers::kTrue;
    if (state.FindMatchCase != 0) {
        controls.chkCase.SetValue(1);
    }
    commands::WithTopmostLifted(feuille1, [&] {
        PlaceDialog(feuille1, controls.form);
        controls.form.ShowModal();
        // The toolkit's dialog goes while the handlers it was connected to still exist.
        dialog.reset();
    });
}

void FindAgain(mainwindow::Feuille1& feuille1) {
    if (!feuille1.State().Search.FindText.empty()) {
        FindNext(SearchTargetOf(feuille1));
    } else {
        feuille1.ShowFindDialog();
    }
}

}  // namespace search
