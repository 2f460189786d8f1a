/*
 * Checks the word and byte helpers and IsOldWindows, which reads the low byte of the version as
 * the major number and the next byte as the minor one. The minor digits count as a decimal
 * fraction, so 3.5 equals 3.50, and any version below 3.50 is old; the result is -1 for old and 0
 * otherwise.
 */
#include <gtest/gtest.h>

#include "helpers/WINVERSION.h"
#include "platform/memory/MemoryServices.h"

namespace {

TEST(WinVersion, ByteAndWordExtraction) {
    // LoWord keeps the low 16 bits; LoByte and HiByte split those bits into their two bytes.
    EXPECT_EQ(WINVERSION::LoWord(0xABCD1234u), 0x1234u);
    EXPECT_EQ(WINVERSION::LoByte(0x1234u), 0x34u);
    EXPECT_EQ(WINVERSION::HiByte(0x1234u), 0x12u);
    EXPECT_EQ(WINVERSION::LoWord(0xFFFFFFFFu), 0xFFFFu);
}

struct VersionCase {
    std::uint32_t major;
    std::uint32_t minor;
    // old holds the expected 16-bit answer, -1 or 0.
    std::int16_t old;
};

class IsOldWindowsTest : public testing::TestWithParam<VersionCase> {};

TEST_P(IsOldWindowsTest, MinorDigitsReadAsAFraction) {
    platform::memory::MemoryOperatingSystem os;
    // The upper 16 bits are build numbers and must not matter.
    os.version = 0x4A5B0000u | (GetParam().minor << 8) | GetParam().major;
    EXPECT_EQ(WINVERSION::IsOldWindows(os), GetParam().old);
}

// 3.10, 3.49, 3.0 and 2.99 are old; 3.5, 3.50, 3.51 and every major number from 4 up are not.
INSTANTIATE_TEST_SUITE_P(Versions, IsOldWindowsTest,
                         testing::Values(VersionCase{4, 0, 0}, VersionCase{3, 10, -1},
                                         VersionCase{3, 51, 0}, VersionCase{3, 50, 0},
                                         VersionCase{3, 5, 0}, VersionCase{3, 49, -1},
                                         VersionCase{3, 0, -1}, VersionCase{2, 99, -1},
                                         VersionCase{6, 1, 0}, VersionCase{10, 0, 0}));

}  // namespace
