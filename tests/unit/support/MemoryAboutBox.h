#pragma once

#include <functional>
#include <memory>

#include "about/AboutBox.h"
#include "platform/memory/MemoryControls.h"

namespace testsupport {

// The about box over the in-memory platform with its design-time geometry: client area 4140
// by 1200, the OK button, the borderless panel and the label with its design-time caption.
struct MemoryAboutBox : about::AboutBox {
    explicit MemoryAboutBox(const platform::Window& mainForm) : feuille2(Controls(), mainForm) {
        form.SetClientSize(4140, 1200);
        form.SetCaption(u"CopyRight");
        form.loaded = false;
        label.SetCaption(u"design-time credit 1999");
        label.Move(240, 300, 2955, 195);
        ok.onClick = [this] { feuille2.Commande_ok_Click(); };
    }

    about::Feuille2& Logic() override { return feuille2; }

    about::Feuille2Controls Controls() { return {form, ok, panel, label, L1, L2, L3, L4}; }

    platform::memory::MemoryWindow form;
    platform::memory::MemoryCommandButton ok{1560, 720, 1215, 375};
    platform::memory::MemoryControl panel{240, 120, 3555, 495};
    platform::memory::MemoryLabel label;
    platform::memory::MemoryLine L1;
    platform::memory::MemoryLine L2;
    platform::memory::MemoryLine L3;
    platform::memory::MemoryLine L4;
    about::Feuille2 feuille2;
};

// Builds memory about boxes; `whileOpen` plays the user while each one is shown modal.
struct MemoryAboutBoxFactory : about::AboutBoxFactory {
    std::unique_ptr<about::AboutBox> Create(const platform::Window& mainForm) override {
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
