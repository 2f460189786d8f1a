#include "TextBoxContract.h"
#include "platform/memory/MemoryTextBox.h"

namespace {

// The in-memory box stands in for the toolkit's and Windows' in the unit tests: it answers the
// same steps as they do (qt/ and win32/ run them on theirs).
TEST(TextBoxContract, MemoryTextBox) {
    platform::memory::MemoryTextBox box;
    contract::CheckStartingLook(box);
    int changes = 0;
    box.onChange = [&changes] { ++changes; };
    contract::CheckTextBoxSteps(box, changes);
}

}  // namespace
