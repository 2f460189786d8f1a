/*
 * Checks that a file failure given to the Win32 log reaches standard error as one UTF-8 line. A
 * helper swaps the process's standard error handle for the write end of an anonymous pipe, then
 * restores the handle and drains the pipe once the code under test has written.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/Win32Log.h"

namespace {

// Standard error made a pipe for the time of one test, as when the program's output goes to a
// file or another program; what was written comes back from Read.
class CapturedStandardError {
public:
    CapturedStandardError() : previous_(::GetStdHandle(STD_ERROR_HANDLE)) {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
        // The pipe is not inheritable, and its 64 KiB buffer must hold everything written, since
        // nothing reads it until Read.
        EXPECT_TRUE(::CreatePipe(&read_, &write_, &attributes, 1 << 16));
        ::SetStdHandle(STD_ERROR_HANDLE, write_);
    }
    ~CapturedStandardError() {
        ::SetStdHandle(STD_ERROR_HANDLE, previous_);
        ::CloseHandle(read_);
    }
    // Restoring the old handle and closing the only write end lets ReadFile report the end of the
    // pipe once the contents are read, which stops the loop.
    std::string Read() {
        ::SetStdHandle(STD_ERROR_HANDLE, previous_);
        ::CloseHandle(write_);
        std::string bytes;
        char buffer[512];
        DWORD count = 0;
        while (::ReadFile(read_, buffer, sizeof buffer, &count, nullptr) && count > 0) {
            bytes.append(buffer, count);
        }
        return bytes;
    }

private:
    HANDLE previous_;
    HANDLE read_ = nullptr;
    HANDLE write_ = nullptr;
};

TEST(Win32Log, AFileFailureIsOneUtf8LineOnStandardError) {
    CapturedStandardError captured;
    platform::win32::Win32Log log;
    log.FileFailure(platform::FileError{platform::FileOperation::Write, u"C:\\Notes\\été.txt",
                                        platform::FileFault::NoSpace, ERROR_DISK_FULL,
                                        u"There is not enough space on the disk."});
    // The path's é appears as its UTF-8 bytes, and ERROR_DISK_FULL appears as its number, 112.
    EXPECT_EQ(captured.Read(),
              "papirel.files: writing \"C:\\Notes\\\xC3\xA9t\xC3\xA9.txt\" failed: There is not "
              "enough space on the disk. (code 112)\n");
}

}  // namespace
