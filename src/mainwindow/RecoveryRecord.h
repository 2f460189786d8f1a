#pragma once

#include <optional>

#include "platform/FileSystem.h"

namespace mainwindow {

// The state of the note file that the text of a recovery copy was typed over: its stamp as the
// program last read or wrote it, or nothing when there was no note file yet.
struct NoteRecord {
    std::optional<platform::FileStamp> note;

    friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
};

// A recovery copy's bytes: the text, then the record that lets a later start tell whether the
// note file changed since, "\0papirel-note 2049 131 12 1765636205000000000\0" (device, file,
// size, time) or "\0papirel-note none\0". Nobody types a null character, so the record cannot
// be taken for text.
platform::Bytes RecordBytes(const NoteRecord& record);

// The text and the record of a copy's bytes. A copy without a record, made by an earlier
// version of the program, keeps all its bytes as text and has no record.
struct RecordedCopy {
    platform::Bytes text;
    std::optional<NoteRecord> record;
};
RecordedCopy SplitRecord(platform::Bytes bytes);

// Whether the note file as it is now is another than the one the copy's text was typed over:
// a file there that differs from the record. A note file gone since holds nothing to lose.
bool NoteChangedSince(const NoteRecord& record, const std::optional<platform::FileStamp>& now);

}  // namespace mainwindow
