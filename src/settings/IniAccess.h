#pragma once

#include "helpers/GLOBAL.h"
#include "platform/ProfileFile.h"
#include "platform/Services.h"

namespace settings {

// ReadIni and WriteIni of the general module: the only way into the settings file at
// IniPath. The file is opened, read or changed and closed within each call.
class IniAccess {
public:
    IniAccess(platform::Services services, const GLOBAL& global)
        : services_(services), global_(global), profile_(services.files) {}

    // The stored value, or `defaultValue` when the key is absent; at most 254 characters.
    platform::Text ReadIni(platform::TextView section, platform::TextView key,
                           platform::TextView defaultValue) const;

    // Writes one value; a failure is reported to the user, once per call, and its reason
    // logged.
    void WriteIni(platform::TextView section, platform::TextView key, platform::TextView value);

    // Writes one value without a word to the user, for when no window can be shown, its
    // failure only logged; false when it could not be written.
    bool WriteIniQuietly(platform::TextView section, platform::TextView key,
                         platform::TextView value);

private:
    platform::Services services_;
    const GLOBAL& global_;
    platform::ProfileFile profile_;
};

}  // namespace settings
