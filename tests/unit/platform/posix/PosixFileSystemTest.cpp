/*
 * Checks PosixFileSystem on its own against the real system, each test in a fresh folder that
 * SetUp makes with mkdtemp and TearDown removes. The helpers Put, Get, Entries and StatusOf reach
 * the files through standard streams and stat rather than through the class under test, so each
 * check stands apart from what it checks. Failures are compared as Why renders them: the system's
 * code and words, or 0 with the program's own reason. Some cases depend on who runs them: those
 * needing the superuser are skipped for anyone else, and the read-only folder case is skipped for
 * the superuser.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "platform/posix/PosixFileSystem.h"
#include "support/FileResults.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::FileFault;
using platform::Text;
using testsupport::Why;

// A fresh folder under the system's temporary folder, removed with all it holds.
class PosixFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "papirel-fs-XXXXXX").string();
        // ASSERT here stops the test before it touches a folder that was never made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override {
        std::error_code ignored;
        // Owner rights are added back first: ReadOnlyFolderLeavesTheOldFileWhole leaves the folder
        // at 0555, in which remove_all could not delete the entries.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    // The path of `name` in the folder, as the program holds paths.
    Text PathOf(const std::string& name) const {
        const std::string path = folder + "/" + name;
        // Each byte becomes one character; PathOf("") gives the folder with a trailing slash, to
        // which tests add Text names, such as non-ASCII ones, directly.
        return Text(path.begin(), path.end());
    }

    void Put(const std::string& name, const Bytes& bytes) const {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }

    Bytes Get(const std::string& name) const {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Sorted so comparisons do not depend on directory order; the tests use it to show that no
    // temporary file stayed beside the target.
    std::vector<std::string> Entries(const std::string& subfolder = "") const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder + "/" + subfolder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    struct stat StatusOf(const std::string& name) const {
        struct stat status {};
        // EXPECT rather than ASSERT, since gtest's ASSERT can only be used in functions returning
        // void.
        EXPECT_EQ(::stat((folder + "/" + name).c_str(), &status), 0);
        return status;
    }
    mode_t ModeOf(const std::string& name) const { return StatusOf(name).st_mode & 07777; }
    ino_t InodeOf(const std::string& name) const { return StatusOf(name).st_ino; }
    uid_t OwnerOf(const std::string& name) const { return StatusOf(name).st_uid; }

    std::string folder;
    platform::PosixFileSystem files;
};

TEST_F(PosixFileSystemTest, ReadsWholeRegularFilesOnly) {
    // Passing the length 6 keeps the NUL; the carriage return and the 0xFF byte show that reading
    // translates nothing.
    const Bytes binary("a\0\xFF\r\nb", 6);
    Put("note.txt", binary);
    Put("empty.txt", "");
    fs::create_directory(folder + "/sub");
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0644), 0);
    std::ofstream(fs::path(folder) / fs::path(u8"Été.txt")) << "accent";

    EXPECT_EQ(files.ReadAll(PathOf("note.txt")), binary);
    EXPECT_EQ(files.ReadAll(PathOf("empty.txt")), Bytes());
    EXPECT_EQ(files.ReadAll(PathOf("") + u"Été.txt"), "accent");
    EXPECT_EQ(Why(files.ReadAll(PathOf("missing.txt"))), "2 No such file or directory");
    EXPECT_EQ(Why(files.ReadAll(PathOf("sub"))), "21 Is a directory");
    EXPECT_EQ(Why(files.ReadAll(PathOf("pipe"))), "0 not a regular file")
        << "a pipe is neither read nor waited on";
    // Names that cannot reach the system intact come back as BadName: the empty one, one holding a
    // NUL, which a C string would cut short, and one ending in a lone high surrogate, which has no
    // UTF-8 form.
    EXPECT_EQ(files.ReadAll(u"").Fault(), FileFault::BadName);
    EXPECT_EQ(files.ReadAll(PathOf("note.txt") + Text(1, u'\0') + u"x").Fault(),
              FileFault::BadName);
    EXPECT_EQ(files.ReadAll(PathOf("") + Text(1, char16_t(0xD800))).Fault(), FileFault::BadName);
}

// The size the system states is where reading starts probing for the end, not a limit: a
// regular file may hold more than it says (the kernel's own files state 0) or have grown.
TEST_F(PosixFileSystemTest, ReadsAWholeFileWhateverSizeItStates) {
    // 200 * 1024 + 7 = 204807 bytes, with every 997th byte varied so that a chunk read twice or
    // skipped would not compare equal.
    Bytes large(200 * 1024 + 7, 'x');
    for (std::size_t i = 0; i < large.size(); i += 997) {
        large[i] = static_cast<char>(i % 251);
    }
    Put("large.txt", large);
    EXPECT_EQ(files.ReadAll(PathOf("large.txt")), large);

    // The reference is read with a stream iterator, which reads to the end whatever size stat
    // states.
    std::ifstream kernelFile("/proc/self/cmdline", std::ios::binary);
    const Bytes expected{std::istreambuf_iterator<char>(kernelFile), {}};
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(files.ReadAll(u"/proc/self/cmdline"), expected);
}

TEST_F(PosixFileSystemTest, AFailureNamesTheOperationTheFileAndTheSystemsReason) {
    const auto missing = files.ReadAll(PathOf("missing.txt"));
    ASSERT_FALSE(missing);
    // The error carries the operation, the path as given and the fault, and Describe puts them
    // into one sentence with the system code last.
    EXPECT_EQ(missing.Error().operation, platform::FileOperation::Read);
    EXPECT_EQ(missing.Error().path, PathOf("missing.txt"));
    EXPECT_EQ(missing.Error().fault, FileFault::NotFound);
    EXPECT_EQ(
        platform::Describe(missing.Error()),
        u"reading \"" + PathOf("missing.txt") + u"\" failed: No such file or directory (code 2)");

    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0644), 0);
    const auto pipe = files.ReadAll(PathOf("pipe"));
    ASSERT_FALSE(pipe);
    EXPECT_EQ(platform::Describe(pipe.Error()),
              u"reading \"" + PathOf("pipe") + u"\" failed: not a regular file")
        << "a refusal of our own has no system code to show";
}

TEST_F(PosixFileSystemTest, CreatesANewFileWithTheUmaskAndLeavesNoTemporaryFile) {
    // Umask 027 removes group write and all rights of others, so the 0640 checked below shows the
    // umask was applied; the old mask is put back before any assertion can end the test.
    const mode_t previous = ::umask(027);
    const bool written = static_cast<bool>(files.WriteAll(PathOf("papirel.ini"), "[fiche]\r\n"));
    ::umask(previous);

    ASSERT_TRUE(written);
    EXPECT_EQ(Get("papirel.ini"), "[fiche]\r\n");
    EXPECT_EQ(ModeOf("papirel.ini"), 0640u);
    // Only the note is left, so no temporary file stayed in the folder.
    EXPECT_EQ(Entries(), std::vector<std::string>{"papirel.ini"});
}

TEST_F(PosixFileSystemTest, ReplacesTheFileByRenameAndKeepsItsPermissionsAndOwner) {
    // The old content is longer than the new, so a write in place that did not truncate would
    // leave its tail, which Get would show.
    Put("papirel.txt", "ancienne note, plus longue que la nouvelle");
    fs::permissions(folder + "/papirel.txt", fs::perms(0604));
    // The superuser can hand the file to someone else; anyone else keeps it.
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    ASSERT_EQ(::chown((folder + "/papirel.txt").c_str(), owner, static_cast<gid_t>(-1)), 0);
    // Recorded so a changed inode below can show that the file was replaced rather than rewritten.
    const ino_t before = InodeOf("papirel.txt");

    ASSERT_TRUE(files.WriteAll(PathOf("papirel.txt"), "nouvelle"));
    EXPECT_EQ(Get("papirel.txt"), "nouvelle");
    EXPECT_EQ(ModeOf("papirel.txt"), 0604u);
    EXPECT_EQ(OwnerOf("papirel.txt"), owner);
    EXPECT_NE(InodeOf("papirel.txt"), before) << "a new file took the old one's place";
    EXPECT_EQ(Entries(), std::vector<std::string>{"papirel.txt"});
}

// An access list in the kernel's own form: the owner, one named user, the owning group, the
// mask and the others, with their read (4) and write (2) rights.
Bytes AccessList(unsigned owner, unsigned namedUser, unsigned group, unsigned mask) {
    Bytes list;
    // Writes value least significant byte first over size bytes: put(2, 4) appends 02 00 00 00.
    const auto put = [&list](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            list.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    put(2, 4);  // the version
    // The id written for every entry but the named user's.
    const std::uint32_t none = 0xFFFFFFFF;
    // Five entries of 2 + 2 + 4 bytes follow the 4-byte version, 44 bytes in all.
    for (const auto& [tag, rights, id] :
         {std::tuple{0x01U, owner, none}, std::tuple{0x02U, namedUser, testsupport::kNobody},
          std::tuple{0x04U, group, none}, std::tuple{0x10U, mask, none},
          std::tuple{0x20U, 0U, none}}) {
        put(tag, 2);
        put(rights, 2);
        put(id, 4);
    }
    return list;
}

// A note open to its owner and to one named user: the mode shows the list's mask as the group
// bits (0660), and a save that kept the mode alone would open the note to the whole group.
TEST_F(PosixFileSystemTest, KeepsTheAccessListSoTheGroupGetsNoMoreThanItHad) {
    Put("note.txt", "old");
    const std::string path = folder + "/note.txt";
    // Owner, named user and mask get 6 (read and write), the group 0: the mask fills the group
    // bits of the mode, hence 0660.
    const Bytes list = AccessList(6, 6, 0, 6);
    // setxattr fails where the file system has no access lists, and the test then has nothing to
    // check.
    if (::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_EQ(before.st_mode & 0777, 0660u);

    ASSERT_TRUE(files.WriteAll(PathOf("note.txt"), "new"));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file, renamed into place";
    EXPECT_EQ(after.st_mode & 0777, 0660u);
    // The buffer is 16 bytes larger than the list, so a longer list read back still fits and fails
    // the comparison rather than the getxattr call.
    Bytes kept(list.size() + 16, '\0');
    const ssize_t length =
        ::getxattr(path.c_str(), "system.posix_acl_access", kept.data(), kept.size());
    ASSERT_GE(length, 0);
    kept.resize(static_cast<std::size_t>(length));
    EXPECT_EQ(kept, list);
    EXPECT_EQ(Get("note.txt"), "new");
}

TEST_F(PosixFileSystemTest, RefusesFilesItMayNotReplace) {
    Put("lecture.txt", "gardé");
    fs::permissions(folder + "/lecture.txt", fs::perms(0444));
    fs::create_directory(folder + "/dossier");

    // The system refuses an ordinary user; the superuser, whom it lets pass, meets our rule.
    EXPECT_EQ(Why(files.WriteAll(PathOf("lecture.txt"), "perdu")),
              ::geteuid() == 0 ? "0 the file is read-only (no write permission)"
                               : "13 Permission denied");
    EXPECT_EQ(files.WriteAll(PathOf("lecture.txt"), "perdu").Fault(), FileFault::Denied);
    EXPECT_EQ(Get("lecture.txt"), "gardé");
    // A folder, a missing parent folder and two bad names are each refused with their own reason,
    // and the check on Entries shows none of them left a file.
    EXPECT_EQ(Why(files.WriteAll(PathOf("dossier"), "perdu")), "21 Is a directory");
    EXPECT_EQ(Why(files.WriteAll(PathOf("absent/papirel.txt"), "perdu")),
              "2 No such file or directory");
    EXPECT_EQ(files.WriteAll(u"", "perdu").Fault(), FileFault::BadName);
    EXPECT_EQ(files.WriteAll(PathOf("x") + Text(1, char16_t(0xDC00)), "perdu").Fault(),
              FileFault::BadName);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dossier", "lecture.txt"}));
}

TEST_F(PosixFileSystemTest, ReadOnlyFolderLeavesTheOldFileWhole) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write any folder whatever its permission bits; the "
                        "read-only file case covers the refusal";
    }
    Put("papirel.txt", "ancienne");
    // With the folder at 0555 no file can be created or renamed in it, so the save is refused
    // while the file itself is still writable.
    fs::permissions(folder, fs::perms(0555));
    EXPECT_EQ(Why(files.WriteAll(PathOf("papirel.txt"), "nouvelle")), "13 Permission denied");
    EXPECT_EQ(Get("papirel.txt"), "ancienne");
}

// The system's own limits come back with its reason: here the file-size limit, which a test can
// set without the superuser (a full disk needs a small file system: tests/e2e/test_disk_faults).
TEST_F(PosixFileSystemTest, AWriteCutShortKeepsTheOldFileAndSaysWhy) {
    Put("papirel.txt", "ancienne");
    // The system sends SIGXFSZ to a process that writes past RLIMIT_FSIZE, and by default that
    // ends it; ignored, the write fails with code 27 instead.
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    // Four bytes, far less than the twenty of the new note.
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto written = files.WriteAll(PathOf("papirel.txt"), "une note trop longue");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(Why(written), "27 File too large");
    EXPECT_EQ(written.Fault(), FileFault::TooLarge);
    // The old content and a folder holding the note alone show the cut-short copy was neither put
    // in place nor left behind.
    EXPECT_EQ(Get("papirel.txt"), "ancienne");
    EXPECT_EQ(Entries(), std::vector<std::string>{"papirel.txt"});
}

TEST_F(PosixFileSystemTest, WritesThroughSymbolicLinksToTheFileTheyName) {
    fs::create_directory(folder + "/vrai");
    Put("vrai/papirel.txt", "ancienne");
    // relatif is a relative link to the note, absolu an absolute link to that link, pendant names
    // a file not yet there, and boucle names itself.
    fs::create_symlink("vrai/papirel.txt", folder + "/relatif");
    fs::create_symlink(folder + "/relatif", folder + "/absolu");
    fs::create_symlink("vrai/nouveau.txt", folder + "/pendant");
    fs::create_symlink("boucle", folder + "/boucle");

    // The write reaches the note through two links, and both stay links rather than being replaced
    // by a regular file.
    ASSERT_TRUE(files.WriteAll(PathOf("absolu"), "nouvelle"));
    EXPECT_EQ(Get("vrai/papirel.txt"), "nouvelle");
    EXPECT_TRUE(fs::is_symlink(folder + "/absolu"));
    EXPECT_TRUE(fs::is_symlink(folder + "/relatif"));

    // A write through a dangling link creates the file it names.
    ASSERT_TRUE(files.WriteAll(PathOf("pendant"), "créé"));
    EXPECT_EQ(Get("vrai/nouveau.txt"), "créé");
    EXPECT_TRUE(fs::is_symlink(folder + "/pendant"));

    EXPECT_EQ(Why(files.WriteAll(PathOf("boucle"), "perdu")),
              "40 Too many levels of symbolic links");
    // Only the two notes are in vrai, so no temporary file was left by any of the writes.
    EXPECT_EQ(Entries("vrai"), (std::vector<std::string>{"nouveau.txt", "papirel.txt"}));
}

// A link in a folder: whether reading and writing follow it into the file it names, by the
// kernel's protected-links rule, whatever the system's own setting.
struct SharedLinkCase {
    const char* name;
    unsigned folderMode;
    bool folderOfNobody;
    bool linkOfNobody;
    bool followed;
};

TEST_F(PosixFileSystemTest, FollowsLinksInASharedFolderOnlyAsTheKernelsRuleDoes) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a link of another user can only be made by the superuser";
    }
    // In a folder that is sticky and open to all, a link is followed only when it belongs to the
    // user following it or to the folder's owner; each case below changes one of these conditions.
    const SharedLinkCase cases[] = {
        {"stickyAndOpenToAllLinkOfAnother", 01777, false, true, false},
        {"stickyAndOpenToAllLinkOfTheUser", 01777, false, false, true},
        {"stickyAndOpenToAllLinkOfTheFolderOwner", 01777, true, true, true},
        {"openToAllNotSticky", 0777, false, true, true},
        {"stickyNotOpenToAll", 01775, false, true, true},
    };
    for (const SharedLinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shared = folder + "/" + c.name;
        fs::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        // The superuser, who alone runs this test, owns the folder and the link unless the case
        // hands them to kNobody.
        ASSERT_EQ(::chown(shared.c_str(), c.folderOfNobody ? testsupport::kNobody : 0, 0), 0);
        Put(std::string(c.name) + ".victim", "secret");
        const std::string link = shared + "/papirel.txt";
        // The link points back out of the shared folder to a file in the test folder.
        fs::create_symlink("../" + std::string(c.name) + ".victim", link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOfNobody ? testsupport::kNobody : 0, 0), 0);

        const Text path = PathOf(std::string(c.name) + "/papirel.txt");
        const auto read = files.ReadAll(path);
        // Both reading and writing are tried in every case, and the check on the target file shows
        // whether the write went through.
        const auto written = files.WriteAll(path, "typed");
        if (c.followed) {
            EXPECT_EQ(read, "secret");
            EXPECT_TRUE(written);
            EXPECT_EQ(Get(std::string(c.name) + ".victim"), "typed");
        } else {
            EXPECT_EQ(Why(read), "0 a link of another user in a shared folder is not followed");
            EXPECT_EQ(Why(written), "0 a link of another user in a shared folder is not followed");
            EXPECT_EQ(Get(std::string(c.name) + ".victim"), "secret");
        }
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

TEST_F(PosixFileSystemTest, PrivateFilesAreTheUsersOwnNeverLinksAndOpenToTheUserAlone) {
    Put("cible", "cible");
    Put("mien", "mien");
    fs::create_symlink("cible", folder + "/lien");
    EXPECT_EQ(files.ReadPrivateFile(PathOf("mien")), "mien");
    // Private reading does not follow a link; it fails with the system's reason for too many
    // levels of links.
    EXPECT_EQ(Why(files.ReadPrivateFile(PathOf("lien"))), "40 Too many levels of symbolic links");
    EXPECT_EQ(Why(files.ReadPrivateFile(PathOf("absent"))), "2 No such file or directory");
    // Only the superuser can hand a file to another user, so this case runs for it alone.
    if (::geteuid() == 0) {
        Put("autre", "autre");
        ASSERT_EQ(::chown((folder + "/autre").c_str(), testsupport::kNobody, 0), 0);
        EXPECT_EQ(Why(files.ReadPrivateFile(PathOf("autre"))),
                  "0 the file belongs to another user");
    }

    // Under umask 022 both files still come out 0600, so their mode is not taken from the umask.
    const mode_t mask = ::umask(022);
    // Unlike WriteAll, a private write over a link replaces the link with a regular file and
    // leaves the file it named untouched.
    ASSERT_TRUE(files.WritePrivateFile(PathOf("lien"), "copie"));
    ASSERT_TRUE(files.WritePrivateFile(PathOf("nouveau"), "copie"));
    ::umask(mask);
    EXPECT_FALSE(fs::is_symlink(folder + "/lien")) << "the link itself is replaced";
    EXPECT_EQ(Get("lien"), "copie");
    EXPECT_EQ(Get("cible"), "cible");
    for (const char* name : {"lien", "nouveau"}) {
        struct stat status {};
        ASSERT_EQ(::stat((folder + "/" + name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u) << name;
    }
    // PathOf("") is the folder itself, so the write is refused as a directory.
    EXPECT_EQ(Why(files.WritePrivateFile(PathOf(""), "x")), "21 Is a directory");
}

// What a save killed half-way leaves goes at the next start; what a save is writing, what is
// not the program's and what is not the user's stays.
TEST_F(PosixFileSystemTest, RemovesOnlyItsOwnLeftOverTemporaryFiles) {
    const auto age = [this](const std::string& name, int seconds) {
        // lutimes sets the link's own times rather than its target's, so the link can be aged too;
        // both access and modification go back by seconds.
        const timeval then[2] = {{std::time(nullptr) - seconds, 0},
                                 {std::time(nullptr) - seconds, 0}};
        ASSERT_EQ(::lutimes((folder + "/" + name).c_str(), then), 0);
    };
    // Aged an hour, a1B2c3 is the one that goes; young1 is left unaged, held12 is locked below,
    // toolong and x differ in length, papirel-abcdef lacks the leading dot and lien12 is a link.
    for (const char* name :
         {".papirel-a1B2c3", ".papirel-young1", ".papirel-held12", ".papirel-toolong", ".papirel-x",
          "papirel-abcdef", ".papirel-lien12"}) {
        if (std::string(name) != ".papirel-lien12") {
            Put(name, "reste");
        }
    }
    fs::create_symlink("papirel-abcdef", folder + "/.papirel-lien12");
    for (const char* name : {".papirel-a1B2c3", ".papirel-held12", ".papirel-toolong", ".papirel-x",
                             "papirel-abcdef", ".papirel-lien12"}) {
        age(name, 3600);
    }
    // An exclusive lock on held12, held while RemoveLeftovers runs, stands for a save still
    // writing it.
    const int held = ::open((folder + "/.papirel-held12").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // A leftover of another user, which only the superuser can make, must stay too.
    if (::geteuid() == 0) {
        Put(".papirel-autre1", "reste");
        age(".papirel-autre1", 3600);
        ASSERT_EQ(::chown((folder + "/.papirel-autre1").c_str(), testsupport::kNobody, 0), 0);
    }

    files.RemoveLeftovers(PathOf(""));
    ::close(held);
    std::vector<std::string> left = Entries();
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{".papirel-held12", ".papirel-lien12", ".papirel-toolong",
                                      ".papirel-x",      ".papirel-young1", "papirel-abcdef"};
    if (::geteuid() == 0) {
        expected.insert(expected.begin(), ".papirel-autre1");
    }
    EXPECT_EQ(left, expected);
}

TEST_F(PosixFileSystemTest, FindsOnlyOrdinaryFiles) {
    Put("papirel.txt", "note");
    Put(".cache", "caché");
    Put("lecture.txt", "");
    fs::permissions(folder + "/lecture.txt", fs::perms(0444));
    fs::create_directory(folder + "/dossier");
    fs::create_symlink("papirel.txt", folder + "/lien");
    fs::create_symlink("dossier", folder + "/lien-dossier");

    struct Case {
        Text path;
        bool found;
    };
    // Only a regular file, or a link to one, counts: a name starting with a dot, a folder, a link
    // to a folder, a missing file, a trailing slash, the empty path and a NUL all do not.
    const std::vector<Case> cases = {
        {PathOf("papirel.txt"), true},
        {PathOf("lecture.txt"), true},
        {PathOf("lien"), true},
        {PathOf(".cache"), false},
        {PathOf("dossier"), false},
        {PathOf("lien-dossier"), false},
        {PathOf("absent.txt"), false},
        {PathOf("absent/papirel.txt"), false},
        {PathOf("papirel.txt/"), false},
        {PathOf("dossier/"), false},
        {u"", false},
        {PathOf("papirel.txt") + Text(1, u'\0'), false},
    };
    for (const auto& c : cases) {
        // The path is narrowed to bytes so a failure names its case.
        SCOPED_TRACE(std::string(c.path.begin(), c.path.end()));
        EXPECT_EQ(files.IsOrdinaryFile(c.path), c.found);
    }
}

}  // namespace
