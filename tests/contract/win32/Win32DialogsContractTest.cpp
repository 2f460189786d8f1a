#include <windows.h>

#include <memory>
#include <vector>

#include "DialogsContract.h"
#include "about/win32/Feuille2Window.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "platform/win32/MessagePump.h"
#include "platform/win32/Win32Window.h"
#include "search/FrmFind.h"
#include "search/win32/FrmFindWindow.h"

namespace {

using contract::NamedKey;

// What the timer of one modal run works through: it looks at the window as it first shows,
// then presses one key per tick on the control holding the focus, as the user would, and at
// the end says whether the window still stands and closes it by its close box. The timer's
// procedure takes no context, hence these.
struct ModalRun {
    HWND window = nullptr;
    std::function<void()> look;
    std::vector<NamedKey> keys;
    std::size_t pressed = 0;
    bool looked = false;
    bool openAfterKeys = false;
};
ModalRun* current = nullptr;

void CALLBACK Tick(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    ModalRun& run = *current;
    if (!run.looked) {
        run.looked = true;
        run.look();
        return;
    }
    if (run.pressed < run.keys.size() && ::IsWindowVisible(run.window)) {
        const WPARAM key = run.keys[run.pressed++] == NamedKey::Enter ? VK_RETURN : VK_ESCAPE;
        const HWND focus = ::GetFocus() != nullptr ? ::GetFocus() : run.window;
        ::PostMessageW(focus, WM_KEYDOWN, key, 1);
        ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        return;
    }
    run.openAfterKeys = ::IsWindowVisible(run.window) != 0;
    run.pressed = run.keys.size();
    ::PostMessageW(run.window, WM_CLOSE, 0, 0);
}

// Shows `form` modal while the timer plays `run`; true when the window stood open after the
// keys.
bool RunModal(platform::win32::Win32Window& form, ModalRun& run) {
    run.window = form.Handle();
    current = &run;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, Tick);
    form.ShowModal();
    ::KillTimer(nullptr, timer);
    current = nullptr;
    testsupport::HandleWaitingMessages();
    return run.openAfterKeys;
}

// The Win32 dialogs over a note in memory, owned by a main window of their own.
struct Win32Dialogs : contract::DialogsDriver {
    Win32Dialogs() { search.FindDirection = Module1::kDown; }

    contract::FindDialogRun RunFindDialog(const platform::Text& text, const platform::Text& typed,
                                          const std::vector<NamedKey>& keys) override {
        note.SetText(text);
        search::win32::FrmFindWindow dialog(mainForm.Handle());
        search::FrmFind frmFind(dialog.Controls(), mainForm,
                                {search, note, platform.os, platform.messages});
        dialog.Connect(frmFind);
        frmFind.Form_Load();
        dialog.SearchBox().SetText(typed);
        contract::FindDialogRun result;
        ModalRun run;
        run.keys = keys;
        run.look = [&] {
            result.searchBoxFocused = ::GetFocus() == dialog.SearchBox().Handle();
            result.searchBoxSelection = dialog.SearchBox().SelText();
        };
        result.openAfterKeys = RunModal(dialog.Form(), run);
        result.storedFindText = search.FindText;
        result.noteSelStart = note.SelStart();
        result.noteSelLength = note.SelLength();
        return result;
    }

    contract::AboutBoxRun RunAboutBox(const std::vector<NamedKey>& keys) override {
        about::win32::Feuille2Window box(mainForm.Handle(), mainForm);
        box.Logic().Form_Load();
        contract::AboutBoxRun result;
        ModalRun run;
        run.keys = keys;
        run.look = [&] { result.okFocused = ::GetFocus() == box.OkButton().Handle(); };
        result.openAfterKeys = RunModal(box.Form(), run);
        return result;
    }

    platform::memory::MemoryPlatform platform;
    platform::win32::Win32Window mainForm{u"Papirel"};
    platform::memory::MemoryTextBox note;
    Module1 search;
};

TEST(DialogsContract, Win32) {
    contract::CheckDialogsRows([] { return std::make_unique<Win32Dialogs>(); });
}

}  // namespace
