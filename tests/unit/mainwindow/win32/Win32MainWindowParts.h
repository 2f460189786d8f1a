#pragma once

#include <functional>

#include "mainwindow/win32/Feuille1Window.h"
#include "platform/memory/MemoryServices.h"
#include "support/MemoryAboutBox.h"
#include "support/MemoryFindDialog.h"

namespace testsupport {

// The Win32 main window over the in-memory services: real system windows and messages, files
// and settings in memory.
struct Win32MainWindowParts {
    platform::memory::MemoryPlatform platform;
    mainwindow::ProgramState state;
    MemoryFindDialogBuilder findDialogs;
    MemoryAboutBoxBuilder aboutBoxes;
    mainwindow::win32::Feuille1Window window{
        platform.services(), state, {std::ref(findDialogs), std::ref(aboutBoxes)}};
};

}  // namespace testsupport
