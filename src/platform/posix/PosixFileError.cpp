/*
 * Maps errno values to FileFault kinds and builds a FileError whose reason is errno's untranslated
 * description.
 */
#include "platform/posix/PosixFileError.h"

#include <string.h>

#include <cerrno>
#include <string>

namespace platform {

FileFault FaultOfErrno(int code) {
    switch (code) {
        case ENOENT:
        // A path through something that is not a folder names no file, just as a missing one does.
        case ENOTDIR:
            return FileFault::NotFound;
        case EACCES:
        case EPERM:
            return FileFault::Denied;
        case EROFS:
            return FileFault::ReadOnlyFileSystem;
        case ENOSPC:
        case EDQUOT:
            return FileFault::NoSpace;
        case EFBIG:
            return FileFault::TooLarge;
        case EISDIR:
            return FileFault::NotAFile;
        case ENAMETOOLONG:
        // EILSEQ, a name the file system will not take, counts as a bad name like an overlong one.
        case EILSEQ:
            return FileFault::BadName;
        case EEXIST:
        case ENOTEMPTY:
            return FileFault::AlreadyExists;
        default:
            return FileFault::Other;
    }
}

FileError SystemError(const FileAttempt& attempt, int code) {
    // Unlike strerror, the description is never translated and safe from any thread.
    const char* description = ::strerrordesc_np(code);
    // strerrordesc_np gives null for a code it does not know; code 9999 then reads "Unknown error
    // 9999".
    const std::string reason =
        description != nullptr ? description : "Unknown error " + std::to_string(code);
    return attempt.Failed(FaultOfErrno(code), code, Ascii(reason));
}

}  // namespace platform
