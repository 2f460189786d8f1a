/*
 * Writes and removes private files, retrying a write once after making its missing folder, and
 * logs a failure only when it differs from the last one logged for that path.
 */
#include "platform/LoggedWrites.h"

#include <utility>

namespace platform {

FileDone LoggedWrites::Write(const Text& path, const Bytes& bytes) {
    FileDone written = files_.WritePrivateFile(path, bytes);
    const auto last = path.rfind(separator_);
    // last > 0 skips a path such as "/x", whose only separator is its first character and which
    // has no folder to make.
    if (written.Fault() == FileFault::NotFound && last != Text::npos && last > 0) {
        // A file in the way of the folder leaves the write's own reason, "not a directory".
        const FileDone made = files_.CreateFolders(path.substr(0, last));
        if (made) {
            written = files_.WritePrivateFile(path, bytes);
        } else if (made.Fault() != FileFault::AlreadyExists) {
            written = made;
        }
    }
    return Logged(path, std::move(written));
}

FileDone LoggedWrites::Remove(const Text& path) {
    return Logged(path, files_.Remove(path));
}

FileDone LoggedWrites::Logged(const Text& path, FileDone done) {
    std::lock_guard lock(mutex_);
    if (done) {
        // Success forgets the path, so the same failure after it is logged again.
        logged_.erase(path);
        return done;
    }
    Text line = Describe(done.Error());
    const auto found = logged_.find(path);
    if (found == logged_.end() || found->second != line) {
        log_.FileFailure(done.Error());
        logged_[path] = std::move(line);
    }
    return done;
}

}  // namespace platform
