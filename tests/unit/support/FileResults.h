#pragma once

#include <ostream>
#include <string>
#include <type_traits>

#include "platform/FileResult.h"

namespace platform {

// Readable failure messages: a result shows as its value's size or as its error's line.
inline void PrintTo(const FileError& error, std::ostream* out) {
    *out << ToAscii(Describe(error));
}

template <typename T>
void PrintTo(const FileResult<T>& result, std::ostream* out) {
    if (!result) {
        PrintTo(result.Error(), out);
    } else if constexpr (std::is_same_v<T, void>) {
        *out << "done";
    } else {
        *out << "success";
    }
}

}  // namespace platform

namespace testsupport {

// What a failed result says, in the form the tests compare: "code reason", "" on success.
template <typename T>
std::string Why(const platform::FileResult<T>& result) {
    if (result) {
        return "";
    }
    return std::to_string(result.Error().code) + " " + platform::ToAscii(result.Error().reason);
}

}  // namespace testsupport
