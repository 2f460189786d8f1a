#include "settings/IniAccess.h"

#include "helpers/Folders.h"
#include "helpers/ReportFailure.h"

namespace settings {

namespace {
constexpr std::size_t kBufferSize = 255;
}

platform::Text IniAccess::ReadIni(platform::TextView section, platform::TextView key,
                                  platform::TextView defaultValue) const {
    return profile_.GetString(section, key, defaultValue, kBufferSize, global_.IniPath);
}

void IniAccess::WriteIni(platform::TextView section, platform::TextView key,
                         platform::TextView value) {
    if (WriteIniQuietly(section, key, value)) {
        return;
    }
    helpers::ReportFailure(services_, u"Erreur pendant l'écriture du fichier INI");
}

bool IniAccess::WriteIniQuietly(platform::TextView section, platform::TextView key,
                                platform::TextView value) {
    const char16_t separator = services_.app.PathSeparator();
    return services_.log.Succeeded(
        helpers::MakeFolderOf(services_.files, global_.IniPath, separator).Then([&] {
            return profile_.WriteString(section, key, value, global_.IniPath);
        }));
}

}  // namespace settings
