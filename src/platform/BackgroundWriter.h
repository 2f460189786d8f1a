#pragma once

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextCodec.h"

namespace platform {

// Writes files away from the user-interface thread, one request after another in the order
// they were made, so that no key press ever waits for a disk. This is for copies that a later
// request or a real save makes good: nobody is told of a failure, but the log is, once until
// the path's next success or another reason. A file whose folder is missing gets its folder
// made, open to the user alone.
class BackgroundWriter {
public:
    virtual ~BackgroundWriter() = default;
    // Replaces `path` whole and atomically with the text in `encoding`, followed by the bytes
    // `after`. A write of the same path that is still waiting its turn is dropped: only the
    // newest text matters.
    virtual void Write(const Text& path, Text text, TextEncoding encoding, Bytes after) = 0;
    // The same with nothing after the text.
    void Write(const Text& path, Text text, TextEncoding encoding) {
        Write(path, std::move(text), encoding, Bytes());
    }
    // Removes `path` once every earlier request is done.
    virtual void Remove(const Text& path) = 0;
    // Returns once every request made so far is done.
    virtual void Finish() = 0;
    // Once every request made so far is done, writes as Write does but on the caller's thread,
    // for the last copy at the end: whether the file now holds the text.
    virtual FileDone WriteNow(const Text& path, const Text& text, TextEncoding encoding,
                              const Bytes& after) = 0;
};

}  // namespace platform
