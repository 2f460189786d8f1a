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

Text WithValue(TextView text, TextView section, TextView key, TextView value) {
    const KeyLocation where = Locate(text, section, key);
    const TextView ending = profile::LineEndingOf(text);
    Text updated;
    updated.reserve(text.size() + section.size() + key.size() + value.size() + 4 * ending.size() +
                    3);
    const auto appendKeyLine = [&](TextView lineEnding) {
        updated.append(key).append(u"=").append(value).append(lineEnding);
    };
    if (where.keyFound) {
        updated.append(text.substr(0, where.valueBegin)).append(value);
        updated.append(text.substr(where.valueEnd));
    } else if (where.sectionFound) {
        updated.append(text.substr(0, where.insertAt));
        if (where.insertAfterUnendedLine) {
            updated.append(ending);
        }
        appendKeyLine(where.endingBefore.empty() ? ending : where.endingBefore);
        updated.append(text.substr(where.insertAt));
    } else {
        updated.append(text);
        if (!text.empty() && text.back() != u'\n' && text.back() != u'\r') {
            updated.append(ending);
        }
        updated.append(u"[").append(section).append(u"]").append(ending);
        appendKeyLine(ending);
    }
    return updated;
}

}  // namespace

Text ProfileFile::GetString(TextView section, TextView key, TextView defaultValue,
                            std::size_t bufferSize, const Text& path) const {
    const auto bytes = files_.ReadAll(path);
    if (!bytes) {
        return Text(CutToBuffer(defaultValue, bufferSize));
    }
    const Text text = DecodeText(*bytes).text;
    const KeyLocation where = Locate(text, profile::TrimBlanks(section), profile::TrimBlanks(key));
    return Text(CutToBuffer(
        where.keyFound ? profile::WithoutOuterQuotes(where.value) : defaultValue, bufferSize));
}

FileDone ProfileFile::WriteString(TextView section, TextView key, TextView value,
                                  const Text& path) {
    section = profile::TrimBlanks(section);
    key = profile::TrimBlanks(key);
    if (!Storable(section, key, value)) {
        return FileAttempt{FileOperation::Write, path}.Refused(
            FileFault::Other, u"a name or value that the settings file cannot hold");
    }
    const auto bytes = files_.ReadAll(path);
    if (!bytes && files_.IsOrdinaryFile(path)) {
        // The file is there but cannot be read: writing it anew would drop its other keys.
        return bytes.Error();
    }
    const DecodedText file = bytes ? DecodeText(*bytes) : DecodedText{};
    return files_.WriteAll(path,
                           EncodeText(WithValue(file.text, section, key, value), file.encoding));
}

}  // namespace platform
