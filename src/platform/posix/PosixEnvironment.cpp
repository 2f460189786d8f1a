/*
 * Reads environment variables and the account's home folder from the password database, passing
 * their bytes through DecodeNativeName so that none is lost.
 */
#include "platform/posix/PosixEnvironment.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/TextCodec.h"

namespace platform {

namespace {

constexpr long kFallbackRecordSize = 16 * 1024;

}  // namespace

std::optional<Text> PosixEnvironment::Variable(const Text& name) const {
    const auto nativeName = EncodeNativeName(name);
    // A name that cannot be encoded, is empty, or holds NUL or '=' can name no variable, so getenv
    // is not asked.
    if (!nativeName || nativeName->empty() || nativeName->find_first_of('\0') != Bytes::npos ||
        nativeName->find('=') != Bytes::npos) {
        return std::nullopt;
    }
    const char* value = std::getenv(nativeName->c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return DecodeNativeName(value);
}

Text PosixEnvironment::AccountHomeFolder() const {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(
        static_cast<std::size_t>(suggested > 0 ? suggested : kFallbackRecordSize));
    struct passwd record {};
    struct passwd* found = nullptr;
    // ERANGE means the record did not fit; the buffer doubles, as 16384 to 32768, until it does.
    while (::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr) {
        return Text();
    }
    return DecodeNativeName(found->pw_dir);
}

}  // namespace platform
