#include <ole2.h>
#include <windows.h>

#include "about/win32/Feuille2Window.h"
#include "mainwindow/win32/Feuille1Window.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Platform.h"
#include "search/win32/FrmFindWindow.h"

namespace {

int RunProgram() {
    platform::win32::Win32FileSystem files;
    platform::win32::Win32Platform win32(files);
    mainwindow::ProgramState state;
    mainwindow::win32::Feuille1Window window(
        win32.services(), state, {search::win32::BuildFindDialog, about::win32::BuildAboutBox});
    // A copy that found another one holding this note, or a start-up that already ran the
    // shutdown sequence, has posted the quit message: the loop ends at once.
    window.Start();
    return window.Run();
}

}  // namespace

// The program takes no arguments: the command line is not read.
int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
    // The shell's Open may hand the file to an extension that needs COM, in a single-threaded
    // apartment as the shell asks; the note's drag and drop needs OLE, which starts both.
    const HRESULT ole = ::OleInitialize(nullptr);
    const int status = RunProgram();
    if (SUCCEEDED(ole)) {
        ::OleUninitialize();
    }
    return status;
}
