/*
 * Queues writes and removals under one mutex and carries them out in order on a worker thread,
 * which drops the lock while the file system works so callers can keep queueing; busy_ marks the
 * request in flight.
 */
#include "platform/ThreadBackgroundWriter.h"

#include <algorithm>
#include <utility>

namespace platform {

// thread_ is the last member, so writes_, the mutex and the queue are built before Run starts.
ThreadBackgroundWriter::ThreadBackgroundWriter(FileSystem& files, Log& log, char16_t separator)
    : writes_(files, log, separator), thread_([this] { Run(); }) {}

// Run returns only once the queue is empty, so requests still queued are carried out before the
// join.
ThreadBackgroundWriter::~ThreadBackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ThreadBackgroundWriter::Write(const Text& path, Text text, TextEncoding encoding,
                                   Bytes after) {
    {
        std::lock_guard lock(mutex_);
        // Only the newest text of a path waits: an older queued write of it is dropped, while a
        // queued removal keeps its place.
        std::erase_if(queue_, [&](const Request& waiting) {
            return waiting.path == path && waiting.text.has_value();
        });
        queue_.push_back(Request{path, std::move(text), encoding, std::move(after)});
    }
    wake_.notify_one();
}

void ThreadBackgroundWriter::Remove(const Text& path) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Request{path, std::nullopt});
    }
    wake_.notify_one();
}

void ThreadBackgroundWriter::Finish() {
    std::unique_lock lock(mutex_);
    // busy_ counts too, because the request being carried is already off the queue.
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

FileDone ThreadBackgroundWriter::WriteNow(const Text& path, const Text& text, TextEncoding encoding,
                                          const Bytes& after) {
    Finish();
    return writes_.Write(path, EncodeText(text, encoding) + after);
}

void ThreadBackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping, with nothing left to do
        }
        const Request request = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        Carry(request);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) {
            done_.notify_all();
        }
    }
}

void ThreadBackgroundWriter::Carry(const Request& request) {
    // Failures are only logged: a later request or a real save makes the copy good.
    if (request.text) {
        static_cast<void>(writes_.Write(
            request.path, EncodeText(*request.text, request.encoding) + request.after));
    } else {
        static_cast<void>(writes_.Remove(request.path));
    }
}

}  // namespace platform
