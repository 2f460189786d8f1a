// Any settings file, however malformed, is read without a crash; a value written reads back
// as written; and a write changes only the key's own line (or adds it, with its section when
// that is missing): every other line of the file survives it unchanged and in order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileSyntax.h"
#include "platform/TextCodec.h"
#include "platform/memory/MemoryServices.h"

namespace {

using platform::Text;
using platform::TextView;

constexpr std::size_t kBuffer = 255;
const Text kPath = u"/notes/papirel.ini";

std::vector<Text> LinesOf(const platform::Bytes& bytes) {
    const Text text = platform::DecodeText(bytes).text;
    std::vector<Text> lines;
    platform::profile::LineReader reader(text);
    platform::profile::LineSpan line;
    while (reader.Next(line)) {
        lines.emplace_back(text.substr(line.begin, line.contentEnd - line.begin));
    }
    return lines;
}

// Names and values from the fuzzer's bytes, read as the settings file's own code page.
Text AnyName(FuzzedDataProvider& input) {
    return platform::DecodeText(input.ConsumeRandomLengthString(300)).text;
}

bool IsLineOfTheKey(TextView line, TextView section, TextView key) {
    const auto parsed = platform::profile::ClassifyLine(line);
    return (parsed.kind == platform::profile::LineKind::Key &&
            platform::profile::SameName(parsed.name, key)) ||
           (parsed.kind == platform::profile::LineKind::Section &&
            platform::profile::SameName(parsed.name, section));
}

// Every old line but the key's own is found, in order, among the new ones; what the write
// added is the key's line and perhaps its section's header.
bool OtherLinesSurvive(const std::vector<Text>& before, const std::vector<Text>& after,
                       TextView section, TextView key) {
    std::size_t next = 0;
    int replaced = 0;
    for (const Text& line : before) {
        if (next < after.size() && after[next] == line) {
            ++next;
            continue;
        }
        // The key's own line, given its new value in place.
        if (next < after.size() && replaced == 0 && IsLineOfTheKey(line, section, key) &&
            IsLineOfTheKey(after[next], section, key)) {
            ++replaced;
            ++next;
            continue;
        }
        // Lines the write added before this one.
        while (next < after.size() && after[next] != line) {
            if (!IsLineOfTheKey(after[next], section, key)) {
                return false;
            }
            ++next;
        }
        if (next == after.size()) {
            return false;
        }
        ++next;
    }
    for (; next < after.size(); ++next) {
        if (!IsLineOfTheKey(after[next], section, key)) {
            return false;
        }
    }
    return after.size() <= before.size() + 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Text section = AnyName(input);
    const Text key = AnyName(input);
    const Text value = AnyName(input);
    const platform::Bytes file = input.ConsumeRemainingBytesAsString();

    platform::memory::MemoryFileSystem files;
    files.files[kPath] = file;
    platform::ProfileFile profile(files);
    const Text read = profile.GetString(section, key, u"défaut", kBuffer, kPath);
    fuzzing::Require(read.size() < kBuffer);

    if (!profile.WriteString(section, key, value, kPath)) {
        fuzzing::Require(files.files[kPath] == file);
        return 0;
    }
    const TextView trimmedSection = platform::profile::TrimBlanks(section);
    const TextView trimmedKey = platform::profile::TrimBlanks(key);
    // Read back as the system's routines read it: between blanks and one pair of outer quotes.
    const TextView stored =
        platform::profile::WithoutOuterQuotes(platform::profile::TrimBlanks(value));
    Text expected(stored.substr(0, kBuffer - 1));
    const bool cutsAPair = expected.size() == kBuffer - 1 && stored.size() > expected.size() &&
                           expected.back() >= 0xD800 && expected.back() <= 0xDBFF;
    if (cutsAPair) {
        expected.pop_back();  // half a character is no character
    }
    fuzzing::Require(profile.GetString(section, key, u"défaut", kBuffer, kPath) == expected);
    fuzzing::Require(
        OtherLinesSurvive(LinesOf(file), LinesOf(files.files[kPath]), trimmedSection, trimmedKey));
    return 0;
}
