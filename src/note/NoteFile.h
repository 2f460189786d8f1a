#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Services.h"
#include "platform/TextBox.h"
#include "platform/TextCodec.h"

namespace note {

inline constexpr platform::TextView kModified = u"True";
inline constexpr platform::TextView kUnmodified = u"False";

// The largest note file the program reads: past it, a file is no note this program wrote, and
// reading it whole would take the machine's memory and minutes.
inline constexpr std::uint64_t kLargestNote = std::uint64_t{256} << 20;

// -1 when an ordinary file of that path exists, else 0: folders, hidden files and paths
// that cannot be looked up are not found.
std::int16_t FileExists(platform::FileSystem& files, const platform::Text& path);

// The note's file: read into the note box at start-up, written from it when it was changed.
// The box's Tag holds the modified flag. A note is written back in the encoding it was read in.
class NoteFile {
public:
    NoteFile(platform::Services services, platform::TextBox& note)
        : services_(services), note_(note) {}

    // Puts the whole file in the box; the flag ends "False". A file that cannot be read, is
    // larger than kLargestNote or more than the memory can hold is reported, its reason logged,
    // and the box keeps what it held; such a file is never replaced (see WriteNoteFile).
    void ReadNoteFile(const platform::Text& path);

    // Writes the whole text; the flag becomes "False" once the file is safely replaced. A
    // failed write is reported, its reason logged, and leaves both the old file and the flag
    // as they were. True when the file now holds the text. A note file that another program
    // changed since this one last read or wrote it, or that this one never read, is first kept
    // under a dated name beside it, and the user is told where; when it cannot be kept the
    // write fails.
    bool WriteNoteFile(const platform::Text& path);

    // The same write without a word to the user, for when no window can be shown, its
    // failure only logged; true when the file now holds the text.
    bool WriteNoteFileQuietly(const platform::Text& path);

    // Puts a text saved elsewhere (the recovery copy) in the box, in place of the file's: the
    // flag ends "True", so that the next save writes it to the note file, whose stamp as it
    // stands is `noteStamp`.
    void LoadRecovered(const platform::DecodedText& recovered,
                       const std::optional<platform::FileStamp>& noteStamp);

    // The note file's stamp as this program last read or wrote it; nothing when it did neither.
    const std::optional<platform::FileStamp>& KnownStamp() const { return stamp_; }

    // The encoding the note is written in.
    platform::TextEncoding Encoding() const { return encoding_; }

    // Called after each write that put the text in the note file.
    void OnWritten(std::function<void()> written) { written_ = std::move(written); }

private:
    void ReportFailure(platform::TextView message, const platform::Text& path);
    bool Write(const platform::Text& path, std::optional<platform::Text>& kept);
    static platform::FileError TooLarge(const platform::FileAttempt& attempt);
    platform::FileDone KeepTheirs(const platform::Text& path, std::optional<platform::Text>& kept);

    platform::Services services_;
    platform::TextBox& note_;
    platform::TextEncoding encoding_ = platform::TextEncoding::Windows1252;
    std::optional<platform::FileStamp> stamp_;
    std::function<void()> written_ = [] {};
};

}  // namespace note
