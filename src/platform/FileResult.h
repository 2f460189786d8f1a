#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "platform/Text.h"

namespace platform {

enum class FileOperation { Read, Write, CreateFolder, Remove, Rename };

// What went wrong, in the same words on every system, so that the program and its tests can
// tell a full disk from a refusal whatever system they run on.
enum class FileFault {
    NotFound,            // the file or a folder on its path is not there
    Denied,              // the user may not: permission bits, access lists, read-only files
    ReadOnlyFileSystem,  // the whole disk or mount is read-only
    NoSpace,             // the disk or the user's quota is full
    TooLarge,            // the file would pass a size limit
    NotAFile,            // a folder, a device or a pipe where a file was expected
    BadName,             // a path that can name no file
    AlreadyExists,       // the new name is taken
    Other,
};

// Why a file operation failed: what was tried on which file, and the reason as the system gave
// it (errno and its text on POSIX, GetLastError and its message on Windows). A refusal by the
// program's own rule, such as a file whose permission bits forbid writing to everyone, has the
// code 0 and the rule in words. Never holds a file's content.
struct FileError {
    FileOperation operation = FileOperation::Read;
    Text path;
    FileFault fault = FileFault::Other;
    long code = 0;
    Text reason;
};

// One operation on one file, which makes that operation's errors.
struct FileAttempt {
    FileOperation operation;
    Text path;

    FileError Failed(FileFault fault, long code, Text reason) const {
        return FileError{operation, path, fault, code, std::move(reason)};
    }
    // A refusal by the program's own rule, which the system would have let pass.
    FileError Refused(FileFault fault, TextView rule) const { return Failed(fault, 0, Text(rule)); }
};

// One line for the program's log: `writing "/home/marie/papirel.txt" failed: No space left on
// device (code 28)`; a refusal of the program's own has no code to show.
Text Describe(const FileError& error);

// The value of a file operation, or why there is none.
template <typename T>
class [[nodiscard]] FileResult {
public:
    FileResult(T value) : outcome_(std::move(value)) {}
    FileResult(FileError error) : outcome_(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
    // Only on success.
    const T& operator*() const { return std::get<T>(outcome_); }
    T& operator*() { return std::get<T>(outcome_); }
    const T* operator->() const { return &std::get<T>(outcome_); }
    T ValueOr(T fallback) const { return *this ? **this : std::move(fallback); }
    // Only on failure.
    const FileError& Error() const { return std::get<FileError>(outcome_); }
    // The kind of failure, or nothing on success.
    std::optional<FileFault> Fault() const {
        return *this ? std::nullopt : std::optional(Error().fault);
    }

    friend bool operator==(const FileResult& result, const T& value) {
        return result && *result == value;
    }

private:
    std::variant<T, FileError> outcome_;
};

// The outcome of an operation that gives back nothing but success.
template <>
class [[nodiscard]] FileResult<void> {
public:
    FileResult() = default;
    FileResult(FileError error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    // Only on failure.
    const FileError& Error() const { return *error_; }
    // The next step's outcome once this one is done; a failure stops the steps with its reason.
    template <typename Step>
    FileResult Then(Step next) const {
        return *this ? FileResult(next()) : *this;
    }
    std::optional<FileFault> Fault() const {
        return error_ ? std::optional(error_->fault) : std::nullopt;
    }

private:
    std::optional<FileError> error_;
};

using FileDone = FileResult<void>;

}  // namespace platform
