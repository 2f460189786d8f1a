/*
 * Runs the settings-file steps on the real file system in scratch folders, as an unprivileged
 * user, since the read-only cases rest on permission bits being enforced.
 */
#include <sys/stat.h>

#include <string>

#include "ProfileFileContract.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/ScratchFolders.h"
#include "support/Unprivileged.h"

namespace {

TEST(ProfileFileContract, Posix) {
    const testsupport::ScratchFolders folders;
    ASSERT_TRUE(folders.made);
    // The steps run inside the lambda, and the outcome line they return is carried back out for
    // the comparison.
    const std::string line = testsupport::AsUnprivilegedUser([&folders] {
        platform::PosixFileSystem files;
        const platform::Text root(folders.root.begin(), folders.root.end());
        return contract::ProfileFileSteps(
            {files, root + u"/w", root + u"/ro", u'/', [](const platform::Text& path) {
                 const std::string native(path.begin(), path.end());
                 ::chmod(native.c_str(), 0444);
             }});
    });
    EXPECT_EQ(line, contract::kProfileFileStepsExpected);
}

}  // namespace
