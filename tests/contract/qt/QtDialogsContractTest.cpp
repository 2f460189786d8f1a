/*
 * Drives the Qt find dialog and about box offscreen, their logic over an in-memory note and
 * in-memory services, owned by a hidden main widget. Each run queues a zero-delay timer before
 * ShowModal. The timer fires inside the modal loop, records what the dialog first shows, presses
 * the keys through QTest and closes any dialog still open so that ShowModal returns. The run reads
 * the search state and the note's selection afterwards.
 */
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "DialogsContract.h"
#include "about/qt/Feuille2Window.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "platform/qt/QtWindow.h"
#include "search/FrmFind.h"
#include "search/qt/FrmFindWindow.h"

namespace {

using contract::NamedKey;

Qt::Key QtKeyOf(NamedKey key) {
    // Enter maps to Return; any other key maps to Escape.
    return key == NamedKey::Enter ? Qt::Key_Return : Qt::Key_Escape;
}

// Presses `keys` in turn on the control of `dialog` holding the focus, while the dialog stands
// open, and says whether it still does after them; a dialog left open is closed by its close
// box.
bool PressKeys(QDialog& dialog, const std::vector<NamedKey>& keys) {
    for (const NamedKey key : keys) {
        if (!dialog.isVisible()) {
            break;
        }
        // Keys go to the focused child as a user's would, falling back to the dialog itself when
        // nothing in it holds the focus.
        QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
        QTest::keyClick(focus, QtKeyOf(key));
    }
    const bool open = dialog.isVisible();
    // Closing a dialog that still stands ends its modal loop, so that ShowModal returns.
    if (open) {
        dialog.close();
    }
    return open;
}

// The Qt dialogs offscreen, over a note in memory.
struct QtDialogs : contract::DialogsDriver {
    QtDialogs() { search.FindDirection = Module1::kDown; }

    contract::FindDialogRun RunFindDialog(const platform::Text& text, const platform::Text& typed,
                                          const std::vector<NamedKey>& keys) override {
        note.SetText(text);
        search::qt::FrmFindWindow dialog(&mainWidget);
        search::FrmFind frmFind(dialog.Controls(), mainForm,
                                {search, note, platform.os, platform.messages});
        dialog.Connect(frmFind);
        frmFind.Form_Load();
        dialog.SearchBox().SetText(typed);
        contract::FindDialogRun run;
        // The zero-delay timer runs on the loop that ShowModal starts, so the look happens with
        // the dialog shown. The captures by reference stay valid because they are used before
        // ShowModal returns.
        QTimer::singleShot(0, [&] {
            run.searchBoxFocused = dialog.focusWidget() == &dialog.SearchBox();
            run.searchBoxSelection = dialog.SearchBox().SelText();
            run.openAfterKeys = PressKeys(dialog, keys);
        });
        dialog.Form().ShowModal();
        run.storedFindText = search.FindText;
        run.noteSelStart = note.SelStart();
        run.noteSelLength = note.SelLength();
        return run;
    }

    contract::AboutBoxRun RunAboutBox(const std::vector<NamedKey>& keys) override {
        about::qt::Feuille2Window box(&mainWidget, mainForm);
        box.Logic().Form_Load();
        contract::AboutBoxRun run;
        QTimer::singleShot(0, [&] {
            run.okFocused = box.focusWidget() == box.OkButton();
            run.openAfterKeys = PressKeys(box, keys);
        });
        box.Logic().Form().ShowModal();
        return run;
    }

    platform::memory::MemoryPlatform platform;
    QWidget mainWidget;
    // Declared after mainWidget so the widget it wraps already exists.
    platform::qt::QtWindow mainForm{&mainWidget};
    platform::memory::MemoryTextBox note;
    Module1 search;
};

TEST(DialogsContract, Qt) {
    contract::CheckDialogsRows([] { return std::make_unique<QtDialogs>(); });
}

}  // namespace
