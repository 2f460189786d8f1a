/*
 * Checks ChooseFileFolders, which picks the folders for the settings and the note from the
 * program's folder, the files beside it, the environment variables and the account's home. The
 * cases run on the memory platform and, away from Windows, on the real file system and environment
 * in a temporary folder. Paths are written with "{root}" and rebuilt for each run by Replace and
 * Widen. FallbackFolders, checked last, gives the folders that take the text when the note's
 * folder takes nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/FileFolders.h"
#include "platform/memory/MemoryServices.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/PosixEnvironment.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/Unprivileged.h"
#endif

namespace {

namespace fs = std::filesystem;
using platform::Text;

// Where the program stands and what its session holds. Paths are written with "{root}" for
// the folder each run builds the case in; a variable left out of `variables` is unset.
struct FolderCase {
    // Shown as the test's name.
    const char* name;
    // Whether the program's folder accepts new files.
    bool folderWritable;
    const char* fileBeside;  // "papirel.ini", "papirel.txt" or none
    std::map<std::string, std::string> variables;
    const char* accountHome;  // the user database's answer; only the memory platform sets it
    // Expected settings folder, ending in a separator.
    const char* settings;
    // Expected note folder, ending in a separator.
    const char* note;
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

// HOME alone, so both folders come from it.
const std::map<std::string, std::string> kHomeOnly{{"HOME", "{root}/home"}};
const std::map<std::string, std::string> kXdgSet{
    {"HOME", "{root}/home"}, {"XDG_CONFIG_HOME", "{root}/cfg"}, {"XDG_DATA_HOME", "{root}/data"}};

// A writable program folder, or one already holding the settings or the note file, keeps both
// folders beside the program; a folder named like the note does not count. Otherwise each folder
// comes from its variable when it is set and absolute, else from HOME, else from the account's
// home, with closing separators trimmed to one. When no settings folder can be found, both stay
// beside the program even if the data variable is set.
const FolderCase kCases[] = {
    {"WritableFolder", true, nullptr, kXdgSet, nullptr, "{root}/bin/", "{root}/bin/"},
    {"ReadOnlyFolderHoldingTheSettings", false, "papirel.ini", kXdgSet, nullptr, "{root}/bin/",
     "{root}/bin/"},
    {"ReadOnlyFolderHoldingTheNote", false, "papirel.txt", kXdgSet, nullptr, "{root}/bin/",
     "{root}/bin/"},
    {"ReadOnlyFolderHoldingAFolderNamedLikeTheNote", false, "papirel.txt/", kHomeOnly, nullptr,
     "{root}/home/.config/papirel/", "{root}/home/.local/share/papirel/"},
    {"InstalledWithTheVariablesSet", false, nullptr, kXdgSet, nullptr, "{root}/cfg/papirel/",
     "{root}/data/papirel/"},
    {"InstalledWithTheVariablesUnset", false, nullptr, kHomeOnly, nullptr,
     "{root}/home/.config/papirel/", "{root}/home/.local/share/papirel/"},
    {"InstalledWithOnlyTheDataVariable",
     false,
     nullptr,
     {{"HOME", "{root}/home"}, {"XDG_DATA_HOME", "{root}/data"}},
     nullptr,
     "{root}/home/.config/papirel/",
     "{root}/data/papirel/"},
    {"EmptyVariablesCountAsUnset",
     false,
     nullptr,
     {{"HOME", "{root}/home"}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", ""}},
     nullptr,
     "{root}/home/.config/papirel/",
     "{root}/home/.local/share/papirel/"},
    {"RelativeVariablesAreIgnored",
     false,
     nullptr,
     {{"HOME", "{root}/home"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", "./data"}},
     nullptr,
     "{root}/home/.config/papirel/",
     "{root}/home/.local/share/papirel/"},
    {"ClosingSeparatorsAreNotDoubled",
     false,
     nullptr,
     {{"HOME", "{root}/home//"}, {"XDG_CONFIG_HOME", "{root}/cfg/"}},
     nullptr,
     "{root}/cfg/papirel/",
     "{root}/home/.local/share/papirel/"},
    {"WithoutHomeTheAccountsHomeServes",
     false,
     nullptr,
     {},
     "/var/lib/marie",
     "/var/lib/marie/.config/papirel/",
     "/var/lib/marie/.local/share/papirel/"},
    {"RelativeHomeIsIgnored",
     false,
     nullptr,
     {{"HOME", "home"}},
     "/var/lib/marie",
     "/var/lib/marie/.config/papirel/",
     "/var/lib/marie/.local/share/papirel/"},
    {"WithoutAnyHomeTheVariablesStillServe",
     false,
     nullptr,
     {{"XDG_CONFIG_HOME", "/srv/cfg"}, {"XDG_DATA_HOME", "/srv/data"}},
     "",
     "/srv/cfg/papirel/",
     "/srv/data/papirel/"},
    {"WithoutAnyHomeTheCopyStaysBesideItself",
     false,
     nullptr,
     {{"XDG_DATA_HOME", "/srv/data"}},
     "",
     "{root}/bin/",
     "{root}/bin/"},
};

// Replaces every "{root}", 6 characters long, with root, searching again from the start after each
// replacement.
std::string Replace(std::string text, const std::string& root) {
    for (auto at = text.find("{root}"); at != std::string::npos; at = text.find("{root}")) {
        text.replace(at, 6, root);
    }
    return text;
}

// Widens byte by byte, which is only right for ASCII text.
Text Widen(const std::string& ascii) {
    return Text(ascii.begin(), ascii.end());
}

class FolderRule : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderRule, OnTheMemoryPlatform) {
    const FolderCase& c = GetParam();
    // A fixed root is enough in memory, since no real file is touched.
    const std::string root = "/r";
    platform::memory::MemoryPlatform memory;
    // Cleared so that only the case's variables are set.
    memory.environment.variables.clear();
    for (const auto& [name, value] : c.variables) {
        memory.environment.variables[Widen(name)] = Widen(Replace(value, root));
    }
    // A null accountHome leaves a home under /home, so only the cases that name one depend on it.
    memory.environment.accountHome = Widen(c.accountHome ? c.accountHome : "/home/marie");
    if (!c.folderWritable) {
        memory.files.readOnlyFolders.insert(u"/r/bin");
    }
    if (c.fileBeside) {
        const std::string beside = c.fileBeside;
        // A trailing "/" in fileBeside asks for a directory, stored without the slash.
        if (beside.back() == '/') {
            memory.files.directories.insert(Widen("/r/bin/" + beside.substr(0, beside.size() - 1)));
        } else {
            memory.files.files[Widen("/r/bin/" + beside)] = "x";
        }
    }

    // The program folder is passed with its closing separator, as the expected paths end with one.
    const auto folders = mainwindow::ChooseFileFolders(memory.services(), u"/r/bin/", u"papirel");
    EXPECT_EQ(folders.settings, Widen(Replace(c.settings, root)));
    EXPECT_EQ(folders.note, Widen(Replace(c.note, root)));
}

#ifndef _WIN32
// The same cases on the real file system and environment. The account's home cannot be set
// here, so the cases that depend on it stay with the memory platform.
TEST_P(FolderRule, OnThePosixPlatform) {
    const FolderCase& c = GetParam();
    // Cases that rely on the user database's answer cannot be reproduced on the real system.
    if (c.accountHome) {
        GTEST_SKIP() << "the user database's home folder is the real account's";
    }
    // mkdtemp replaces the trailing XXXXXX in place with a unique name.
    std::string root = (fs::temp_directory_path() / "papirel-folders-XXXXXX").string();
    ASSERT_NE(::mkdtemp(root.data()), nullptr);
    // mkdtemp creates the folder with mode 0700; 0755 lets another user reach the bin folder below
    // it.
    fs::permissions(root, fs::perms(0755));
    fs::create_directory(root + "/bin");
    if (c.fileBeside) {
        const std::string beside = c.fileBeside;
        if (beside.back() == '/') {
            fs::create_directory(root + "/bin/" + beside);
        } else {
            std::ofstream(root + "/bin/" + beside) << "x";
        }
    }
    // Writable by the user who runs the rule, who is not the superuser (see below).
    const bool asOwner = ::geteuid() != 0;
    // Under the superuser, the rule runs as another user, for whom the bits of other users decide,
    // so writable is 0777 and read-only 0755; otherwise the owner's bits decide, 0755 against
    // 0555.
    fs::permissions(root + "/bin", fs::perms(c.folderWritable ? (asOwner ? 0755 : 0777)
                                                              : (asOwner ? 0555 : 0755)));

    // The three variables are saved before being set or unset for the case, and restored
    // afterwards.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
        const auto set = c.variables.find(name);
        if (set == c.variables.end()) {
            ::unsetenv(name);
        } else {
            ::setenv(name, Replace(set->second, root).c_str(), 1);
        }
    }

    // The folders are chosen inside AsUnprivilegedUser and come back as one text, settings and
    // note joined by a newline.
    const std::string answer = testsupport::AsUnprivilegedUser([&root] {
        platform::memory::MemoryPlatform memory;
        platform::PosixFileSystem files;
        platform::PosixEnvironment environment;
        // Only the file system and the environment are real; every other service comes from the
        // memory platform.
        platform::Services services{
            memory.app,       memory.screen, memory.clipboard, memory.messages, memory.keys,
            memory.fonts,     files,         memory.os,        memory.clock,    memory.writer,
            memory.instances, environment,   memory.log};
        const auto folders =
            mainwindow::ChooseFileFolders(services, Widen(root + "/bin/"), u"papirel");
        return platform::ToAscii(folders.settings) + "\n" + platform::ToAscii(folders.note);
    });

    // Restores each variable, unsetting those that were unset before.
    for (const auto& [name, value] : saved) {
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    // The owner's rights are added back so that remove_all can delete the contents of a read-only
    // bin folder.
    fs::permissions(root + "/bin", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);

    // The comparison comes after the cleanup, so the folder is removed and the environment
    // restored whatever the result.
    EXPECT_EQ(answer, Replace(c.settings, root) + "\n" + Replace(c.note, root));
}

#endif

// Both tests take the same cases and are named after them.
INSTANTIATE_TEST_SUITE_P(Cases, FolderRule, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The folders that take the text at the end when the note's folder takes nothing, on Linux and
// on Windows, where the profile folder starts with its drive letter.
TEST(FallbackFolders, AreTheStateFolderThenTheHomeFolder) {
    // The default memory environment has a home under /home and no state variable, so the state
    // folder is built from that home.
    platform::memory::MemoryEnvironment environment;
    EXPECT_EQ(mainwindow::FallbackFolders(environment, u"papirel", u'/'),
              (std::vector<Text>{u"/home/marie/.local/state/papirel/", u"/home/marie/"}));
    // An absolute XDG_STATE_HOME replaces the state folder, with its closing separators trimmed to
    // one; the home folder stays second.
    environment.variables[u"XDG_STATE_HOME"] = u"/var/etat//";
    EXPECT_EQ(mainwindow::FallbackFolders(environment, u"papirel", u'/'),
              (std::vector<Text>{u"/var/etat/papirel/", u"/home/marie/"}));
    // With a backslash separator, a HOME starting with "/" is not used and the account's home,
    // starting with its drive letter, serves for both folders.
    environment.variables = {{u"HOME", u"/unix/path/under/wine"}};
    environment.accountHome = u"C:\\Users\\marie";
    EXPECT_EQ(
        mainwindow::FallbackFolders(environment, u"papirel", u'\\'),
        (std::vector<Text>{u"C:\\Users\\marie\\.local\\state\\papirel\\", u"C:\\Users\\marie\\"}));
    // A relative account home leaves no folder at all.
    environment.accountHome = u"relative";
    EXPECT_TRUE(mainwindow::FallbackFolders(environment, u"papirel", u'\\').empty());
}

}  // namespace
