// The file services that the recovery copy uses, run against the real implementations (POSIX
// files in a fresh folder, the writer's own thread) and the in-memory ones alike.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "platform/ThreadBackgroundWriter.h"
#include "platform/memory/MemoryBackgroundWriter.h"
#include "platform/memory/MemoryServices.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FileResults.h"

namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::FileFault;
using platform::Text;
using platform::TextEncoding;

// A file system and a writer over it, with the folder the tests work in.
struct FileServices {
    // The fixture holds its services through a FileServices pointer, so this virtual destructor is
    // what lets the real services stop their writer and delete their folder.
    virtual ~FileServices() = default;
    virtual platform::FileSystem& Files() = 0;
    virtual platform::BackgroundWriter& Writer() = 0;
    // Ends with a slash, so Path can put a bare name after it; every path a test uses lies inside
    // it.
    Text folder;
    // What the writer logs, on both.
    platform::memory::MemoryLog log;
};

struct RealServices : FileServices {
    RealServices() {
        // mkdtemp fills the trailing XXXXXX in place, so each fixture gets a folder of its own;
        // the name is then copied byte by byte into Text.
        std::string pattern = (fs::temp_directory_path() / "papirel-contract-XXXXXX").string();
        directory = ::mkdtemp(pattern.data());
        folder = Text(directory.begin(), directory.end()) + u"/";
    }
    ~RealServices() override {
        // The writer goes first: its thread may still be writing into the folder removed next, and
        // members are only destroyed after this body has run.
        writer.reset();
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
    platform::FileSystem& Files() override { return files; }
    platform::BackgroundWriter& Writer() override { return *writer; }

    std::string directory;
    platform::PosixFileSystem files;
    // Declared after files, so it is built over a file system that already exists; it logs into
    // the base's log, which the tests read in either run.
    std::unique_ptr<platform::ThreadBackgroundWriter> writer =
        std::make_unique<platform::ThreadBackgroundWriter>(files, log, u'/');
};

struct MemoryServices : FileServices {
    MemoryServices() {
        folder = u"/opt/notes/";
        // These are the two folders that the missing-folders test writes through, so the in-memory
        // run starts without them as the real one does.
        files.missingFolders = {u"/opt/notes/new", u"/opt/notes/new/deeper"};
    }
    platform::FileSystem& Files() override { return files; }
    platform::BackgroundWriter& Writer() override { return writer; }

    platform::memory::MemoryFileSystem files;
    platform::memory::MemoryBackgroundWriter writer{files, log};
};

class FileServicesContract : public testing::TestWithParam<bool> {
protected:
    // Each test gets new services: true picks the POSIX ones, false the in-memory ones, and either
    // way the folder and the log start empty.
    void SetUp() override {
        if (GetParam()) {
            services = std::make_unique<RealServices>();
        } else {
            services = std::make_unique<MemoryServices>();
        }
    }
    Text Path(const Text& name) const { return services->folder + name; }
    platform::FileSystem& Files() { return services->Files(); }
    platform::BackgroundWriter& Writer() { return services->Writer(); }

    std::unique_ptr<FileServices> services;
};

TEST_P(FileServicesContract, SizeRemoveAndRenameWithoutReplacing) {
    ASSERT_TRUE(Files().WriteAll(Path(u"a"), "12345"));
    ASSERT_TRUE(Files().WriteAll(Path(u"b"), "b"));
    EXPECT_EQ(Files().Size(Path(u"a")), 5u);
    EXPECT_EQ(Files().Size(Path(u"missing")), std::nullopt);

    // Renaming onto an existing name is refused as AlreadyExists and leaves both files as they
    // were; a missing source gives NotFound.
    EXPECT_EQ(Files().RenameWithoutReplacing(Path(u"a"), Path(u"b")).Fault(),
              FileFault::AlreadyExists);
    EXPECT_EQ(Files().ReadAll(Path(u"a")), "12345");
    EXPECT_EQ(Files().ReadAll(Path(u"b")), "b");
    EXPECT_EQ(Files().RenameWithoutReplacing(Path(u"missing"), Path(u"c")).Fault(),
              FileFault::NotFound);
    EXPECT_TRUE(Files().RenameWithoutReplacing(Path(u"a"), Path(u"c")));
    EXPECT_EQ(Files().ReadAll(Path(u"c")), "12345");
    EXPECT_EQ(Files().Size(Path(u"a")), std::nullopt);

    EXPECT_TRUE(Files().Remove(Path(u"c")));
    EXPECT_EQ(Files().Size(Path(u"c")), std::nullopt);
    EXPECT_TRUE(Files().Remove(Path(u"c"))) << "a file that is not there is gone";
}

TEST_P(FileServicesContract, TheWriterWritesTheNewestTextInItsEncodingAndRemovesInOrder) {
    Writer().Write(Path(u"copy"), u"premier", TextEncoding::Windows1252);
    // This second write to the same path supersedes the first: after Finish only the newer text is
    // on disk.
    Writer().Write(Path(u"copy"), u"déjà", TextEncoding::Windows1252);
    Writer().Write(Path(u"utf8"), u"déjà", TextEncoding::Utf8WithBom);
    Writer().Write(Path(u"euro"), u"€ et ☺", TextEncoding::Windows1252);
    // Finish comes before every check, since the real writer works on its own thread and the files
    // are read only once it returns.
    Writer().Finish();
    EXPECT_EQ(Files().ReadAll(Path(u"copy")), "d\xE9j\xE0");
    EXPECT_EQ(Files().ReadAll(Path(u"utf8")),
              "\xEF\xBB\xBF"
              "d\xC3\xA9j\xC3\xA0");
    EXPECT_EQ(Files().ReadAll(Path(u"euro")), "\xEF\xBB\xBF\xE2\x82\xAC et \xE2\x98\xBA")
        << "a character the code page lacks makes the copy UTF-8, as the note would be";

    // Queued work keeps its order per path: a write then a remove leaves no file, a remove then a
    // write leaves the new text.
    Writer().Write(Path(u"copy"), u"encore", TextEncoding::Windows1252);
    Writer().Remove(Path(u"copy"));
    Writer().Remove(Path(u"utf8"));
    Writer().Write(Path(u"utf8"), u"de nouveau", TextEncoding::Windows1252);
    Writer().Finish();
    EXPECT_EQ(Files().Size(Path(u"copy")), std::nullopt);
    EXPECT_EQ(Files().ReadAll(Path(u"utf8")), "de nouveau");
}

TEST_P(FileServicesContract, AFailedWriteChangesNothingAndTheWriterGoesOn) {
    ASSERT_TRUE(Files().WriteAll(Path(u"file"), "un fichier"));
    // A path under a regular file cannot be created, so the system refuses it with code 20.
    const auto refused = Files().WriteAll(Path(u"file/copy"), "texte");
    ASSERT_FALSE(refused);
    EXPECT_EQ(testsupport::Why(refused), "20 Not a directory") << "the same code and words";
    EXPECT_EQ(refused.Error().path, Path(u"file/copy"));
    // The writer meets the same refusal for its first write and still carries out the next one in
    // its queue.
    Writer().Write(Path(u"file/copy"), u"texte", TextEncoding::Windows1252);
    Writer().Write(Path(u"copy"), u"texte", TextEncoding::Windows1252);
    Writer().Finish();
    EXPECT_EQ(Files().Size(Path(u"file/copy")), std::nullopt);
    EXPECT_EQ(Files().ReadAll(Path(u"file")), "un fichier");
    EXPECT_EQ(Files().ReadAll(Path(u"copy")), "texte");
}

// What tells the program that another one changed the note: a stamp that reading leaves as it
// is and that any new content changes, the same size or not.
TEST_P(FileServicesContract, AStampChangesWithTheContentOnly) {
    ASSERT_TRUE(Files().WriteAll(Path(u"note"), "abc"));
    const auto first = Files().Stamp(Path(u"note"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 3u);
    ASSERT_TRUE(Files().ReadAll(Path(u"note")));
    // Reading leaves the stamp as it was, while rewriting with content of the same length changes
    // it.
    EXPECT_EQ(Files().Stamp(Path(u"note")), first);
    ASSERT_TRUE(Files().WriteAll(Path(u"note"), "abd"));
    const auto second = Files().Stamp(Path(u"note"));
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Files().Stamp(Path(u"missing")), std::nullopt);
    EXPECT_EQ(Files().Stamp(services->folder), std::nullopt) << "a folder has no stamp";
}

TEST_P(FileServicesContract, TheWriterPutsTheBytesAfterTheText) {
    // The trailing bytes are built with an explicit length of 4, so the NUL at their start is kept
    // rather than ending the string.
    Writer().Write(Path(u"copy"), u"déjà", TextEncoding::Windows1252, std::string("\0fin", 4));
    Writer().Finish();
    // Eight bytes: the four of the encoded text followed by the four trailing ones.
    EXPECT_EQ(Files().ReadAll(Path(u"copy")), std::string("d\xE9j\xE0\0fin", 8));
}

// A copy from the first keystroke of an installed copy, or after its folder went: the writer
// makes the missing folders. A refusal that repeats is logged once.
TEST_P(FileServicesContract, TheWriterMakesMissingFoldersAndLogsARefusalOnce) {
    // Both new and new/deeper are absent, so the writer has to make two folders before it can
    // write; a write that succeeds logs nothing.
    Writer().Write(Path(u"new/deeper/copy"), u"texte", TextEncoding::Windows1252);
    Writer().Finish();
    EXPECT_EQ(Files().ReadAll(Path(u"new/deeper/copy")), "texte");
    EXPECT_TRUE(services->log.lines.empty());

    ASSERT_TRUE(Files().WriteAll(Path(u"file"), "un fichier"));
    // Three queued writes and one immediate one all hit the same refusal, yet a single failure is
    // logged.
    for (int i = 0; i < 3; ++i) {
        Writer().Write(Path(u"file/copy"), u"texte", TextEncoding::Windows1252);
        Writer().Finish();
    }
    // WriteNow reports its result directly, with no Finish needed.
    EXPECT_FALSE(Writer().WriteNow(Path(u"file/copy"), u"texte", TextEncoding::Windows1252, ""));
    ASSERT_EQ(services->log.fileFailures.size(), 1u);
    EXPECT_EQ(testsupport::Why(platform::FileDone(services->log.fileFailures[0])),
              "20 Not a directory");
    EXPECT_EQ(services->log.fileFailures[0].path, Path(u"file/copy"));

    ASSERT_TRUE(Files().Remove(Path(u"file")));
    // Once the file in the way is gone, the same path succeeds and the trailing bytes follow the
    // text.
    EXPECT_TRUE(Writer().WriteNow(Path(u"file/copy"), u"texte", TextEncoding::Windows1252, "!"));
    EXPECT_EQ(Files().ReadAll(Path(u"file/copy")), "texte!") << "its folder made in its place";
}

INSTANTIATE_TEST_SUITE_P(RealAndInMemory, FileServicesContract, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Posix" : "Memory";
                         });

}  // namespace
