#pragma once

#include <deque>
#include <optional>

#include "platform/BackgroundWriter.h"
#include "platform/FileSystem.h"
#include "platform/LoggedWrites.h"

namespace platform::memory {

// Requests wait in a queue until the test lets the "thread" run them (RunPending), or until
// Finish, which runs them all as the real writer's wait does.
class MemoryBackgroundWriter : public BackgroundWriter {
public:
    // Paths are parted by "/".
    MemoryBackgroundWriter(FileSystem& files, Log& log) : writes_(files, log, u'/') {}

    using BackgroundWriter::Write;
    void Write(const Text& path, Text text, TextEncoding encoding, Bytes after) override;
    void Remove(const Text& path) override;
    void Finish() override;
    FileDone WriteNow(const Text& path, const Text& text, TextEncoding encoding,
                      const Bytes& after) override;

    // Runs the waiting requests, oldest first.
    void RunPending();
    std::size_t Pending() const { return queue_.size(); }

    int writesDone = 0;
    int finishes = 0;

private:
    struct Request {
        Text path;
        std::optional<Text> text;  // nothing: remove the file
        TextEncoding encoding = TextEncoding::Windows1252;
        Bytes after = Bytes();
    };

    LoggedWrites writes_;
    std::deque<Request> queue_;
};

}  // namespace platform::memory
