#include "search/FrmFind.h"

#include <optional>

#include "helpers/Flags.h"
#include "helpers/NumberRules.h"

namespace search {

FrmFind::FrmFind(FrmFindControls controls, const platform::Window& owner, SearchTarget target)
    : controls_(controls), owner_(owner), target_(target) {}

void FrmFind::Form_Load() {
    controls_.form.SetIconFrom(owner_);
    controls_.cmdFind.SetEnabled(false);
    // The step reads any direction but down as up, so the dialog shows it as up too.
    const std::int16_t shown =
        target_.state.FindDirection == Module1::kDown ? Module1::kDown : Module1::kUp;
    controls_.optDirection[static_cast<std::size_t>(shown)].get().SetValue(true);
}

void FrmFind::Form_Activate() {
    if (activated_) {
        return;
    }
    activated_ = true;
    platform::TextBox& box = controls_.Text1;
    box.SetFocus();
    if (box.TextLength() > 0) {
        box.SetSelStart(0);
        box.SetSelLength(box.TextLength());
    }
}

void FrmFind::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    RememberPlacement();
}

bool FrmFind::Form_DialogKey(platform::NamedKey key) {
    if (key == platform::NamedKey::Enter) {
        if (controls_.cmdFind.Enabled()) {
            cmdFind_Click();
        }
        return true;
    }
    if (key == platform::NamedKey::Escape) {
        cmdCancel_Click();
        return true;
    }
    return false;
}

void FrmFind::Text1_Change() {
    target_.state.FindNewSearch = helpers::kTrue;
    controls_.cmdFind.SetEnabled(controls_.Text1.TextLength() > 0);
}

void FrmFind::cmdFind_Click() {
    target_.state.FindText = controls_.Text1.GetText();
    FindNext(target_);
}

void FrmFind::cmdCancel_Click() {
    target_.state.FindText = controls_.Text1.GetText();
    target_.state.FindMatchCase = static_cast<std::int16_t>(controls_.chkCase.Value());
    controls_.form.Unload();
}

void FrmFind::chkCase_Click() {
    target_.state.FindMatchCase = static_cast<std::int16_t>(controls_.chkCase.Value());
}

void FrmFind::optDirection_Click(std::int16_t index) {
    target_.state.FindDirection = index;
}

// The position is kept in 16-bit numbers. A dialog closed beyond their reach (far out on a
// wide desktop) is not remembered at all, so the next opening centres it over the main
// window instead of putting it somewhere the user never left it.
void FrmFind::RememberPlacement() {
    Module1& state = target_.state;
    const std::optional<std::int16_t> left = helpers::RoundTo16Bits(controls_.form.Left());
    const std::optional<std::int16_t> top = helpers::RoundTo16Bits(controls_.form.Top());
    if (!left || !top) {
        state.FindPlaced = 0;
        return;
    }
    state.FindPlaced = helpers::kTrue;
    state.FindLeft = *left;
    state.FindTop = *top;
}

}  // namespace search
