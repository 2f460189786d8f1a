#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/BackgroundWriter.h"
#include "platform/FileSystem.h"
#include "platform/LoggedWrites.h"

namespace platform {

// Runs the requests on one thread of its own, over a file system that is safe to share
// between threads. The thread lives as long as the object; destroying it finishes the work.
class ThreadBackgroundWriter : public BackgroundWriter {
public:
    // `separator` parts the folders of the paths it is given.
    ThreadBackgroundWriter(FileSystem& files, Log& log, char16_t separator);
    ~ThreadBackgroundWriter() override;
    ThreadBackgroundWriter(const ThreadBackgroundWriter&) = delete;
    ThreadBackgroundWriter& operator=(const ThreadBackgroundWriter&) = delete;

    using BackgroundWriter::Write;
    void Write(const Text& path, Text text, TextEncoding encoding, Bytes after) override;
    void Remove(const Text& path) override;
    void Finish() override;
    FileDone WriteNow(const Text& path, const Text& text, TextEncoding encoding,
                      const Bytes& after) override;

private:
    struct Request {
        Text path;
        std::optional<Text> text;  // nothing: remove the file
        TextEncoding encoding = TextEncoding::Windows1252;
        Bytes after = Bytes();
    };

    void Run();
    void Carry(const Request& request);

    LoggedWrites writes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Request> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
