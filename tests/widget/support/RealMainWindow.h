#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "about/AboutBox.h"
#include "mainwindow/qt/Feuille1Window.h"
#include "platform/memory/MemoryServices.h"
#include "platform/qt/QtPlatform.h"
#include "search/FindDialogWindow.h"

namespace widgettests {

// Neither secondary window is opened by these tests.
inline std::unique_ptr<search::FindDialogWindow> NoFindDialog(const platform::Window& /*owner*/) {
    ADD_FAILURE() << "the find dialog was opened";
    return nullptr;
}

inline std::unique_ptr<about::AboutBox> NoAboutBox(const platform::Window& /*mainForm*/) {
    ADD_FAILURE() << "the about box was opened";
    return nullptr;
}

// Runs `look` on the next modal widget that opens, from the event loop it runs.
inline void WhenModalOpens(std::function<void(QWidget*)> look) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, look] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            look(modal);
        }
    });
    timer->start();
}

// The real main window over Qt's services but for the application (so that quitting does not
// end the test's event loops), the files, the environment, the message boxes and the font
// chooser, which the test watches, and the clock, the background writer and the instance lock,
// so that nothing runs on another thread or outside the test. The program is
// /opt/notes/papirel.
struct MainWindowParts {
    explicit MainWindowParts(platform::FontChooser* fonts = nullptr)
        : services{app,      qt.screen, qt.clipboard,
                   messages, qt.keys,   fonts ? *fonts : memoryFonts,
                   files,    qt.os,     clock,
                   writer,   instances, environment,
                   qt.log},
          window(services, state, {NoFindDialog, NoAboutBox}) {}

    platform::memory::MemoryApplication app;
    platform::memory::MemoryFileSystem files;
    platform::qt::QtPlatform qt{files};
    platform::memory::MemoryMessageBoxes messages;
    platform::memory::MemoryFontChooser memoryFonts;
    platform::memory::MemoryClock clock;
    platform::memory::MemoryBackgroundWriter writer{files, qt.log};
    platform::memory::MemoryInstanceLock instances;
    platform::memory::MemoryEnvironment environment;
    platform::Services services;
    mainwindow::ProgramState state;
    mainwindow::qt::Feuille1Window window;
};

// The real main window, started as the program starts it, with the settings file and the note
// file given (none when empty).
class RealMainWindow : public testing::Test, protected MainWindowParts {
protected:
    explicit RealMainWindow(platform::FontChooser* fonts = nullptr,
                            const platform::Bytes& settingsFile = {},
                            const platform::Bytes& noteFile = {})
        : MainWindowParts(fonts) {
        if (!settingsFile.empty()) {
            files.files[u"/opt/notes/papirel.ini"] = settingsFile;
        }
        if (!noteFile.empty()) {
            files.files[u"/opt/notes/papirel.txt"] = noteFile;
        }
        window.Start();
        QApplication::processEvents();
        window.Note().Widget()->setFocus();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    bool Topmost() const { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
};

}  // namespace widgettests
