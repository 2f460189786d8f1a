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
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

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
        return contract::FolderSteps(files, root);
    });
    ::umask(previous);

    EXPECT_EQ(line, contract::kFolderStepsExpected);
    for (const char* made : {"/w/gone", "/w/gone/a", "/w/gone/a/b"}) {
        EXPECT_EQ(fs::status(root + made).permissions(), fs::perms(0700))
            << made << ": open to its user alone";
    }
    fs::permissions(root + "/ro", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
}

// On a real system a value that is not UTF-8 cannot name a folder and counts as unset.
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
    EXPECT_EQ(posix.Variable(u"PAPIREL_LATIN1"), std::nullopt);
    ::unsetenv("PAPIREL_EMPTY");
    ::unsetenv("PAPIREL_SET");
    ::unsetenv("PAPIREL_LATIN1");
}

}  // namespace
