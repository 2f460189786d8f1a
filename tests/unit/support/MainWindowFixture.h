#pragma once

#include <functional>
#include <string>

#include "mainwindow/Feuille1.h"
#include "mainwindow/Feuille1Design.h"
#include "platform/memory/MemoryControls.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "support/MemoryAboutBox.h"
#include "support/MemoryFindDialog.h"

namespace testsupport {

// The main window over the in-memory platform, as the toolkit would build it: the client
// area, the bar with its one-pixel border and the two buttons at their design sizes, and the
// events wired to the window's handlers. The program lives in /opt/notes as "papirel".
struct MainWindowFixture {
    MainWindowFixture() {
        form.SetClientSize(mainwindow::design::kClientWidth, mainwindow::design::kClientHeight);
        note.onChange = [this] { feuille1.Texte1_Change(); };
        form.onUnload = [this](std::int16_t& cancel) {
            cancel = feuille1.Form_QueryUnload() ? 0 : 1;
        };
    }

    // The twips of one pixel on the 96 DPI screen the design sizes were made for.
    static constexpr double kTwipsPerPixel = 15;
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
    platform::memory::MemoryContainer bar{mainwindow::design::kBarreBoutons,
                                          mainwindow::design::kBarBorderPixels* kTwipsPerPixel};
    platform::memory::MemoryControl quit{mainwindow::design::kCommandeQuitter};
    platform::memory::MemoryControl copyright{mainwindow::design::kCommandeCopyright};
    mainwindow::ProgramState state;
    MemoryFindDialogBuilder findDialogs;
    MemoryAboutBoxBuilder aboutBoxes;
    mainwindow::Feuille1 feuille1{{form, note, bar, quit, copyright},
                                  platform.services(),
                                  state,
                                  {std::ref(findDialogs), std::ref(aboutBoxes)}};
};

}  // namespace testsupport
