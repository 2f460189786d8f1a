#pragma once

#include <cstdint>

#include "helpers/GLOBAL.h"
#include "platform/Application.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "settings/IniAccess.h"

namespace settings {

inline constexpr platform::TextView kSection = u"fiche";

// What the settings restore into and save from: the main window, its note box, the
// application title and the appearance variables of the general module.
struct SettingsTargets {
    platform::Window& window;
    platform::TextBox& note;
    platform::Application& app;
    GLOBAL& global;
};

// Restores the thirteen settings, in their reading order. A value that cannot be converted
// or that the window or the note box refuses is skipped, and the next one is read; the file
// is never written.
void LoadSettings(const IniAccess& ini, SettingsTargets targets);

// Writes the thirteen settings, in their writing order; each failed write is reported by
// WriteIni and the next key is written all the same.
void SaveSettings(IniAccess& ini, SettingsTargets targets, std::int16_t savedWindowState);

}  // namespace settings
