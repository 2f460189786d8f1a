/*
 * Builds and reads the record appended to a recovery copy: a NUL and a marker, then "none" or the
 * note file's stamp as four space-separated numbers (device, file, size, modified), then a closing
 * NUL. SplitRecord strips the last such record; any malformed tail leaves the bytes whole, with no
 * record.
 */
#include "mainwindow/RecoveryRecord.h"

#include <charconv>
#include <string>
#include <string_view>

namespace mainwindow {

namespace {

// The explicit length of 14 keeps the leading NUL; without it the view would stop there and be
// empty.
constexpr std::string_view kStart{"\0papirel-note ", 14};
constexpr std::string_view kNone = "none";

template <typename Number>
bool ReadNumber(std::string_view& fields, Number& number) {
    const auto [end, error] = std::from_chars(fields.data(), fields.data() + fields.size(), number);
    // This fails on no digits, a non-number or overflow.
    if (error != std::errc() || end == fields.data()) {
        return false;
    }
    fields.remove_prefix(static_cast<std::size_t>(end - fields.data()));
    // Exactly one space separates fields; the last field ends the text.
    if (!fields.empty()) {
        if (fields.front() != ' ') {
            return false;
        }
        fields.remove_prefix(1);
    }
    return true;
}

std::optional<NoteRecord> ParseFields(std::string_view fields) {
    if (fields == kNone) {
        return NoteRecord{};
    }
    platform::FileStamp stamp;
    // Trailing text after the fourth number rejects the record.
    if (!ReadNumber(fields, stamp.device) || !ReadNumber(fields, stamp.file) ||
        !ReadNumber(fields, stamp.size) || !ReadNumber(fields, stamp.modified) || !fields.empty()) {
        return std::nullopt;
    }
    return NoteRecord{stamp};
}

}  // namespace

platform::Bytes RecordBytes(const NoteRecord& record) {
    platform::Bytes bytes(kStart);
    if (!record.note) {
        bytes += kNone;
    } else {
        const platform::FileStamp& stamp = *record.note;
        bytes += std::to_string(stamp.device) + ' ' + std::to_string(stamp.file) + ' ' +
                 std::to_string(stamp.size) + ' ' + std::to_string(stamp.modified);
    }
    bytes += '\0';
    return bytes;
}

RecordedCopy SplitRecord(platform::Bytes bytes) {
    // A copy without a trailing NUL has no record.
    if (bytes.empty() || bytes.back() != '\0') {
        return {std::move(bytes), std::nullopt};
    }
    const std::string_view whole(bytes.data(), bytes.size() - 1);
    // rfind takes the last marker, since the text itself may contain one.
    const auto start = whole.rfind(kStart);
    if (start == std::string_view::npos) {
        return {std::move(bytes), std::nullopt};
    }
    const std::optional<NoteRecord> record = ParseFields(whole.substr(start + kStart.size()));
    if (!record) {
        return {std::move(bytes), std::nullopt};
    }
    bytes.resize(start);
    return {std::move(bytes), record};
}

bool NoteChangedSince(const NoteRecord& record, const std::optional<platform::FileStamp>& now) {
    // An unknown current stamp counts as unchanged; a current stamp against a "none" record counts
    // as changed.
    return now && now != record.note;
}

}  // namespace mainwindow
