#include "ProfileFileContract.h"
#include "platform/memory/MemoryServices.h"

namespace {

// The settings file over the in-memory files answers as over the real ones (posix/ and win32/
// run the same steps on theirs).
TEST(ProfileFileContract, Memory) {
    platform::memory::MemoryFileSystem files;
    files.directories = {u"/r/w", u"/r/ro"};
    files.readOnlyFolders.insert(u"/r/ro");
    files.missingFolders.insert(u"/r/w/absent");
    contract::ProfileFileDriver driver{
        files, u"/r/w", u"/r/ro", u'/',
        [&files](const platform::Text& path) { files.readOnlyFiles.insert(path); }};
    EXPECT_EQ(contract::ProfileFileSteps(driver), contract::kProfileFileStepsExpected);
}

}  // namespace
