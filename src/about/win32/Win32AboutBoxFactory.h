#pragma once

#include "about/AboutBox.h"

namespace about::win32 {

// Builds each about box as a window owned by the main window, so that it stays above it.
class Win32AboutBoxFactory : public AboutBoxFactory {
public:
    std::unique_ptr<AboutBox> Create(const platform::Window& mainForm) override;
};

}  // namespace about::win32
