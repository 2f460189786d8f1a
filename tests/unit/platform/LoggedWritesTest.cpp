/*
 * Tests LoggedWrites, which writes and removes files through the file system, makes the missing
 * folders a file needs, and logs failures; its last argument is the path separator it splits
 * folders on. The memory file system's readOnlyFolders, fullFolders and missingFolders sets make
 * operations fail in chosen ways, and the tests compare the log's lines with the expected ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/LoggedWrites.h"
#include "platform/memory/MemoryServices.h"

namespace {

using platform::Text;

// A copy refused every few seconds leaves a line when the refusal starts or changes, not one
// per attempt; the folder of a copy is made with it.
TEST(LoggedWrites, LogsEachRefusalOnceUntilASuccessOrAnotherReason) {
    platform::memory::MemoryFileSystem files;
    platform::memory::MemoryLog log;
    platform::LoggedWrites writes(files, log, u'/');
    const Text copy = u"/notes/.copy";
    files.readOnlyFolders.insert(u"/notes");
    EXPECT_FALSE(writes.Write(copy, "a"));
    // A second refusal for the same reason adds no line.
    EXPECT_FALSE(writes.Write(copy, "b"));
    files.readOnlyFolders.clear();
    files.fullFolders.insert(u"/notes");
    // A different reason, a full folder, logs again.
    EXPECT_FALSE(writes.Write(copy, "c"));
    files.fullFolders.clear();
    // The success ends the run of refusals, so the read-only refusal for "e" is logged anew even
    // though that reason was seen before.
    EXPECT_TRUE(writes.Write(copy, "d"));
    files.readOnlyFolders.insert(u"/notes");
    EXPECT_FALSE(writes.Write(copy, "e"));
    // Remove logs its own line with "removing", although the reason matches the write just
    // refused.
    EXPECT_FALSE(writes.Remove(copy));
    EXPECT_EQ(log.lines, (std::vector<Text>{
                             u"writing \"/notes/.copy\" failed: Permission denied (code 13)",
                             u"writing \"/notes/.copy\" failed: No space left on device (code 28)",
                             u"writing \"/notes/.copy\" failed: Permission denied (code 13)",
                             u"removing \"/notes/.copy\" failed: Permission denied (code 13)",
                         }));
    // Only the write that succeeded reached the file.
    EXPECT_EQ(files.files[copy], "d");
}

TEST(LoggedWrites, MakesTheMissingFoldersOfAFileOrSaysWhyNot) {
    platform::memory::MemoryFileSystem files;
    platform::memory::MemoryLog log;
    platform::LoggedWrites writes(files, log, u'/');
    // Both missing levels must be made, outer before inner, for the write to succeed.
    files.missingFolders = {u"/home/marie/.local", u"/home/marie/.local/share"};
    EXPECT_TRUE(writes.Write(u"/home/marie/.local/share/.copy", "a"));
    EXPECT_TRUE(files.directories.contains(u"/home/marie/.local/share"));
    files.missingFolders = {u"/home/gone", u"/home/gone/notes"};
    files.readOnlyFolders.insert(u"/home");
    // With /home read-only the folders cannot be made, so the write returns false and the single
    // logged line names the file's folder.
    EXPECT_FALSE(writes.Write(u"/home/gone/notes/.copy", "a"));
    EXPECT_EQ(log.lines, std::vector<Text>{u"creating the folder \"/home/gone/notes\" failed: "
                                           u"Permission denied (code 13)"});
}

}  // namespace
