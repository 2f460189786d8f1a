/*
 * Runs the main-window contract on the Qt main window offscreen, with its files and application
 * held in memory by the widget tests' parts. Each step that starts, resizes or closes the window
 * is followed by processEvents, so queued events are handled before the contract reads the state.
 */
#include <QApplication>
#include <memory>

#include "MainWindowContract.h"
#include "support/RealMainWindow.h"

namespace {

// The Qt main window offscreen, over the services the widget tests give it.
struct QtMainWindow : contract::MainWindowDriver, widgettests::MainWindowParts {
    void Start(const platform::Bytes& settings) override {
        if (!settings.empty()) {
            // The settings go to the path the window reads from and the test reads back; empty
            // settings leave no file.
            files.files[u"/opt/notes/papirel.ini"] = settings;
        }
        window.Start();
        QApplication::processEvents();
    }
    void Close() override {
        window.close();
        QApplication::processEvents();
    }
    void MaximiseThenMinimise() override {
        window.showMaximized();
        QApplication::processEvents();
        window.showMinimized();
        QApplication::processEvents();
    }
    // The state is read through the logic's form adapter, as the logic itself sees it.
    std::int16_t State() override { return window.Logic().Controls().form.GetWindowState(); }
    platform::Bytes Settings() override {
        const auto found = files.files.find(u"/opt/notes/papirel.ini");
        // With no file stored, empty bytes are returned.
        return found == files.files.end() ? platform::Bytes() : found->second;
    }
    int Ends() override { return app.ends; }
};

TEST(MainWindowContract, Qt) {
    contract::CheckMainWindowRows([] { return std::make_unique<QtMainWindow>(); });
}

}  // namespace
