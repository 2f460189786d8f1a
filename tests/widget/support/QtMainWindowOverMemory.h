#pragma once

#include <functional>

#include "../unit/support/MemoryAboutBox.h"
#include "mainwindow/qt/Feuille1Window.h"
#include "platform/memory/MemoryServices.h"
#include "search/qt/FrmFindWindow.h"

namespace widgettests {

// The real main window, started, over the in-memory services, with the Qt find dialog and the
// in-memory about box, which counts its openings.
struct QtMainWindowOverMemory {
    QtMainWindowOverMemory() { window.Start(); }

    platform::memory::MemoryPlatform memory;
    mainwindow::ProgramState state;
    testsupport::MemoryAboutBoxBuilder aboutBoxes;
    mainwindow::qt::Feuille1Window window{
        memory.services(), state, {search::qt::BuildFindDialog, std::ref(aboutBoxes)}};
};

}  // namespace widgettests
