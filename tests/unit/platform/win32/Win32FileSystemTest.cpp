/*
 * Tests Win32FileSystem on real files: reading whole files, creating and replacing them, the fault
 * kinds and system codes of refusals, finding ordinary files, removing leftover temporary files
 * and probing a folder for writing; Win32Environment's home and application data folders are
 * checked too. Each test gets a fresh folder from SetUp; Put writes fixtures with raw Win32 calls,
 * Get reads back through a separate Win32FileSystem, Entries lists what the folder holds, and
 * TearDown deletes the whole tree.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32FileSystem.h"
#include "support/FileResults.h"

namespace {

using platform::Bytes;
using platform::FileFault;
using platform::Text;

// The kind and the system's code of a failure, "" on success; its words must be the system's
// own message for that code, whatever language Wine has them in.
template <typename T>
std::string KindAndCode(const platform::FileResult<T>& result) {
    // Success gives "", so comparing with Expected shows an unexpected success as a mismatch.
    if (result) {
        return "";
    }
    const platform::FileError& error = result.Error();
    EXPECT_FALSE(error.reason.empty());
    // "Unknown error" would mean no message was found for the code; system messages end with a
    // line break, which must have been stripped.
    EXPECT_EQ(error.reason.find(u"Unknown error"), Text::npos) << platform::ToAscii(error.reason);
    EXPECT_NE(error.reason.back(), u'\n');
    // For example NotFound with ERROR_FILE_NOT_FOUND, code 2, yields the fault's number, a space
    // and "2".
    return std::to_string(static_cast<int>(error.fault)) + " " + std::to_string(error.code);
}

std::string Expected(FileFault fault, DWORD code) {
    return std::to_string(static_cast<int>(fault)) + " " + std::to_string(code);
}

// A fresh folder under the user's temporary folder, removed with all it holds.
class Win32FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temporary[MAX_PATH + 1];
        ASSERT_NE(::GetTempPathW(MAX_PATH + 1, temporary), 0u);
        // The serial goes up once per test in this process; with the process id it keeps each
        // folder name distinct, for example papirel-fs-4711-3.
        static int serial = 0;
        folder = std::wstring(temporary) + L"papirel-fs-" +
                 std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    }

    void TearDown() override { RemoveTree(folder); }

    static void RemoveTree(const std::wstring& path) {
        WIN32_FIND_DATAW entry;
        const HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                if (name == L"." || name == L"..") {
                    continue;
                }
                const std::wstring child = path + L"\\" + name;
                ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    // Children go before the folder itself, since RemoveDirectoryW removes only
                    // empty folders.
                    RemoveTree(child);
                } else {
                    ::DeleteFileW(child.c_str());
                }
            } while (::FindNextFileW(search, &entry));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(path.c_str());
    }

    // The path of `name` in the folder, as the program holds paths.
    Text PathOf(const std::wstring& name) const {
        const std::wstring path = folder + L"\\" + name;
        // Each wchar_t becomes one char16_t; both are UTF-16 units on Windows.
        return Text(path.begin(), path.end());
    }

    void Put(const std::wstring& name, const Bytes& bytes, DWORD attributes = 0) const {
        const std::wstring path = folder + L"\\" + name;
        // CREATE_ALWAYS truncates an existing file; attributes are applied only after writing and
        // closing, so a read-only or hidden fixture still gets its bytes.
        const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ASSERT_TRUE(
            ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
        ::CloseHandle(file);
        if (attributes != 0) {
            ASSERT_TRUE(::SetFileAttributesW(path.c_str(), attributes));
        }
    }

    Bytes Get(const std::wstring& name) const {
        platform::win32::Win32FileSystem reader;
        // A failed read gives "(unreadable)" rather than stopping, so the comparison that follows
        // shows the failure.
        return reader.ReadAll(PathOf(name)).ValueOr("(unreadable)");
    }

    DWORD AttributesOf(const std::wstring& name) const {
        return ::GetFileAttributesW((folder + L"\\" + name).c_str());
    }

    std::vector<std::wstring> Entries() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW entry;
        const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                if (name != L"." && name != L"..") {
                    names.push_back(name);
                }
            } while (::FindNextFileW(search, &entry));
            ::FindClose(search);
        }
        // Sorted, so tests compare against a fixed list whatever order the directory search
        // returns.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::wstring folder;
    platform::win32::Win32FileSystem files;
};

TEST_F(Win32FileSystemTest, ReadsWholeFilesOnly) {
    // The explicit length 6 keeps the embedded NUL, 0xFF and CRLF, so the read must be byte-exact.
    const Bytes binary("a\0\xFF\r\nb", 6);
    Put(L"note.txt", binary);
    Put(L"empty.txt", "");
    Put(L"\u00C9t\u00E9.txt", "accent");
    ASSERT_TRUE(::CreateDirectoryW((folder + L"\\sub").c_str(), nullptr));

    EXPECT_EQ(files.ReadAll(PathOf(L"note.txt")), binary);
    EXPECT_EQ(files.ReadAll(PathOf(L"empty.txt")), Bytes());
    // PathOf(L"") is the folder with a trailing backslash; the name appended as UTF-16 checks
    // non-ASCII names.
    EXPECT_EQ(files.ReadAll(PathOf(L"") + u"Été.txt"), "accent");
    EXPECT_EQ(KindAndCode(files.ReadAll(PathOf(L"missing.txt"))),
              Expected(FileFault::NotFound, ERROR_FILE_NOT_FOUND));
    // A missing folder gives another system code but the same NotFound kind.
    EXPECT_EQ(KindAndCode(files.ReadAll(PathOf(L"absent\\missing.txt"))),
              Expected(FileFault::NotFound, ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(files.ReadAll(PathOf(L"sub")).Fault(), FileFault::NotAFile);
    // NUL names the null device, which exists but must be refused as a non-file.
    EXPECT_EQ(files.ReadAll(u"NUL").Fault(), FileFault::NotAFile) << "a device is not a file";
    EXPECT_EQ(files.ReadAll(u"").Fault(), FileFault::BadName);
    // A path with an embedded NUL is refused, not cut short to note.txt.
    EXPECT_EQ(files.ReadAll(PathOf(L"note.txt") + Text(1, u'\0') + u"x").Fault(),
              FileFault::BadName);
}

TEST_F(Win32FileSystemTest, CreatesAndReplacesFilesLeavingNoTemporaryFile) {
    ASSERT_TRUE(files.WriteAll(PathOf(L"papirel.ini"), "[fiche]\r\n"));
    EXPECT_EQ(Get(L"papirel.ini"), "[fiche]\r\n");

    Put(L"papirel.txt", "ancienne note, plus longue que la nouvelle");
    // The new content is shorter than the old, so nothing of the old tail may remain.
    ASSERT_TRUE(files.WriteAll(PathOf(L"papirel.txt"), "nouvelle"));
    EXPECT_EQ(Get(L"papirel.txt"), "nouvelle");
    ASSERT_TRUE(files.WriteAll(PathOf(L"papirel.txt"), ""));
    EXPECT_EQ(Get(L"papirel.txt"), "");
    // Only the two files written remain: no temporary file of a replacement is left behind.
    EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"papirel.ini", L"papirel.txt"}));
}

TEST_F(Win32FileSystemTest, ReplacedFileKeepsItsAttributes) {
    Put(L"cach\u00E9.txt", "ancienne", FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(files.WriteAll(PathOf(L"") + u"caché.txt", "nouvelle"));
    EXPECT_EQ(Get(L"cach\u00E9.txt"), "nouvelle");
    // The hidden attribute of the replaced file must still be set.
    EXPECT_NE(AttributesOf(L"cach\u00E9.txt") & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST_F(Win32FileSystemTest, RefusesFilesItMayNotReplace) {
    Put(L"lecture.txt", "gard\xE9", FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(::CreateDirectoryW((folder + L"\\dossier").c_str(), nullptr));

    EXPECT_EQ(KindAndCode(files.WriteAll(PathOf(L"lecture.txt"), "perdu")),
              Expected(FileFault::Denied, ERROR_ACCESS_DENIED))
        << "the read-only attribute";
    // A refused write leaves the old content untouched.
    EXPECT_EQ(Get(L"lecture.txt"), "gard\xE9");
    EXPECT_EQ(files.WriteAll(PathOf(L"dossier"), "perdu").Fault(), FileFault::NotAFile);
    // A trailing backslash on a folder's path is still NotAFile.
    EXPECT_EQ(files.WriteAll(PathOf(L"dossier\\"), "perdu").Fault(), FileFault::NotAFile);
    EXPECT_EQ(KindAndCode(files.WriteAll(PathOf(L"absent\\papirel.txt"), "perdu")),
              Expected(FileFault::NotFound, ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(files.WriteAll(u"", "perdu").Fault(), FileFault::BadName);
    // No failed write created a file, not even in passing.
    EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"dossier", L"lecture.txt"}));
}

// A name starting with a dot is an ordinary file on Windows; Wine, though, shows its Unix
// dot files as hidden, so such a file is not looked up here.
TEST_F(Win32FileSystemTest, FindsOnlyOrdinaryFiles) {
    Put(L"papirel.txt", "note");
    Put(L"lecture.txt", "", FILE_ATTRIBUTE_READONLY);
    Put(L"cache.txt", "", FILE_ATTRIBUTE_HIDDEN);
    Put(L"systeme.txt", "", FILE_ATTRIBUTE_SYSTEM);
    ASSERT_TRUE(::CreateDirectoryW((folder + L"\\dossier").c_str(), nullptr));

    struct Case {
        Text path;
        bool found;
    };
    // Lookup ignores case, accepts read-only files and refuses hidden or system files, folders,
    // missing paths, trailing backslashes, the empty path and an embedded NUL.
    const std::vector<Case> cases = {
        {PathOf(L"papirel.txt"), true},
        {PathOf(L"PAPIREL.TXT"), true},
        {PathOf(L"lecture.txt"), true},
        {PathOf(L"cache.txt"), false},
        {PathOf(L"systeme.txt"), false},
        {PathOf(L"dossier"), false},
        {PathOf(L"absent.txt"), false},
        {PathOf(L"absent\\papirel.txt"), false},
        {PathOf(L"papirel.txt\\"), false},
        {PathOf(L"dossier\\"), false},
        {u"", false},
        {PathOf(L"papirel.txt") + Text(1, u'\0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::ToAscii(c.path));
        EXPECT_EQ(files.IsOrdinaryFile(c.path), c.found);
    }
}

// The temporary files of a killed save go at the next start: only those of the program's own
// name pattern that are files and that no save holds open; nothing else in the folder.
TEST_F(Win32FileSystemTest, RemovesOnlyTheLeftoversOfKilledSaves) {
    // These two are removed, the hidden one too; .papirel-34-1.tmp is held open, .papirel-12-1
    // lacks .tmp, .papirel-dossier.tmp is a folder and autre-12-1.tmp has another prefix, so all
    // of those stay.
    Put(L".papirel-12-1.tmp", "moitié");
    Put(L".papirel-12-2.tmp", "cachée", FILE_ATTRIBUTE_HIDDEN);
    Put(L".papirel-34-1.tmp", "en cours");
    Put(L"papirel.txt", "la note");
    Put(L".papirel-12-1", "autre nom");
    Put(L"autre-12-1.tmp", "autre programme");
    ASSERT_TRUE(::CreateDirectoryW((folder + L"\\.papirel-dossier.tmp").c_str(), nullptr));
    // A save that runs now holds its temporary file open, sharing nothing.
    const HANDLE writing = ::CreateFileW((folder + L"\\.papirel-34-1.tmp").c_str(), GENERIC_WRITE,
                                         0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Opened with no sharing, the file cannot be deleted while this handle lives.
    ASSERT_NE(writing, INVALID_HANDLE_VALUE);

    // RemoveLeftovers runs while the handle is still open, so the held file must survive it.
    files.RemoveLeftovers(PathOf(L""));
    ::CloseHandle(writing);

    EXPECT_EQ(Entries(), (std::vector<std::wstring>{L".papirel-12-1", L".papirel-34-1.tmp",
                                                    L".papirel-dossier.tmp", L"autre-12-1.tmp",
                                                    L"papirel.txt"}));
    // The program's own note keeps its content.
    EXPECT_EQ(Get(L"papirel.txt"), "la note");
}

TEST_F(Win32FileSystemTest, ProbingAFolderLeavesNothingBehind) {
    // The folder is probed with and without a trailing backslash.
    EXPECT_TRUE(files.IsWritableFolder(PathOf(L"")));
    EXPECT_TRUE(files.IsWritableFolder(Text(folder.begin(), folder.end())));
    // Probing leaves no file of its own in the folder.
    EXPECT_TRUE(Entries().empty());
}

TEST(Win32Environment, AccountHomeIsAnExistingFolder) {
    const Text home = platform::win32::Win32Environment().AccountHomeFolder();
    ASSERT_FALSE(home.empty());
    const std::wstring wide(home.begin(), home.end());
    // The home path must name something that exists, and it must be a folder.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// An installed copy's files go to the user's roaming application data, which %APPDATA% names.
TEST(Win32Environment, ApplicationDataIsTheUsersRoamingFolder) {
    const platform::win32::Win32Environment environment;
    const std::optional<Text> folder = environment.ApplicationDataFolder();
    ASSERT_TRUE(folder.has_value());
    // The optional is compared with what Variable gives for APPDATA.
    EXPECT_EQ(folder, environment.Variable(u"APPDATA"));
    const std::wstring wide(folder->begin(), folder->end());
    EXPECT_NE(::GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
