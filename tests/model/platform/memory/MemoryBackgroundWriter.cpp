/*
 * Queues writes and removes and runs them, oldest first, through LoggedWrites only when RunPending
 * or Finish is called. A new write to a path drops the writes still waiting for it, so only the
 * latest text lands there.
 */
#include "platform/memory/MemoryBackgroundWriter.h"

#include <algorithm>
#include <utility>

namespace platform::memory {

void MemoryBackgroundWriter::Write(const Text& path, Text text, TextEncoding encoding,
                                   Bytes after) {
    // Waiting removes stay, so a remove queued earlier still runs before this write.
    std::erase_if(queue_, [&](const Request& waiting) {
        return waiting.path == path && waiting.text.has_value();
    });
    queue_.push_back(Request{path, std::move(text), encoding, std::move(after)});
}

void MemoryBackgroundWriter::Remove(const Text& path) {
    queue_.push_back(Request{path, std::nullopt});
}

void MemoryBackgroundWriter::Finish() {
    ++finishes;
    RunPending();
}

FileDone MemoryBackgroundWriter::WriteNow(const Text& path, const Text& text, TextEncoding encoding,
                                          const Bytes& after) {
    // Draining first means no older queued request can overwrite this direct write later.
    Finish();
    return writes_.Write(path, EncodeText(text, encoding) + after);
}

void MemoryBackgroundWriter::RunPending() {
    while (!queue_.empty()) {
        Request request = std::move(queue_.front());
        queue_.pop_front();
        if (request.text) {
            static_cast<void>(writes_.Write(
                request.path, EncodeText(*request.text, request.encoding) + request.after));
            ++writesDone;
        } else {
            static_cast<void>(writes_.Remove(request.path));
        }
    }
}

}  // namespace platform::memory
