#pragma once

#include <string>

#include "mainwindow/Feuille1.h"
#include "platform/memory/MemoryControls.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "support/MemoryAboutBox.h"
#include "support/MemoryFindDialog.h"

namespace testsupport {

// The main window over the in-memory platform, as the toolkit would build it: client area
// 6720 by 4785 twips, a bar 374 high with a one-pixel border, the two buttons, and the
// events wired to the window's handlers. The program lives in /opt/notes as "papirel".
struct MainWindowFixture {
    MainWindowFixture() {
        form.SetClientSize(6720, 4785);
        note.onChange = [this] { feuille1.Texte1_Change(); };
        form.onUnload = [this] {
            std::int16_t cancel = 0;
            feuille1.Form_Unload(cancel);
        };
    }

    static constexpr const char16_t* kNotePath = u"/opt/notes/papirel.txt";
    static constexpr const char16_t* kIniPath = u"/opt/notes/papirel.ini";

    void Start() {
        feuille1.Form_Initialize();
        feuille1.Form_Load();
    }

    void Quit() { feuille1.Commande_quitter_Click(); }

    std::string File(const char16_t* path) const {
        const auto found = platform.files.files.find(path);
        return found == platform.files.files.end() ? std::string() : found->second;
    }
    bool Has(const char16_t* path) const { return platform.files.files.contains(path); }

    platform::memory::MemoryPlatform platform;
    platform::memory::MemoryWindow form;
    platform::memory::MemoryTextBox note;
    platform::memory::MemoryContainer bar{0, 0, 6720, 374, 15};
    platform::memory::MemoryControl quit{0, 0, 1215, 300};
    platform::memory::MemoryControl copyright{0, 0, 300, 300};
    mainwindow::ProgramState state;
    MemoryFindDialogLoader findDialogs;
    MemoryAboutBoxFactory aboutBoxes;
    mainwindow::Feuille1 feuille1{
        {form, note, bar, quit, copyright}, platform.services(), state, {findDialogs, aboutBoxes}};
};

}  // namespace testsupport
