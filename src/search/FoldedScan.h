#pragma once

#include <cstddef>
#include <functional>

#include "platform/OperatingSystem.h"
#include "platform/Text.h"
#include "platform/TextBox.h"

namespace search {

// Scans the box's text from offset `from` to offset `to` for `needle`, the text folded to upper
// case by the platform when `fold` is set (the needle is then folded already), and hands the
// offset of each occurrence, overlapping ones included, to `onOccurrence` for as long as it
// returns true. The text is read in the box's pieces and folded a chunk at a time, whatever
// the size of the pieces: a big note is never copied whole.
void ScanFolded(const platform::TextBox& box, platform::OperatingSystem& os, bool fold,
                platform::TextView needle, std::size_t from, std::size_t to,
                const std::function<bool(std::size_t)>& onOccurrence);

}  // namespace search
