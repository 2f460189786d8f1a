/*
 * Checks the record of the note file that follows a recovery copy's text: RecordBytes writes it,
 * SplitRecord takes it back off the end, and NoteChangedSince compares it with the note file's
 * current stamp.
 */
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/RecoveryRecord.h"

namespace {

using mainwindow::NoteRecord;
using mainwindow::RecordBytes;
using mainwindow::SplitRecord;
using platform::FileStamp;

// Round trips cover an empty record, extreme values (all ones, a negative last field) and texts
// that hold a NUL or only the UTF-8 mark.
TEST(RecoveryRecord, ComesBackFromTheTextItFollows) {
    const NoteRecord records[] = {
        {},
        {FileStamp{2049, 131, 12, 1765636205123456789}},
        {FileStamp{~0ULL, ~0ULL, 0, -5}},
    };
    for (const NoteRecord& record : records) {
        for (const std::string& text : {std::string(), std::string("note"), std::string("a\0b", 3),
                                        std::string("\xEF\xBB\xBF")}) {
            const auto split = SplitRecord(text + RecordBytes(record));
            EXPECT_EQ(split.text, text);
            EXPECT_EQ(split.record, record);
        }
    }
    // A NUL, a marker word, four decimal fields each after one space, then a closing NUL: 1 + 12 +
    // 8 + 1 = 22 bytes; an empty record writes "none" in place of the numbers.
    EXPECT_EQ(RecordBytes({FileStamp{1, 2, 3, 4}}), std::string("\0papirel-note 1 2 3 4\0", 22));
    EXPECT_EQ(RecordBytes({}), std::string("\0papirel-note none\0", 19));
}

// Bytes that carry no well-formed record, such as a copy of an earlier version of the program,
// are text from end to end.
TEST(RecoveryRecord, IsNotFoundInBytesWithoutOne) {
    // Wrong field counts, a non-digit, a doubled space, bytes after the closing NUL and an unknown
    // word all fail, so a record is found only when it ends the bytes exactly.
    const std::string texts[] = {
        "note",
        std::string("note\0", 5),
        std::string("\0papirel-note 1 2 3\0", 20),
        std::string("\0papirel-note 1 2 3 4 5\0", 24),
        std::string("\0papirel-note 1 2 3 x\0", 22),
        std::string("\0papirel-note 1 2 3 4\0 after", 28),
        std::string("\0papirel-note  1 2 3 4\0", 23),
        std::string("\0papirel-note nothing\0", 22),
    };
    for (const std::string& text : texts) {
        const auto split = SplitRecord(text);
        EXPECT_EQ(split.text, text);
        EXPECT_FALSE(split.record);
    }
}

// A note file that is gone now never counts as changed; one present now counts as changed when the
// record has none or any of its four fields differs.
TEST(RecoveryRecord, ANoteChangedSinceIsAnotherFileThere) {
    const FileStamp stamp{1, 2, 3, 4};
    EXPECT_FALSE(mainwindow::NoteChangedSince({stamp}, stamp));
    EXPECT_FALSE(mainwindow::NoteChangedSince({stamp}, std::nullopt));
    EXPECT_FALSE(mainwindow::NoteChangedSince({}, std::nullopt));
    EXPECT_TRUE(mainwindow::NoteChangedSince({}, stamp));
    for (FileStamp other : {FileStamp{9, 2, 3, 4}, FileStamp{1, 9, 3, 4}, FileStamp{1, 2, 9, 4},
                            FileStamp{1, 2, 3, 9}}) {
        EXPECT_TRUE(mainwindow::NoteChangedSince({stamp}, other));
    }
}

}  // namespace
