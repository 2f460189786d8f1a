/*
 * Builds dated names for a path and tries them in turn. PutUnderDatedName calls `put` for attempts
 * 1 to 100 and returns the first name that succeeds. It stops at the first fault other than
 * AlreadyExists and returns it; when every name is taken it returns the last AlreadyExists error.
 * WriteUnderDatedName supplies a `put` that refuses a name already present before it writes.
 */
#include "helpers/DatedName.h"

#include <string>

namespace helpers {

namespace {

using platform::Text;

// More files than this kept within one second is something else going wrong.
constexpr int kMostAttempts = 100;

Text TwoDigits(int number) {
    // 7 gives "07" and 12 gives "12"; the year is not passed through this and keeps its plain
    // digits.
    return platform::Ascii((number < 10 ? "0" : "") + std::to_string(number));
}

}  // namespace

Text DatedName(const Text& path, const platform::DateTime& moment, int attempt) {
    const platform::Date& date = moment.date;
    Text name = path + u"." + platform::Ascii(std::to_string(date.year)) + u"-" +
                TwoDigits(date.month) + u"-" + TwoDigits(date.day) + u"_" + TwoDigits(moment.hour) +
                u"-" + TwoDigits(moment.minute) + u"-" + TwoDigits(moment.second);
    // The first attempt takes no suffix; attempt 3 adds "-3" after the seconds.
    if (attempt > 1) {
        name += u"-" + platform::Ascii(std::to_string(attempt));
    }
    return name;
}

platform::FileResult<Text> PutUnderDatedName(
    const Text& path, const platform::DateTime& moment,
    const std::function<platform::FileDone(const Text&)>& put) {
    platform::FileDone last;
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const Text name = DatedName(path, moment, attempt);
        last = put(name);
        if (last) {
            return name;
        }
        // Any other fault, such as a refused write, would not change with a new name, so the loop
        // stops.
        if (last.Fault() != platform::FileFault::AlreadyExists) {
            break;
        }
    }
    return last.Error();
}

platform::FileResult<Text> WriteUnderDatedName(platform::FileSystem& files, const Text& path,
                                               const platform::DateTime& moment,
                                               const platform::Bytes& bytes) {
    return PutUnderDatedName(path, moment, [&](const Text& name) -> platform::FileDone {
        // A name whose size can be read counts as taken and is refused as AlreadyExists, which
        // moves the loop on to the next attempt.
        if (files.Size(name)) {
            return platform::FileAttempt{platform::FileOperation::Write, name}.Refused(
                platform::FileFault::AlreadyExists, u"the name is taken");
        }
        return files.WritePrivateFile(name, bytes);
    });
}

}  // namespace helpers
