#pragma once

#include "helpers/GLOBAL.h"
#include "platform/ProfileFile.h"
#include "platform/Services.h"

namespace settings {

// ReadIni and WriteIni of the general module: the only way into the settings file at
// IniPath. The file is read once, at the first key read or written; the keys written wait in
// memory, and Save writes them all in one write of the whole file.
class IniAccess {
public:
    IniAccess(platform::Services services, const GLOBAL& global)
        : services_(services), global_(global), profile_(services.files) {}

    // The stored value, or `defaultValue` when the key is absent; at most 254 characters. A
    // file that is there but cannot be read gives the defaults, its reason logged once.
    platform::Text ReadIni(platform::TextView section, platform::TextView key,
                           platform::TextView defaultValue) const;

    // Sets one value, for Save to write; a value the file cannot hold is reported to the user
    // at once, and its reason logged.
    void WriteIni(platform::TextView section, platform::TextView key, platform::TextView value);

    // Sets one value without a word to the user, for when no window can be shown, a refusal
    // only logged; false when the value cannot be written.
    bool WriteIniQuietly(platform::TextView section, platform::TextView key,
                         platform::TextView value);

    // Writes the values set since the last save. When the file cannot be written, each of them
    // failed: each is reported to the user, as a write of its own would have been, and logged.
    void Save();

    // Save without a word to the user, each failure only logged; false when nothing was written.
    bool SaveQuietly();

private:
    // Writes the values set; how many of them failed, each logged.
    std::size_t SaveAndLog();

    platform::Services services_;
    const GLOBAL& global_;
    platform::HeldProfileFile profile_;
    mutable bool readFailureLogged_ = false;
};

}  // namespace settings
