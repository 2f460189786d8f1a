#include "FileSystemContract.h"
#include "platform/memory/MemoryServices.h"

namespace {

// The in-memory file system answers as the real ones do (posix/ and win32/ run the same steps
// on theirs).
TEST(FileSystemContract, Memory) {
    platform::memory::MemoryFileSystem files;
    files.directories = {u"/r/w"};
    contract::FileSystemDriver driver{files, u"/r/w", u'/', [&files](const platform::Text& path) {
                                          files.readOnlyFiles.insert(path);
                                      }};
    EXPECT_EQ(contract::FileSystemSteps(driver), contract::kFileSystemStepsExpected);
}

}  // namespace
