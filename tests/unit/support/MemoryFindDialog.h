#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/memory/MemoryControls.h"
#include "platform/memory/MemoryTextBox.h"
#include "search/FindDialogWindow.h"
#include "search/FrmFindDesign.h"

namespace testsupport {

// The find dialog over the in-memory platform: its controls at their design-time state and
// its events routed to the handlers, as the toolkit's dialog does: Enter and Esc pressed away
// from the buttons go to the handlers; leaving `whileOpen` without unloading the dialog closes
// it as the close box does.
struct MemoryFindDialog : search::FindDialogWindow {
    MemoryFindDialog() {
        form.SetClientSize(search::design::kClientWidth, search::design::kClientHeight);
        optUp.group = {&optUp, &optDown};
        optDown.group = {&optUp, &optDown};
        optDown.SetValue(true);
    }

    search::FrmFindControls Controls() override {
        return {form, Text1, cmdFind, cmdcancel, chkCase, {optUp, optDown}, Label1, Frame1};
    }

    void Connect(search::FrmFind& handlers) override {
        handlers_ = &handlers;
        form.onActivate = [&handlers] { handlers.Form_Activate(); };
        form.onUnload = [&handlers](std::int16_t& /*Cancel*/) { handlers.Form_Unload(); };
        Text1.onChange = [&handlers] { handlers.Text1_Change(); };
        cmdFind.onClick = [&handlers] { handlers.cmdFind_Click(); };
        cmdcancel.onClick = [&handlers] { handlers.cmdCancel_Click(); };
        chkCase.onClick = [&handlers] { handlers.chkCase_Click(); };
        optUp.onClick = [&handlers] { handlers.optDirection_Click(0); };
        optDown.onClick = [&handlers] { handlers.optDirection_Click(1); };
    }

    void PressEnter() { handlers_->Form_DialogKey(platform::NamedKey::Enter); }
    void PressEsc() { handlers_->Form_DialogKey(platform::NamedKey::Escape); }

    platform::memory::MemoryWindow form;
    platform::memory::MemoryTextBox Text1;
    platform::memory::MemoryCommandButton cmdFind;
    platform::memory::MemoryCommandButton cmdcancel;
    platform::memory::MemoryCheckBox chkCase;
    platform::memory::MemoryOptionButton optUp;
    platform::memory::MemoryOptionButton optDown;
    platform::memory::MemoryControl Label1;
    platform::memory::MemoryContainer Frame1{search::design::kFrame1.place};

private:
    search::FrmFind* handlers_ = nullptr;
};

// Builds a fresh dialog at each opening and lets the test act while it is open.
// Handed to the main window by reference (std::ref), so that the test reads what it counted.
class MemoryFindDialogBuilder {
public:
    std::unique_ptr<search::FindDialogWindow> operator()(const platform::Window& owner) {
        owners.push_back(&owner);
        auto dialog = std::make_unique<MemoryFindDialog>();
        MemoryFindDialog* built = dialog.get();
        built->form.whileModal = [this, built] {
            ++openings;
            if (whileOpen) {
                whileOpen(*built);
            }
        };
        return dialog;
    }

    // Runs while the dialog is shown modal, as the user would act on it.
    std::function<void(MemoryFindDialog&)> whileOpen;
    int openings = 0;
    // The owner each dialog was built over.
    std::vector<const platform::Window*> owners;
};

}  // namespace testsupport
