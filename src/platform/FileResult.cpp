/*
 * Turns a FileError into one log line: a verb for the operation, the quoted path, the reason and,
 * when there is one, the system's code.
 */
#include "platform/FileResult.h"

#include <string>

namespace platform {

namespace {

TextView Doing(FileOperation operation) {
    switch (operation) {
        case FileOperation::Read:
            return u"reading";
        case FileOperation::Write:
            return u"writing";
        case FileOperation::CreateFolder:
            return u"creating the folder";
        case FileOperation::Remove:
            return u"removing";
        case FileOperation::Rename:
            return u"renaming";
    }
    // Reached only for a value outside the named operations, all of which the switch handles.
    return u"using";
}

}  // namespace

Text Describe(const FileError& error) {
    Text line(Doing(error.operation));
    line.append(u" \"").append(error.path).append(u"\" failed: ").append(error.reason);
    // Code 0 marks a refusal by the program's own rule, so reason R on removing "a" gives
    // `removing "a" failed: R` with no code.
    if (error.code != 0) {
        line.append(u" (code ").append(Ascii(std::to_string(error.code))).append(u")");
    }
    return line;
}

}  // namespace platform
