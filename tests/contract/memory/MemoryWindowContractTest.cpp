#include "WindowContract.h"

#include <memory>

#include "platform/memory/MemoryControls.h"

namespace {

// The in-memory window answers as the toolkit's and Windows' do (qt/ and win32/ run the same
// rows on theirs).
TEST(WindowContract, MemoryWindow) {
    contract::CheckWindowRows([] { return std::make_unique<platform::memory::MemoryWindow>(); });
}

}  // namespace
