#pragma once

#include <functional>
#include <memory>

#include "about/Feuille2.h"
#include "platform/Window.h"

namespace about {

// One about box as the toolkit built it: its controls live as long as this object.
class AboutBox {
public:
    virtual ~AboutBox() = default;
    virtual Feuille2& Logic() = 0;
};

// Builds a fresh about box at each opening, so that nothing of the last one is kept: a new
// about box over `mainForm`, not loaded yet (its Form_Load has not run).
using AboutBoxBuilder = std::function<std::unique_ptr<AboutBox>(const platform::Window& mainForm)>;

// Loads a fresh about box (its Form_Load runs), centres it over the main window and shows it
// modal; returns once it has been unloaded.
void ShowAboutBox(const AboutBoxBuilder& build, const platform::Window& mainForm);

}  // namespace about
