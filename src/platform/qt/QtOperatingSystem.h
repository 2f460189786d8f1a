#pragma once

#include <QString>
#include <memory>

#include "platform/OperatingSystem.h"

class QTranslator;

namespace platform::qt {

class QtOperatingSystem : public OperatingSystem {
public:
    QtOperatingSystem();
    ~QtOperatingSystem() override;

    // Installs Qt's French translations, so that the standard dialogs, message box buttons and
    // the text box's context menu speak French whatever the locale. Once is enough.
    void InitCommonControls() override;
    // The kernel's version: major in the lowest byte, minor in the next.
    std::uint32_t GetVersion() override;
    // Opens an existing file with the desktop's application for its type: 42 when the opener
    // was started, 2 when the file does not exist or could not be handed over, 31 for an
    // operation other than "open".
    int ShellExecute(Window& owner, const Text& operation, const Text& file, int showMode) override;
    Date Today() override;
    DateTime LocalTime() override;
    Text DateSeparator() override;
    Text UpperCase(Text text) override;
    Text LowerCase(const Text& text) override;

private:
    std::unique_ptr<QTranslator> translator_;
};

// "6.1.0-18-amd64" gives 6 | 1 << 8; a release without a leading number gives 0.
std::uint32_t PackedKernelVersion(const QString& release);

// The separator of a QLocale date format: the first mark between two fields outside quoted
// text ("dd.MM.yyyy" gives "."); "/" when the fields are separated by blanks or nothing.
Text DateFormatSeparator(const QString& format);

}  // namespace platform::qt
