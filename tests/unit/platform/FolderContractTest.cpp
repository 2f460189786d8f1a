#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/PosixEnvironment.h"
#include "platform/PosixFileSystem.h"
#include "platform/memory/MemoryServices.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::Text;

Text Widen(const std::string& ascii) {
    return Text(ascii.begin(), ascii.end());
}

// The same steps on either file system, below `root`, where "w" is a folder the user may
// write, "ro" one the user may not, "w/f" a file and nothing else exists. Each answer is one
// character, so that both platforms must give the very same line.
std::string FolderSteps(platform::FileSystem& files, const std::string& root) {
    const auto at = [&root](const char* path) { return Widen(root + "/" + path); };
    const auto answer = [](bool yes) { return yes ? '1' : '0'; };
    std::string line;
    line += answer(files.IsWritableFolder(at("w")));
    line += answer(files.IsWritableFolder(at("w/")));
    line += answer(files.IsWritableFolder(at("ro")));
    line += answer(files.IsWritableFolder(at("w/f")));
    line += answer(files.IsWritableFolder(at("w/gone")));
    line += ' ';
    line += answer(files.WriteAll(at("w/gone/a/b/n.txt"), "note"));
    line += answer(files.CreateFolders(at("w/gone/a/b/")));
    line += answer(files.IsWritableFolder(at("w/gone/a")));
    line += answer(files.WriteAll(at("w/gone/a/b/n.txt"), "note"));
    line += answer(files.CreateFolders(at("w/gone/a/b")));
    line += answer(files.ReadAll(at("w/gone/a/b/n.txt")) == platform::Bytes("note"));
    line += ' ';
    line += answer(files.CreateFolders(at("w")));
    line += answer(files.CreateFolders(at("ro/x")));
    line += answer(files.IsWritableFolder(at("ro/x")));
    line += answer(files.CreateFolders(at("w/f/x")));
    line += answer(files.CreateFolders(at("w/f")));
    return line;
}

const std::string kExpected = "11000 011111 10000";

TEST(FolderContract, MemoryFileSystem) {
    platform::memory::MemoryFileSystem files;
    files.readOnlyFolders.insert(u"/r/ro");
    files.files[u"/r/w/f"] = "x";
    for (const char16_t* missing :
         {u"/r/w/gone", u"/r/w/gone/a", u"/r/w/gone/a/b", u"/r/ro/x", u"/r/w/f/x"}) {
        files.missingFolders.insert(missing);
    }
    EXPECT_EQ(FolderSteps(files, "/r"), kExpected);
}

TEST(FolderContract, PosixFileSystem) {
    std::string root = (fs::temp_directory_path() / "papirel-contract-XXXXXX").string();
    ASSERT_NE(::mkdtemp(root.data()), nullptr);
    fs::permissions(root, fs::perms(0755));
    fs::create_directory(root + "/w");
    fs::create_directory(root + "/ro");
    std::ofstream(root + "/w/f") << "x";
    // The steps run as a user other than the superuser, who could write "ro" anyway.
    const bool asOwner = ::geteuid() != 0;
    fs::permissions(root + "/w", fs::perms(asOwner ? 0755 : 0777));
    fs::permissions(root + "/ro", fs::perms(asOwner ? 0555 : 0755));
    const mode_t previous = ::umask(022);

    const std::string line = testsupport::AsUnprivilegedUser([&root] {
        platform::PosixFileSystem files;
        return FolderSteps(files, root);
    });
    ::umask(previous);

    EXPECT_EQ(line, kExpected);
    for (const char* made : {"/w/gone", "/w/gone/a", "/w/gone/a/b"}) {
        EXPECT_EQ(fs::status(root + made).permissions(), fs::perms(0700))
            << made << ": open to its user alone";
    }
    fs::permissions(root + "/ro", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
}

// Variables as the program reads them: unset, empty and set differ; on a real system a value
// that is not UTF-8 cannot name a folder and counts as unset.
TEST(FolderContract, EnvironmentVariables) {
    platform::memory::MemoryEnvironment memory;
    memory.variables = {{u"PAPIREL_EMPTY", u""}, {u"PAPIREL_SET", u"/données"}};
    platform::PosixEnvironment posix;
    ::setenv("PAPIREL_EMPTY", "", 1);
    ::setenv("PAPIREL_SET",
             "/donn\xC3\xA9"
             "es",
             1);
    ::setenv("PAPIREL_LATIN1",
             "/donn\xE9"
             "es",
             1);
    ::unsetenv("PAPIREL_UNSET");

    for (const platform::Environment* environment :
         {static_cast<const platform::Environment*>(&memory),
          static_cast<const platform::Environment*>(&posix)}) {
        EXPECT_EQ(environment->Variable(u"PAPIREL_UNSET"), std::nullopt);
        EXPECT_EQ(environment->Variable(u"PAPIREL_EMPTY"), Text());
        EXPECT_EQ(environment->Variable(u"PAPIREL_SET"), Text(u"/données"));
    }
    EXPECT_EQ(posix.Variable(u"PAPIREL_LATIN1"), std::nullopt);
    EXPECT_EQ(posix.Variable(u""), std::nullopt);
    EXPECT_EQ(posix.Variable(u"PAPIREL_SET=x"), std::nullopt);
    ::unsetenv("PAPIREL_EMPTY");
    ::unsetenv("PAPIREL_SET");
    ::unsetenv("PAPIREL_LATIN1");
}

}  // namespace
