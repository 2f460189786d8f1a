/*
 * Checks that HeldProfileFile, which keeps profile writes in memory until Flush, ends with the
 * same file bytes as ProfileFile writing each key straight away. It also checks three other rules:
 * one read of the file and one write per flush, writes replayed on the file as it stands at flush
 * time, and no replacing a file it could not read. Each test seeds an in-memory file system with
 * raw bytes at kPath, drives GetString and WriteString, then calls Flush and compares the stored
 * bytes, the counters and WaitingWrites.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ProfileFile.h"
#include "platform/memory/MemoryServices.h"

namespace {

using platform::Bytes;
using platform::FileFault;
using platform::HeldProfileFile;
using platform::ProfileFile;
using platform::Text;

const Text kPath = u"/opt/notes/papirel.ini";

// The memory's files, counting the reads of whole files.
class CountingFiles : public platform::memory::MemoryFileSystem {
public:
    // Counts each whole-file read before handing it on unchanged, so a test can show how many
    // times a held profile goes to the file, however many keys it reads or sets.
    platform::FileResult<Bytes> ReadAll(const Text& path) override {
        ++reads;
        return MemoryFileSystem::ReadAll(path);
    }
    int reads = 0;
};

// One WriteString call; a case replays its list in order on both profiles.
struct KeyWrite {
    Text section;
    Text key;
    Text value;
};

// When exists is false the file is left out of the file system, so the first write has to create
// it; file holds the raw starting bytes.
struct SameBytesCase {
    const char* name;
    bool exists;
    Bytes file;
    std::vector<KeyWrite> writes;
};

// The cases cover what a key-by-key writer has to get right: replacing, adding and rewriting a key
// already changed, section and key names with blanks or in another case, bare carriage returns and
// an unended last line, a value the file's code page cannot hold, and a key or section that
// appears twice.
const SameBytesCase kSameBytes[] = {
    {"NoFileYet", false, "", {{u"fiche", u"TJV", u"0"}, {u"fiche", u"Police", u"Arial"}}},
    {"KeysReplacedAddedAndRewritten",
     true,
     "[fiche]\r\nTJV=1\r\nC_Fond=14\r\n",
     {{u"fiche", u"TJV", u"0"}, {u"fiche", u"C_Gras", u"-1"}, {u"fiche", u"TJV", u"-1"}}},
    {"OtherSectionsCommentsAndLineFeeds",
     true,
     "; mes notes\n[autre]\ncle=valeur\n\n[Fiche]\nC_Fond = 3\n\n[fin]\nx=1",
     {{u" fiche ", u"c_fond", u"5"}, {u"fiche", u"Police", u"Times"}, {u"neuve", u"a", u"b"}}},
    {"UnendedLastLineAndLoneCarriageReturns",
     true,
     "[fiche]\rTJV=1",
     {{u"fiche", u"TJV", u"0"}, {u"fiche", u"C_Ital", u"1"}}},
    {"CodePageFileTakingACharacterBeyondIt",
     true,
     "[fiche]\r\nPolice=\xC9l\xE9gante\r\n",
     {{u"fiche", u"Fiche_Caption", u"Été"}, {u"fiche", u"Police", u"Ā"}}},
    {"AKeyTwiceAndASectionTwice",
     true,
     "[fiche]\r\nTJV=1\r\nTJV=2\r\n[fiche]\r\nTJV=3\r\n",
     {{u"fiche", u"TJV", u"0"}}},
};

class HeldProfileSameBytes : public testing::TestWithParam<SameBytesCase> {};

// Holding the file changes when the bytes reach the disk, never which bytes: the file after
// the flush is the file that writing the keys one by one leaves.
TEST_P(HeldProfileSameBytes, AsKeyByKeyWrites) {
    const SameBytesCase& c = GetParam();
    // Two file systems seeded alike, so each writer changes only its own copy and the two results
    // can be compared.
    platform::memory::MemoryFileSystem oneByOne;
    platform::memory::MemoryFileSystem held;
    if (c.exists) {
        oneByOne.files[kPath] = c.file;
        held.files[kPath] = c.file;
    }
    ProfileFile keyByKey(oneByOne);
    HeldProfileFile once(held);
    for (const KeyWrite& write : c.writes) {
        ASSERT_TRUE(keyByKey.WriteString(write.section, write.key, write.value, kPath));
        ASSERT_TRUE(once.WriteString(write.section, write.key, write.value, kPath));
        // Before any flush, the held profile must already read back what the key-by-key one reads;
        // u"défaut" appears only if the key is missing from both.
        EXPECT_EQ(once.GetString(write.section, write.key, u"défaut", 255, kPath),
                  keyByKey.GetString(write.section, write.key, u"défaut", 255, kPath));
    }
    // The held profile's bytes reach its file only here, so this comparison is what shows that
    // deferring the writes changed nothing in the result.
    ASSERT_TRUE(once.Flush());
    EXPECT_EQ(held.files[kPath], oneByOne.files[kPath]);
}

// The lambda makes each case's name the test's name, so a failure points straight at the case.
INSTANTIATE_TEST_SUITE_P(Cases, HeldProfileSameBytes, testing::ValuesIn(kSameBytes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeldProfileFile, ReadsOnceAndWritesOnceAtTheFlush) {
    CountingFiles files;
    files.files[kPath] = "[fiche]\r\nTJV=1\r\n";
    HeldProfileFile profile(files);
    // Two of the three keys are absent, so these reads fall back to the empty default; they all
    // come before any write.
    for (const char16_t* key : {u"TJV", u"C_Fond", u"Police"}) {
        profile.GetString(u"fiche", key, u"", 255, kPath);
    }
    for (const char16_t* key : {u"TJV", u"C_Fond", u"Police"}) {
        ASSERT_TRUE(profile.WriteString(u"fiche", key, u"7", kPath));
    }
    // A queued write is visible to reads at once, even though the stored file still holds the old
    // bytes.
    EXPECT_EQ(profile.GetString(u"fiche", u"Police", u"", 255, kPath), u"7");
    EXPECT_EQ(files.files[kPath], "[fiche]\r\nTJV=1\r\n") << "nothing written before the flush";
    // WaitingWrites counts queued WriteString calls, one per key here.
    EXPECT_EQ(profile.WaitingWrites(), 3U);
    ASSERT_TRUE(profile.Flush());
    // TJV is replaced in place and the two new keys follow it, each taking the \r\n ending of the
    // line before.
    EXPECT_EQ(files.files[kPath], "[fiche]\r\nTJV=7\r\nC_Fond=7\r\nPolice=7\r\n");
    EXPECT_EQ(files.reads, 1);
    EXPECT_EQ(files.writes[kPath], 1);
    EXPECT_EQ(profile.WaitingWrites(), 0U);
    // With nothing waiting, a second Flush must not touch the file, so the write count stays at 1.
    ASSERT_TRUE(profile.Flush());
    EXPECT_EQ(files.writes[kPath], 1) << "nothing waits: nothing written";
}

// Another program that changed the file while it was held keeps its change: the writes are
// made again on the file as it is now.
TEST(HeldProfileFile, AnotherProgramsChangeSurvivesTheFlush) {
    CountingFiles files;
    files.files[kPath] = "[fiche]\r\nTJV=1\r\n";
    HeldProfileFile profile(files);
    EXPECT_EQ(profile.GetString(u"fiche", u"TJV", u"", 255, kPath), u"1");
    ASSERT_TRUE(profile.WriteString(u"fiche", u"TJV", u"0", kPath));
    // The file is replaced behind the profile's back after the write is queued. The flush must
    // apply TJV=0 to this new content rather than write out the content it read first.
    files.files[kPath] = "[autre]\r\nx=2\r\n[fiche]\r\nTJV=1\r\n";
    ASSERT_TRUE(profile.Flush());
    // Only the TJV line differs; the [autre] section added meanwhile is kept ahead of it.
    EXPECT_EQ(files.files[kPath], "[autre]\r\nx=2\r\n[fiche]\r\nTJV=0\r\n");
}

// A file that is there but could not be read is never replaced: its other keys would go.
TEST(HeldProfileFile, AFileThatCouldNotBeReadIsNotReplaced) {
    CountingFiles files;
    const Bytes before = "[fiche]\r\nC_Ital=0\r\n[autre]\r\nx=1\r\n";
    files.files[kPath] = before;
    // unreadable makes reads of the path fail while its bytes stay in files, as for a file that
    // exists but cannot be opened.
    files.unreadable.insert(kPath);
    HeldProfileFile profile(files);
    // A file that cannot be read answers like an absent one, with the default.
    EXPECT_EQ(profile.GetString(u"fiche", u"C_Ital", u"défaut", 255, kPath), u"défaut");
    // The write is only queued, so it still succeeds; the refusal comes at Flush.
    ASSERT_TRUE(profile.WriteString(u"fiche", u"C_Ital", u"1", kPath));
    const auto refused = profile.Flush();
    ASSERT_FALSE(refused);
    // The error names the read, since the flush stops before writing anything, and its fault is
    // Denied.
    EXPECT_EQ(refused.Error().operation, platform::FileOperation::Read);
    EXPECT_EQ(refused.Fault(), FileFault::Denied);
    EXPECT_EQ(files.files[kPath], before);
    EXPECT_TRUE(files.writes.empty());
    EXPECT_EQ(profile.WaitingWrites(), 0U) << "a refused flush does not pile its writes up";
}

}  // namespace
