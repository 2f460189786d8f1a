#include "platform/LineBreaks.h"

namespace platform {

namespace {

// Calls `lineBreak` once for each break (a CR LF pair counting as one) and `other` for every
// other character, in order.
template <typename OnBreak, typename OnOther>
void ForEachBreak(TextView text, OnBreak lineBreak, OnOther other) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            lineBreak();
        } else if (text[i] == u'\n') {
            lineBreak();
        } else {
            other(text[i]);
        }
    }
}

}  // namespace

Text WithLfBreaks(TextView text) {
    Text result;
    result.reserve(text.size());
    ForEachBreak(
        text, [&] { result.push_back(u'\n'); }, [&](char16_t c) { result.push_back(c); });
    return result;
}

Text WithCrLfBreaks(TextView text) {
    Text result;
    result.reserve(text.size() + text.size() / 16);
    ForEachBreak(
        text, [&] { result.append(u"\r\n"); }, [&](char16_t c) { result.push_back(c); });
    return result;
}

}  // namespace platform
