#pragma once

#include <cstdint>

#include "platform/Text.h"

namespace platform {

class Window;

struct Date {
    int day = 1;
    int month = 1;
    int year = 1970;
};

// A moment of the local clock, to the second.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The operating system services the program calls.
class OperatingSystem {
public:
    virtual ~OperatingSystem() = default;
    // Prepares the toolkit's standard controls (and their French texts) before any window.
    virtual void InitCommonControls() = 0;
    // Lowest byte the major version, next byte the minor version; upper 16 bits unused.
    virtual std::uint32_t GetVersion() = 0;
    // Opens a file with the application the desktop associates with it. A result of 32 or
    // less is a failure.
    virtual int ShellExecute(Window& owner, const Text& operation, const Text& file,
                             int showMode) = 0;
    virtual Date Today() = 0;
    // The local date and time, for the names that say when a file was kept aside.
    virtual DateTime LocalTime() = 0;
    // The separator of the system locale's short date.
    virtual Text DateSeparator() = 0;
    // Upper-case form, one character for one, so that positions stay positions. The text
    // comes by value: a caller done with it lends its buffer, and a big note is not copied.
    virtual Text UpperCase(Text text) = 0;
    virtual Text LowerCase(const Text& text) = 0;
};

}  // namespace platform
