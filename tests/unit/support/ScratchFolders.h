#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder holding "w", which the user of AsUnprivilegedUser may write, and "ro", which
// that user may not; all of it goes at the end.
struct ScratchFolders {
    ScratchFolders() {
        namespace fs = std::filesystem;
        root = (fs::temp_directory_path() / "papirel-contract-XXXXXX").string();
        made = ::mkdtemp(root.data()) != nullptr;
        fs::permissions(root, fs::perms(0755));
        fs::create_directory(root + "/w");
        fs::create_directory(root + "/ro");
        // The superuser, who could write "ro" anyway, runs the steps as somebody else.
        const bool asOwner = ::geteuid() != 0;
        fs::permissions(root + "/w", fs::perms(asOwner ? 0755 : 0777));
        fs::permissions(root + "/ro", fs::perms(asOwner ? 0555 : 0755));
    }
    ~ScratchFolders() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(root + "/ro", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

    std::string root;
    bool made = false;
};

}  // namespace testsupport
