/*
 * Runs the profile-file contract steps on the Win32 file system, in a new "profile" folder under
 * the scratch folder named by the environment; the test is skipped when that is unset. The steps
 * also get an unwritable "ro" folder under the scratch folder, a backslash separator, and a way to
 * mark a file read-only through SetFileAttributesW.
 */
#include <windows.h>

#include <cstdlib>
#include <string>

#include "ProfileFileContract.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32FileSystem.h"

namespace {

// A folder the user may not write comes from the Wine runner (see FolderContract.Win32FileSystem).
TEST(ProfileFileContract, Win32) {
    const char* scratch = std::getenv("PAPIREL_TEST_SCRATCH");
    if (scratch == nullptr) {
        GTEST_SKIP() << "needs the scratch folder with an unwritable \"ro\" of tests/wine/run.sh";
    }
    const std::string root = std::string(scratch) + "\\profile";
    // CreateDirectoryA fails when the folder already exists, so each run needs a fresh scratch
    // folder.
    ASSERT_TRUE(::CreateDirectoryA(root.c_str(), nullptr));
    platform::win32::Win32FileSystem files;
    // Each char becomes one UTF-16 unit, so the scratch path is taken as plain ASCII.
    const platform::Text folder(root.begin(), root.end());
    const platform::Text unwritable =
        platform::Text(scratch, scratch + std::string(scratch).size()) + u"\\ro";
    EXPECT_EQ(contract::ProfileFileSteps({files, folder, unwritable, u'\\',
                                          [](const platform::Text& path) {
                                              ::SetFileAttributesW(
                                                  platform::win32::Wide(path).c_str(),
                                                  FILE_ATTRIBUTE_READONLY);
                                          }}),
              contract::kProfileFileStepsExpected);
}

}  // namespace
