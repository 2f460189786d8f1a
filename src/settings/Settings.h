#pragma once

#include <cstdint>
#include <vector>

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

// One key of the section and the text it is written with.
struct SettingValue {
    platform::TextView key;
    platform::Text value;
};

// The thirteen settings as they would be written now, in their writing order.
std::vector<SettingValue> CurrentSettings(SettingsTargets targets, std::int16_t savedWindowState);

// Writes the thirteen settings, in their writing order, in one write of the settings file;
// when it fails, each setting's failure is reported, as a write of its own would have been.
void SaveSettings(IniAccess& ini, SettingsTargets targets, std::int16_t savedWindowState);

// Writes settings gathered earlier, reporting nothing: for an end without any window.
void SaveSettingsQuietly(IniAccess& ini, const std::vector<SettingValue>& settings);

}  // namespace settings
