/*
 * Runs the file-system steps on the real POSIX file system inside a fresh temporary folder,
 * compares their outcome line with the expected one, and removes the folder afterwards.
 */
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "FileSystemContract.h"
#include "platform/posix/PosixFileSystem.h"

namespace {

namespace fs = std::filesystem;

TEST(FileSystemContract, Posix) {
    std::string root = (fs::temp_directory_path() / "papirel-contract-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the string's own buffer, so root names the made
    // folder after the call.
    ASSERT_NE(::mkdtemp(root.data()), nullptr);
    platform::PosixFileSystem files;
    contract::FileSystemDriver driver{files, platform::Text(root.begin(), root.end()), u'/',
                                      [](const platform::Text& path) {
                                          // Each UTF-16 unit becomes one char; mode 0444 makes the
                                          // file read-only for everyone.
                                          const std::string native(path.begin(), path.end());
                                          ::chmod(native.c_str(), 0444);
                                      }};
    EXPECT_EQ(contract::FileSystemSteps(driver), contract::kFileSystemStepsExpected);
    // This runs after the EXPECT whatever its outcome, but an ASSERT failing above would skip it.
    fs::remove_all(root);
}

}  // namespace
