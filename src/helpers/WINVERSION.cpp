/*
 * Reads the system version word and tells whether it is below 3.5, by masking out the major and
 * minor bytes and comparing them as decimal text.
 */
#include "helpers/WINVERSION.h"

#include <string>

#include "helpers/Flags.h"
#include "helpers/NumberRules.h"

std::uint32_t WINVERSION::LoWord(std::uint32_t value) {
    // The high half becomes v & ~v, that is 0, while the low half is kept.
    return value & (value ^ 0xFFFF0000u);
}

std::uint32_t WINVERSION::LoByte(std::uint32_t value) {
    return value ^ (value & 0xFFFFFF00u);
}

std::uint32_t WINVERSION::HiByte(std::uint32_t value) {
    return (value & 0xFF00u) / 256;
}

std::int16_t WINVERSION::IsOldWindows(platform::OperatingSystem& os) {
    const std::uint32_t version = LoWord(os.GetVersion());
    // The minor version's digits are read as a decimal fraction: 3 and 10 make 3.10, that is 3.1.
    const std::string text =
        std::to_string(LoByte(version)) + "." + std::to_string(HiByte(version));
    return helpers::AsFlag(helpers::LeadingNumber(platform::Ascii(text)) < 3.5);
}
