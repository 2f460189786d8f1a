#include <gtest/gtest.h>

#include "platform/FolderContract.h"
#include "platform/memory/MemoryServices.h"
#include "support/FileResults.h"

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

// The faults a test plants where no contract can reach (a full disk and a read-only mount need
// the superuser: tests/e2e/test_disk_faults.sh) give the codes and words Linux gives.
TEST(MemoryFileSystem, PlantedFaultsGiveLinuxsReasons) {
    platform::memory::MemoryFileSystem files;
    files.files = {{u"/full/n.txt", "old"}, {u"/ro/n.txt", "old"}};
    files.fullFolders.insert(u"/full");
    files.readOnlyMounts.insert(u"/ro");
    files.missingFolders.insert(u"/ro/new");

    EXPECT_EQ(testsupport::Why(files.WriteAll(u"/full/n.txt", "new")),
              "28 No space left on device");
    EXPECT_TRUE(files.IsWritableFolder(u"/full")) << "room is only missed when writing";
    EXPECT_TRUE(files.Remove(u"/full/n.txt")) << "removing makes room";

    EXPECT_EQ(testsupport::Why(files.WriteAll(u"/ro/n.txt", "new")), "30 Read-only file system");
    EXPECT_EQ(testsupport::Why(files.Remove(u"/ro/n.txt")), "30 Read-only file system");
    EXPECT_EQ(testsupport::Why(files.CreateFolders(u"/ro/new")), "30 Read-only file system");
    EXPECT_FALSE(files.IsWritableFolder(u"/ro"));
    EXPECT_EQ(files.files[u"/ro/n.txt"], "old");
}

TEST(FolderContract, MemoryEnvironment) {
    platform::memory::MemoryEnvironment memory;
    memory.variables = {{u"PAPIREL_EMPTY", u""}, {u"PAPIREL_SET", u"/données"}};
    contract::ExpectVariables(memory);
    contract::ExpectNoVariableNamed(memory);
}

}  // namespace
