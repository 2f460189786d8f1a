#include "search/FoldedScan.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "search/TextSearch.h"

namespace search {

using platform::Text;
using platform::TextView;

namespace {

// Characters gathered before they are folded together: few enough to stay in the processor's
// cache, many enough that each call of the platform's conversion does real work.
constexpr std::size_t kFoldedChunk = 16384;

// Feeds a scanner with the text as it comes. A chunk never ends between the two halves of a
// character beyond the basic plane, which a platform may convert together.
class FoldingScanner {
public:
    FoldingScanner(platform::OperatingSystem& os, bool fold, TextView needle,
                   std::size_t firstOffset, const std::function<bool(std::size_t)>& onOccurrence)
        : os_(os),
          fold_(fold),
          scanner_(needle),
          firstOffset_(firstOffset),
          onOccurrence_(onOccurrence) {}

    // False once `onOccurrence` wants no more.
    bool Going() const { return going_; }

    void Feed(TextView piece) {
        if (!fold_) {
            Scan(piece);
            return;
        }
        while (going_ && !piece.empty()) {
            const std::size_t taken = std::min(piece.size(), kFoldedChunk - chunk_.size());
            chunk_.append(piece.substr(0, taken));
            piece.remove_prefix(taken);
            if (chunk_.size() == kFoldedChunk) {
                ScanChunk(platform::IsHighSurrogate(chunk_.back()) ? 1 : 0);
            }
        }
    }

    void Finish() {
        if (going_ && !chunk_.empty()) {
            ScanChunk(0);
        }
    }

private:
    void Scan(TextView characters) {
        while (going_) {
            const std::optional<std::size_t> found = scanner_.Next(characters);
            if (!found) {
                break;
            }
            going_ = onOccurrence_(firstOffset_ + *found);
        }
    }

    // Scans the chunk but its last `kept` characters, which start the next one.
    void ScanChunk(std::size_t kept) {
        const Text next = chunk_.substr(chunk_.size() - kept);
        chunk_.resize(chunk_.size() - kept);
        chunk_ = os_.UpperCase(std::move(chunk_));
        Scan(chunk_);
        chunk_.assign(next);
    }

    platform::OperatingSystem& os_;
    const bool fold_;
    OccurrenceScanner scanner_;
    const std::size_t firstOffset_;
    const std::function<bool(std::size_t)>& onOccurrence_;
    Text chunk_;
    bool going_ = true;
};

}  // namespace

void ScanFolded(const platform::TextBox& box, platform::OperatingSystem& os, bool fold,
                TextView needle, std::size_t from, std::size_t to,
                const std::function<bool(std::size_t)>& onOccurrence) {
    FoldingScanner scanner(os, fold, needle, from, onOccurrence);
    std::size_t offset = 0;
    box.ReadText([&](TextView piece) {
        const std::size_t pieceStart = offset;
        offset += piece.size();
        if (offset <= from) {
            return true;
        }
        if (pieceStart >= to) {
            return false;
        }
        const std::size_t skipped = from > pieceStart ? from - pieceStart : 0;
        scanner.Feed(piece.substr(skipped, std::min(offset, to) - pieceStart - skipped));
        return scanner.Going() && offset < to;
    });
    scanner.Finish();
}

}  // namespace search
