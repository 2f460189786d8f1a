#pragma once

#include "platform/OperatingSystem.h"

namespace platform::win32 {

// The system services through the Win32 API.
class Win32OperatingSystem : public OperatingSystem {
public:
    // The standard and common controls, in version 6 as the program's manifest asks; their
    // texts are in the system's own language.
    void InitCommonControls() override;
    // The version the system really runs, which GetVersion itself no longer tells a program
    // that does not name the newest systems in its manifest.
    std::uint32_t GetVersion() override;
    // The shell's verbs on the file; the shell must be called from a thread that has
    // initialised COM, as the program's main thread does.
    int ShellExecute(Window& owner, const Text& operation, const Text& file, int showMode) override;
    Date Today() override;
    DateTime LocalTime() override;
    // The user's locale's date separator.
    Text DateSeparator() override;
    // The system's case mapping, which maps each UTF-16 unit to one unit.
    Text UpperCase(Text text) override;
    Text LowerCase(const Text& text) override;
};

}  // namespace platform::win32
