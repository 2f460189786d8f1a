#pragma once

#include <cstddef>

#include "platform/FileSystem.h"
#include "platform/Text.h"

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

}  // namespace platform
