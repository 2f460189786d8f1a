#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/FolderContract.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32FileSystem.h"

namespace {

// The folder steps need a folder the user may not write. Windows grants that through access
// lists, which Wine does not apply: there only the Unix rights bind, so the Wine runner makes
// the folder (tests/wine/run.sh) and names its scratch folder, where "ro" is that folder.
TEST(FolderContract, Win32FileSystem) {
    const char* scratch = std::getenv("PAPIREL_TEST_SCRATCH");
    if (scratch == nullptr) {
        GTEST_SKIP() << "needs the scratch folder with an unwritable \"ro\" of tests/wine/run.sh";
    }
    const std::string root = scratch;
    ASSERT_TRUE(::CreateDirectoryA((root + "\\w").c_str(), nullptr));
    const HANDLE file = ::CreateFileA((root + "\\w\\f").c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);

    platform::win32::Win32FileSystem files;
    EXPECT_EQ(contract::FolderSteps(files, root, '\\'), contract::kFolderStepsExpected);
}

TEST(FolderContract, Win32Environment) {
    ASSERT_TRUE(::SetEnvironmentVariableW(L"PAPIREL_EMPTY", L""));
    ASSERT_TRUE(::SetEnvironmentVariableW(L"PAPIREL_SET", L"/donn\u00E9es"));
    ASSERT_TRUE(::SetEnvironmentVariableW(L"PAPIREL_UNSET", nullptr) ||
                ::GetLastError() == ERROR_ENVVAR_NOT_FOUND);

    platform::win32::Win32Environment environment;
    contract::ExpectVariables(environment);
    contract::ExpectNoVariableNamed(environment);
    ::SetEnvironmentVariableW(L"PAPIREL_EMPTY", nullptr);
    ::SetEnvironmentVariableW(L"PAPIREL_SET", nullptr);
}

}  // namespace
