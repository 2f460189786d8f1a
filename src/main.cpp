#include <signal.h>

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "about/qt/Feuille2Window.h"
#include "mainwindow/CommandLine.h"
#include "mainwindow/qt/Feuille1Window.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/qt/DisplayChoice.h"
#include "platform/qt/DisplayLoss.h"
#include "platform/qt/InputOrder.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TerminationRequests.h"
#include "search/qt/FrmFindWindow.h"

int main(int argc, char* argv[]) {
    // A file-size limit makes a write fail, reported like a full disk, instead of ending the
    // program with everything typed since the last save.
    ::signal(SIGXFSZ, SIG_IGN);
    // --version and --help answer before anything else starts, so that they need no display
    // and leave the files alone.
    const auto answer = mainwindow::ReadCommandLine(
        std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), PAPIREL_VERSION);
    if (!answer.openWindow) {
        std::fputs(answer.standardOutput.c_str(), stdout);
        std::fputs(answer.standardError.c_str(), stderr);
        return answer.exitStatus;
    }

    // Qt sees only the program's name, no argument of the user's, and the platforms to try
    // when the user has named none.
    const QByteArray userPlatform = qgetenv("QT_QPA_PLATFORM");
    QByteArray platforms = platform::qt::PlatformsToTry(userPlatform, qgetenv("DISPLAY"));
    char programName[] = "papirel";
    char platformOption[] = "-platform";
    char* qtArgv[] = {argc > 0 ? argv[0] : programName, platformOption, platforms.data(), nullptr};
    int qtArgc = platforms.isEmpty() ? 1 : 3;
    std::optional<platform::qt::DisplayStartGuard> displayStart(std::in_place, userPlatform);
    QApplication application(qtArgc, qtArgv);
    displayStart.reset();
    // The window class (WM_CLASS) and the desktop entry's name tie the window to the entry.
    QApplication::setApplicationName(QStringLiteral("papirel"));
    QApplication::setDesktopFileName(QStringLiteral("papirel"));
    // The program ends through its own shutdown sequence, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::qt::DeliverInputInArrivalOrder();

    platform::PosixFileSystem files;
    platform::qt::QtPlatform qtPlatform(files);
    mainwindow::ProgramState state;
    mainwindow::qt::Feuille1Window window(qtPlatform.services(), state,
                                          {search::qt::BuildFindDialog, about::qt::BuildAboutBox});

    // Log-off and the termination signals end the program the way the Quit button does.
    platform::qt::TerminationRequests termination;
    QObject::connect(&termination, &platform::qt::TerminationRequests::requested, &window,
                     &mainwindow::qt::Feuille1Window::CloseForSystem);

    // Without a display no window can be shown, but the settings and the note can be saved.
    platform::qt::WatchForDisplayLoss([&window] { window.Logic().Form_DisplayLost(); });

    window.Start();
    // A termination request that came during start-up has already run the shutdown sequence;
    // a copy that found another one holding this note has brought it to the front.
    if (window.Unloaded() || qtPlatform.app.EndRequested()) {
        return 0;
    }
    return QApplication::exec();
}
