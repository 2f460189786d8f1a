/*
 * Reads and writes settings through one held profile file at GLOBAL's IniPath. Reads and writes
 * stay in memory, and SaveAndLog flushes the waiting writes after making the file's folder. Save
 * and SaveQuietly differ only in whether each failure is also reported to the user.
 */
#include "settings/IniAccess.h"

#include "helpers/Folders.h"
#include "helpers/ReportFailure.h"

namespace settings {

namespace {
// Room for 254 characters and the terminator.
constexpr std::size_t kBufferSize = 255;
constexpr const char16_t* kWriteError = u"Erreur pendant l'écriture du fichier INI";
}  // namespace

platform::Text IniAccess::ReadIni(platform::TextView section, platform::TextView key,
                                  platform::TextView defaultValue) const {
    platform::Text value =
        profile_.GetString(section, key, defaultValue, kBufferSize, global_.IniPath);
    // The flag is mutable so that the const ReadIni logs a read failure only the first time it is
    // seen.
    if (const auto& failure = profile_.ReadFailure(); failure && !readFailureLogged_) {
        readFailureLogged_ = true;
        services_.log.FileFailure(*failure);
    }
    return value;
}

void IniAccess::WriteIni(platform::TextView section, platform::TextView key,
                         platform::TextView value) {
    if (WriteIniQuietly(section, key, value)) {
        return;
    }
    helpers::ReportFailure(services_, kWriteError);
}

bool IniAccess::WriteIniQuietly(platform::TextView section, platform::TextView key,
                                platform::TextView value) {
    return services_.log.Succeeded(profile_.WriteString(section, key, value, global_.IniPath));
}

std::size_t IniAccess::SaveAndLog() {
    const std::size_t waiting = profile_.WaitingWrites();
    if (waiting == 0) {
        return 0;
    }
    const char16_t separator = services_.app.PathSeparator();
    const platform::FileDone folder =
        helpers::MakeFolderOf(services_.files, global_.IniPath, separator);
    // Without a folder the waiting writes are dropped, and the folder's failure stands in for the
    // flush's.
    if (!folder) {
        profile_.DropWrites();
    }
    const platform::FileDone done = folder ? profile_.Flush() : folder;
    if (done) {
        return 0;
    }
    // One log entry per waiting write, all with the same error: three waiting writes give three
    // entries and a return of 3.
    for (std::size_t i = 0; i < waiting; ++i) {
        services_.log.FileFailure(done.Error());
    }
    return waiting;
}

void IniAccess::Save() {
    const std::size_t failed = SaveAndLog();
    for (std::size_t i = 0; i < failed; ++i) {
        helpers::ReportFailure(services_, kWriteError);
    }
}

bool IniAccess::SaveQuietly() {
    return SaveAndLog() == 0;
}

}  // namespace settings
