/*
 * Adapts the Win32 main window parts to the shared main-window contract driver, so each contract
 * row runs on a fresh window with real window messages. Settings are kept in the in-memory file
 * map under one fixed ini path, and destroying a driver handles the messages still waiting.
 */
#include <windows.h>

#include <memory>

#include "MainWindowContract.h"
#include "mainwindow/win32/Win32MainWindowParts.h"
#include "platform/win32/MessagePump.h"

namespace {

constexpr const char16_t* kIniPath = u"/opt/notes/papirel.ini";

struct Win32MainWindow : contract::MainWindowDriver, testsupport::Win32MainWindowParts {
    ~Win32MainWindow() override { testsupport::HandleWaitingMessages(); }
    void Start(const platform::Bytes& settings) override {
        // Empty settings leave no ini file at all, rather than an empty one.
        if (!settings.empty()) {
            platform.files.files[kIniPath] = settings;
        }
        window.Start();
    }
    // SendMessageW delivers WM_CLOSE synchronously, so close handling has run when Close returns.
    void Close() override { ::SendMessageW(window.Form().Handle(), WM_CLOSE, 0, 0); }
    void MaximiseThenMinimise() override {
        ::ShowWindow(window.Form().Handle(), SW_MAXIMIZE);
        ::ShowWindow(window.Form().Handle(), SW_MINIMIZE);
    }
    std::int16_t State() override { return window.Form().GetWindowState(); }
    platform::Bytes Settings() override {
        const auto found = platform.files.files.find(kIniPath);
        return found == platform.files.files.end() ? platform::Bytes() : found->second;
    }
    int Ends() override { return platform.app.ends; }
};

TEST(MainWindowContract, Win32) {
    contract::CheckMainWindowRows([] { return std::make_unique<Win32MainWindow>(); });
}

}  // namespace
