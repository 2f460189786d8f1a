#pragma once

#include <functional>
#include <memory>

#include "about/AboutBox.h"
#include "about/Feuille2Design.h"
#include "platform/memory/MemoryControls.h"

namespace testsupport {

// The about box over the in-memory platform with its design-time geometry: the client area,
// the OK button, the borderless panel and the label with a design-time caption.
struct MemoryAboutBox : about::AboutBox {
    explicit MemoryAboutBox(const platform::Window& mainForm) : feuille2(Controls(), mainForm) {
        form.SetClientSize(about::design::kClientWidth, about::design::kClientHeight);
        form.SetCaption(platform::Text(about::design::kCaption));
        form.loaded = false;
        label.SetCaption(u"design-time credit 1999");
        platform::MoveTo(label, about::design::kEtiquette1);
        ok.onClick = [this] { feuille2.Commande_ok_Click(); };
        form.onActivate = [this] { feuille2.Form_Activate(); };
    }

    // A key pressed on the control holding the focus, as the toolkits take it: Enter presses a
    // focused button, the rest goes to the box, and an Esc the box does not take closes it.
    void PressKey(platform::NamedKey key) {
        if (key == platform::NamedKey::Enter && ok.focused) {
            ok.Click();
            return;
        }
        if (!feuille2.Form_DialogKey(key) && key == platform::NamedKey::Escape) {
            form.Unload();
        }
    }

    about::Feuille2& Logic() override { return feuille2; }

    about::Feuille2Controls Controls() { return {form, ok, panel, label, L1, L2, L3, L4}; }

    platform::memory::MemoryWindow form;
    platform::memory::MemoryCommandButton ok{about::design::kCommandeOk};
    platform::memory::MemoryControl panel{about::design::kObj};
    platform::memory::MemoryLabel label;
    platform::memory::MemoryLine L1;
    platform::memory::MemoryLine L2;
    platform::memory::MemoryLine L3;
    platform::memory::MemoryLine L4;
    about::Feuille2 feuille2;
};

// Builds memory about boxes; `whileOpen` plays the user while each one is shown modal. Handed
// to the main window by reference (std::ref), so that the test reads what it counted.
struct MemoryAboutBoxBuilder {
    std::unique_ptr<about::AboutBox> operator()(const platform::Window& mainForm) {
        auto box = std::make_unique<MemoryAboutBox>(mainForm);
        ++created;
        MemoryAboutBox& built = *box;
        built.form.whileModal = [this, &built] {
            if (whileOpen) {
                whileOpen(built);
            }
        };
        return box;
    }

    int created = 0;
    std::function<void(MemoryAboutBox&)> whileOpen;
};

}  // namespace testsupport
