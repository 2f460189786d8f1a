/*
 * Runs the file-system steps on the real Windows file system in a temporary folder named by the
 * process id. It then clears the files the steps leave behind and removes the folder.
 */
#include <windows.h>

#include <string>

#include "FileSystemContract.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32FileSystem.h"

namespace {

TEST(FileSystemContract, Win32) {
    wchar_t temporary[MAX_PATH] = {};
    // GetTempPathW returns 0 on failure; its path ends in a backslash, so the name is appended
    // directly.
    ASSERT_NE(::GetTempPathW(MAX_PATH, temporary), 0u);
    const std::wstring root =
        std::wstring(temporary) + L"papirel-contract-" + std::to_wstring(::GetCurrentProcessId());
    // CreateDirectoryW fails when the folder already exists, for instance one left by an earlier
    // run with the same process id.
    ASSERT_TRUE(::CreateDirectoryW(root.c_str(), nullptr));
    platform::win32::Win32FileSystem files;
    contract::FileSystemDriver driver{
        files, platform::win32::FromWide(root), u'\\', [](const platform::Text& path) {
            ::SetFileAttributesW(platform::win32::Wide(path).c_str(), FILE_ATTRIBUTE_READONLY);
        }};
    EXPECT_EQ(contract::FileSystemSteps(driver), contract::kFileSystemStepsExpected);

    // The read-only attribute is cleared first because DeleteFileW fails on a read-only file.
    // RemoveDirectoryW removes only an empty folder, so it succeeds only when these files were the
    // only ones left.
    for (const wchar_t* name : {L"n.txt", L"priv.ini", L"r\u00E9sum\u00E9 \U0001F384.txt"}) {
        const std::wstring path = root + L"\\" + name;
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(path.c_str());
    }
    ::RemoveDirectoryW(root.c_str());
}

}  // namespace
