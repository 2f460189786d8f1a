/*
 * Checks the Win32 application, file system and operating system services against the running test
 * executable and its system. It covers the names and folder taken from the program's module and
 * the packed version number. It also covers case mapping that keeps every unit's position and
 * matches the in-memory platform, and today's date and the date separator.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/memory/MemoryServices.h"
#include "platform/win32/Win32Application.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32OperatingSystem.h"

namespace {

using platform::Text;

TEST(Win32Application, NamesTheProgramFromItsModule) {
    platform::win32::Win32Application app;
    EXPECT_EQ(app.ExeName(), u"unit_tests");
    EXPECT_EQ(app.Title(), u"unit_tests");
    app.SetTitle(u"Papirel");
    EXPECT_EQ(app.Title(), u"Papirel");
    EXPECT_EQ(app.PathSeparator(), u'\\');

    const Text folder = app.Path();
    ASSERT_GE(folder.size(), 3u);
    EXPECT_EQ(folder[1], u':') << "a drive's path";
    // Without a trailing separator, the folder can take a separator and the file name, as the
    // IsOrdinaryFile check below does.
    EXPECT_NE(folder.back(), u'\\') << "the separator only ends a root";
    platform::win32::Win32FileSystem files;
    EXPECT_TRUE(files.IsOrdinaryFile(folder + app.PathSeparator() + app.ExeName() + u".exe"));
    EXPECT_TRUE(files.IsWritableFolder(folder));
}

// Wine reports the Windows version its prefix is set to, Windows 10 by default; on any system
// the program supports the major version is 6 (Windows 7) or more.
TEST(Win32OperatingSystem, VersionPacksMajorAndMinorInTheLowWord) {
    const std::uint32_t version = platform::win32::Win32OperatingSystem().GetVersion();
    // The major version is the low byte, and with the minor it fills only the low word, so the
    // upper 16 bits are zero.
    EXPECT_GE(version & 0xFF, 6u);
    EXPECT_EQ(version >> 16, 0u);
}

// The case mapping the find dialog relies on: one unit for one, and for the Latin-1 letters
// the same answers as the in-memory platform.
TEST(Win32OperatingSystem, CaseMappingKeepsPositions) {
    platform::win32::Win32OperatingSystem os;
    platform::memory::MemoryOperatingSystem memory;
    struct Case {
        Text text;
        Text upper;
        Text lower;
    };
    // In the third case small thorn takes its capital while the multiplication and division signs
    // stay; in the fourth, ÿ takes a capital from outside Latin-1 and µ stays.
    const std::vector<Case> cases = {
        {u"Été à Noël", u"ÉTÉ À NOËL", u"été à noël"},
        {u"abc XYZ 123 ;.", u"ABC XYZ 123 ;.", u"abc xyz 123 ;."},
        {u"\u00DE\u00FE \u00D7\u00F7", u"\u00DE\u00DE \u00D7\u00F7", u"\u00FE\u00FE \u00D7\u00F7"},
        {u"\u00FF\u00B5", u"\u0178\u00B5", u"\u00FF\u00B5"},
        {u"", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::ToAscii(c.text));
        EXPECT_EQ(os.UpperCase(c.text), c.upper);
        EXPECT_EQ(os.LowerCase(c.text), c.lower);
        EXPECT_EQ(memory.UpperCase(c.text), c.upper);
        EXPECT_EQ(memory.LowerCase(c.text), c.lower);
    }
    const Text german = u"stra\u00DFe \U0001D49C";
    // Under full case mapping ß would become two letters, and the surrogate pair must stay two
    // units, so only the length is compared.
    EXPECT_EQ(os.UpperCase(german).size(), german.size()) << "no letter becomes two";
}

TEST(Win32OperatingSystem, TodayAndDateSeparatorComeFromTheSystem) {
    platform::win32::Win32OperatingSystem os;
    SYSTEMTIME before{};
    ::GetLocalTime(&before);
    const platform::Date today = os.Today();
    SYSTEMTIME after{};
    ::GetLocalTime(&after);
    const auto same = [&today](const SYSTEMTIME& t) {
        return today.day == t.wDay && today.month == t.wMonth && today.year == t.wYear;
    };
    // The date is read between two clock readings, so it must match one of them even if midnight
    // passes during the call.
    EXPECT_TRUE(same(before) || same(after));

    const Text separator = os.DateSeparator();
    ASSERT_FALSE(separator.empty());
    for (char16_t c : separator) {
        EXPECT_FALSE((c >= u'0' && c <= u'9') || c == u'd' || c == u'M' || c == u'y');
    }
}

}  // namespace
