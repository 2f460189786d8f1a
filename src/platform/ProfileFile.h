#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextCodec.h"

namespace platform {

// The classic profile file ("[section]" lines, "key=value" lines), read and written whole
// at each call through a FileSystem. Section and key names match without regard to case;
// blanks around names and values do not count, and lines starting with ';' are comments
// (see ProfileSyntax.h). Only the first section of a name and, in it, the first line of a
// key count. The file is read with TextCodec and written back in the encoding it was read in.
class ProfileFile {
public:
    explicit ProfileFile(FileSystem& files) : files_(files) {}

    // The value of `key` in `section`, or `defaultValue` when the file, the section or the
    // key is absent; a key present with nothing after "=" gives an empty text. The result is
    // cut to at most `bufferSize` - 1 characters, as a buffer of that size with its closing
    // null would hold. Never creates the file.
    Text GetString(TextView section, TextView key, TextView defaultValue, std::size_t bufferSize,
                   const Text& path) const;

    // Replaces the key's value in place, or adds the key at the end of its section, or adds
    // the section at the end of the file, or creates the file. Every other line is kept byte
    // for byte. Fails with the file system's reason when the file cannot be written; the old
    // file is then whole. Also refused, writing nothing: a value or name holding a line break,
    // which would add lines of the caller's making; an empty key or one holding '=' or
    // starting with ';' or '['; an empty section or one holding ']'; a file that exists but
    // cannot be read, whose other keys a new file would drop (with the read's reason).
    FileDone WriteString(TextView section, TextView key, TextView value, const Text& path);

private:
    FileSystem& files_;
};

// The same file read once and held in memory, its changes written at once by Flush: a big
// settings file costs one read and one write however many keys are read and written. Reads
// and writes follow ProfileFile's rules exactly, so that the bytes written are those that
// ProfileFile would leave after the same writes.
class HeldProfileFile {
public:
    explicit HeldProfileFile(FileSystem& files) : files_(files) {}

    // As ProfileFile::GetString; the file at `path` is read the first time it is named.
    Text GetString(TextView section, TextView key, TextView defaultValue, std::size_t bufferSize,
                   const Text& path) const;

    // Changes the value held, as ProfileFile::WriteString would change the file; refuses the
    // same names and values at once. Nothing reaches the disk before Flush.
    FileDone WriteString(TextView section, TextView key, TextView value, const Text& path);

    // Why the file held could not be read although it is there (a folder, a file it may not
    // read, another user's link); nothing when it was read or is simply not there.
    const std::optional<FileError>& ReadFailure() const { return readFailure_; }

    // How many writes wait for Flush.
    std::size_t WaitingWrites() const { return writes_.size(); }

    // Writes the file once, whole or not at all, when writes wait; they no longer wait after,
    // whatever the outcome. When another program changed the file since it was read, the
    // writes are made again on its new content, which they would otherwise undo. Refused, as
    // ProfileFile refuses it, when the file is there but cannot be read.
    FileDone Flush();

    // Forgets the writes that wait, for a file that cannot be written anyway.
    void DropWrites() { writes_.clear(); }

private:
    struct Write {
        Text section;
        Text key;
        Text value;
    };

    // Reads the file at `path`, unless it is the one held.
    void Hold(const Text& path) const;

    FileSystem& files_;
    mutable std::optional<Text> path_;
    mutable DecodedText held_;
    mutable bool read_ = false;
    mutable std::optional<FileStamp> stamp_;
    mutable std::optional<FileError> readFailure_;
    std::vector<Write> writes_;
};

}  // namespace platform
