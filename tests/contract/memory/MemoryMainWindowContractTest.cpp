/*
 * Runs the main-window contract over the in-memory fixture. Start seeds the settings file, wires
 * the form's unload to the query-unload logic and starts the main form. The other members read
 * back the form's state, the stored file and the count of application ends.
 */
#include <memory>

#include "MainWindowContract.h"
#include "support/MainWindowFixture.h"

namespace {

// The logic over the in-memory controls, wired as each toolkit's builder wires it.
struct MemoryMainWindow : contract::MainWindowDriver, testsupport::MainWindowFixture {
    void Start(const platform::Bytes& settings) override {
        // Empty settings leave no file at all, so the row sees a start without one.
        if (!settings.empty()) {
            platform.files.files[kIniPath] = settings;
        }
        form.onUnload = [this](std::int16_t& cancel) {
            // A false answer from Form_QueryUnload sets cancel to 1, and the form stays loaded.
            cancel = feuille1.Form_QueryUnload() ? 0 : 1;
        };
        feuille1.Start();
    }
    void Close() override { form.Unload(); }
    void MaximiseThenMinimise() override {
        form.SetWindowState(2);
        form.SetWindowState(1);
    }
    std::int16_t State() override { return form.GetWindowState(); }
    platform::Bytes Settings() override { return File(kIniPath); }
    int Ends() override { return platform.app.ends; }
};

TEST(MainWindowContract, Memory) {
    contract::CheckMainWindowRows([] { return std::make_unique<MemoryMainWindow>(); });
}

}  // namespace
