#include <gtest/gtest.h>

#include "platform/FolderContract.h"
#include "platform/memory/MemoryServices.h"

namespace {

// The in-memory platform gives the answers the real systems give (see posix/ and win32/).
TEST(FolderContract, MemoryFileSystem) {
    platform::memory::MemoryFileSystem files;
    files.directories = {u"/r/w", u"/r/ro"};
    files.readOnlyFolders.insert(u"/r/ro");
    files.files[u"/r/w/f"] = "x";
    for (const char16_t* missing :
         {u"/r/w/gone", u"/r/w/gone/a", u"/r/w/gone/a/b", u"/r/ro/x", u"/r/w/f/x"}) {
        files.missingFolders.insert(missing);
    }
    EXPECT_EQ(contract::FolderSteps(files, "/r"), contract::kFolderStepsExpected);
}

TEST(FolderContract, MemoryEnvironment) {
    platform::memory::MemoryEnvironment memory;
    memory.variables = {{u"PAPIREL_EMPTY", u""}, {u"PAPIREL_SET", u"/données"}};
    contract::ExpectVariables(memory);
    contract::ExpectNoVariableNamed(memory);
}

}  // namespace
