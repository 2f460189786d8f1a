#include "LineEditContract.h"
#include "platform/memory/MemoryTextBox.h"

namespace {

// The in-memory box stands in for the find dialog's search box too.
TEST(LineEditContract, MemoryTextBox) {
    platform::memory::MemoryTextBox box;
    int changes = 0;
    box.onChange = [&changes] { ++changes; };
    contract::CheckLineEditSteps(box, changes);
}

}  // namespace
