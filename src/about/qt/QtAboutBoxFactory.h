#pragma once

#include "about/AboutBox.h"

namespace about::qt {

// Builds each about box as a Qt dialog over the main window, so that it is modal to it and
// the window manager keeps it above it.
class QtAboutBoxFactory : public AboutBoxFactory {
public:
    std::unique_ptr<AboutBox> Create(const platform::Window& mainForm) override;
};

}  // namespace about::qt
