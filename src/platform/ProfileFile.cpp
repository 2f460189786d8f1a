#include "platform/ProfileFile.h"

#include <algorithm>

#include "platform/ProfileSyntax.h"
#include "platform/TextCodec.h"

namespace platform {

namespace {

using profile::LineKind;
using profile::LineSpan;

// Where a key stands in a file's text, or where it would go. Only the first section of the
// name counts and, in it, only the first line of the key, for reads and writes alike.
struct KeyLocation {
    bool sectionFound = false;
    bool keyFound = false;
    TextView value;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    // A new key goes after the section's last key line, or after its header when it has none,
    // so that the blank lines and comments before the next section stay before it.
    std::size_t insertAt = 0;
    bool insertAfterUnendedLine = false;
    // The ending of the line a new key follows, which the new line takes: a lone carriage
    // return of the file's own would join a line feed after it into one line break, and an
    // empty line of the file would be lost.
    TextView endingBefore;
};

void MarkInsertPoint(KeyLocation& where, const LineSpan& line, TextView text) {
    where.insertAt = line.end;
    where.insertAfterUnendedLine = !line.HasEnding();
    where.endingBefore = text.substr(line.contentEnd, line.end - line.contentEnd);
}

KeyLocation Locate(TextView text, TextView section, TextView key) {
    KeyLocation where;
    bool inSection = false;
    profile::LineReader lines(text);
    LineSpan line;
    while (lines.Next(line)) {
        const auto parsed =
            profile::ClassifyLine(text.substr(line.begin, line.contentEnd - line.begin));
        if (parsed.kind == LineKind::Section) {
            if (inSection) {
                break;
            }
            inSection = profile::SameName(parsed.name, section);
            if (inSection) {
                where.sectionFound = true;
                MarkInsertPoint(where, line, text);
            }
        } else if (inSection && parsed.kind == LineKind::Key) {
            if (profile::SameName(parsed.name, key)) {
                where.keyFound = true;
                where.value = parsed.value;
                where.valueBegin = line.begin + parsed.valueOffset;
                where.valueEnd = line.contentEnd;
                return where;
            }
            MarkInsertPoint(where, line, text);
        }
    }
    return where;
}

// The first characters of `value` that a buffer of `bufferSize` with its closing null holds,
// without keeping half of a surrogate pair.
TextView CutToBuffer(TextView value, std::size_t bufferSize) {
    if (bufferSize == 0) {
        return {};
    }
    std::size_t length = std::min(value.size(), bufferSize - 1);
    if (length > 0 && length < value.size() && IsHighSurrogate(value[length - 1])) {
        --length;
    }
    return value.substr(0, length);
}

bool HasLineBreak(TextView text) {
    return text.find_first_of(u"\r\n") != TextView::npos;
}

// Names and values that the file can hold so that they read back as written and change
// nothing else: a line break in a value would start new lines of the caller's choosing.
bool Storable(TextView section, TextView key, TextView value) {
    const bool sectionOk =
        !section.empty() && !HasLineBreak(section) && section.find(u']') == TextView::npos;
    const bool keyOk = !key.empty() && !HasLineBreak(key) && key.find(u'=') == TextView::npos &&
                       key.front() != u';' && key.front() != u'[';
    return sectionOk && keyOk && !HasLineBreak(value);
}

// Sets the key's value in the text itself: a settings file of any size is not copied for
// each key.
void PutValue(Text& text, TextView section, TextView key, TextView value) {
    const KeyLocation where = Locate(text, section, key);
    const Text ending(profile::LineEndingOf(text));
    const auto keyLine = [&](TextView lineEnding) {
        return Text(key).append(u"=").append(value).append(lineEnding);
    };
    if (where.keyFound) {
        text.replace(where.valueBegin, where.valueEnd - where.valueBegin, value);
    } else if (where.sectionFound) {
        Text added = where.insertAfterUnendedLine ? ending : Text();
        added += keyLine(where.endingBefore.empty() ? TextView(ending) : where.endingBefore);
        text.insert(where.insertAt, added);
    } else {
        if (!text.empty() && text.back() != u'\n' && text.back() != u'\r') {
            text.append(ending);
        }
        text.append(u"[").append(section).append(u"]").append(ending);
        text.append(keyLine(ending));
    }
}

// The value of the key in the text, as GetString gives it.
Text ValueIn(TextView text, TextView section, TextView key, TextView defaultValue,
             std::size_t bufferSize) {
    const KeyLocation where = Locate(text, profile::TrimBlanks(section), profile::TrimBlanks(key));
    return Text(CutToBuffer(
        where.keyFound ? profile::WithoutOuterQuotes(where.value) : defaultValue, bufferSize));
}

// Trims the names as the file compares them; refused when the file cannot hold the key.
FileDone TrimToStorable(TextView& section, TextView& key, TextView value, const Text& path) {
    section = profile::TrimBlanks(section);
    key = profile::TrimBlanks(key);
    if (!Storable(section, key, value)) {
        return FileAttempt{FileOperation::Write, path}.Refused(
            FileFault::Other, u"a name or value that the settings file cannot hold");
    }
    return {};
}

// The file's text, or why it may not be written anew: it is there but cannot be read, and a
// new file would drop its other keys.
FileResult<DecodedText> TextToRewrite(FileSystem& files, const Text& path) {
    const auto bytes = files.ReadAll(path);
    if (!bytes && files.IsOrdinaryFile(path)) {
        return bytes.Error();
    }
    return bytes ? DecodeText(*bytes) : DecodedText{};
}

}  // namespace

Text ProfileFile::GetString(TextView section, TextView key, TextView defaultValue,
                            std::size_t bufferSize, const Text& path) const {
    const auto bytes = files_.ReadAll(path);
    if (!bytes) {
        return Text(CutToBuffer(defaultValue, bufferSize));
    }
    return ValueIn(DecodeText(*bytes).text, section, key, defaultValue, bufferSize);
}

FileDone ProfileFile::WriteString(TextView section, TextView key, TextView value,
                                  const Text& path) {
    if (FileDone storable = TrimToStorable(section, key, value, path); !storable) {
        return storable;
    }
    auto file = TextToRewrite(files_, path);
    if (!file) {
        return file.Error();
    }
    DecodedText& decoded = *file;
    PutValue(decoded.text, section, key, value);
    return files_.WriteAll(path, EncodeText(decoded.text, decoded.encoding));
}

void HeldProfileFile::Hold(const Text& path) const {
    if (path_ == path) {
        return;
    }
    path_ = path;
    // The stamp first: a change between the two shows as a change at Flush, never the reverse.
    stamp_ = files_.Stamp(path);
    const auto bytes = files_.ReadAll(path);
    read_ = static_cast<bool>(bytes);
    held_ = bytes ? DecodeText(*bytes) : DecodedText{};
    readFailure_.reset();
    if (!bytes && bytes.Fault() != FileFault::NotFound) {
        readFailure_ = bytes.Error();
    }
}

Text HeldProfileFile::GetString(TextView section, TextView key, TextView defaultValue,
                                std::size_t bufferSize, const Text& path) const {
    Hold(path);
    if (!read_ && writes_.empty()) {
        return Text(CutToBuffer(defaultValue, bufferSize));
    }
    return ValueIn(held_.text, section, key, defaultValue, bufferSize);
}

FileDone HeldProfileFile::WriteString(TextView section, TextView key, TextView value,
                                      const Text& path) {
    if (FileDone storable = TrimToStorable(section, key, value, path); !storable) {
        return storable;
    }
    if (path_ != path) {
        writes_.clear();
    }
    Hold(path);
    PutValue(held_.text, section, key, value);
    writes_.push_back({Text(section), Text(key), Text(value)});
    return {};
}

FileDone HeldProfileFile::Flush() {
    if (!path_ || writes_.empty()) {
        return {};
    }
    const std::vector<Write> writes = std::move(writes_);
    writes_.clear();
    const Text& path = *path_;
    if (!read_ || files_.Stamp(path) != stamp_) {
        // Read anew, which another program's change or a file that was unreadable asks for.
        stamp_ = files_.Stamp(path);
        auto file = TextToRewrite(files_, path);
        if (!file) {
            read_ = false;
            return file.Error();
        }
        held_ = std::move(*file);
        for (const Write& write : writes) {
            PutValue(held_.text, write.section, write.key, write.value);
        }
    }
    const FileDone done = files_.WriteAll(path, EncodeText(held_.text, held_.encoding));
    if (done) {
        read_ = true;
        stamp_ = files_.Stamp(path);
    }
    return done;
}

}  // namespace platform
