#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FolderContract.h"
#include "platform/posix/PosixEnvironment.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/ScratchFolders.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

TEST(FolderContract, PosixFileSystem) {
    const testsupport::ScratchFolders folders;
    ASSERT_TRUE(folders.made);
    const std::string& root = folders.root;
    std::ofstream(root + "/w/f") << "x";
    const mode_t previous = ::umask(022);

    const std::string line = testsupport::AsUnprivilegedUser([&root] {
        platform::PosixFileSystem files;
        return contract::FolderSteps(files, root);
    });
    ::umask(previous);

    EXPECT_EQ(line, contract::kFolderStepsExpected);
    for (const char* made : {"/w/gone", "/w/gone/a", "/w/gone/a/b"}) {
        EXPECT_EQ(fs::status(root + made).permissions(), fs::perms(0700))
            << made << ": open to its user alone";
    }
}

// On a real system a value that is not UTF-8 still names its folder: every byte is kept.
TEST(FolderContract, PosixEnvironment) {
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

    contract::ExpectVariables(posix);
    contract::ExpectNoVariableNamed(posix);
    // The byte 0xE9 stands as U+DCE9, which gives the byte back when the path is used.
    EXPECT_EQ(posix.Variable(u"PAPIREL_LATIN1"),
              platform::Text(u"/donn") + char16_t(0xDCE9) + u"es");
    ::unsetenv("PAPIREL_EMPTY");
    ::unsetenv("PAPIREL_SET");
    ::unsetenv("PAPIREL_LATIN1");
}

}  // namespace
