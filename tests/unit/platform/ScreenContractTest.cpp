#include <gtest/gtest.h>

#include "platform/ScreenContract.h"
#include "platform/memory/MemoryControls.h"
#include "platform/memory/MemoryServices.h"

namespace {

// The in-memory screens and window answer as the toolkit's and Windows' do (the widget tests
// and win32/ run the same contract on them).
TEST(ScreenContract, MemoryScreenAndWindow) {
    platform::memory::MemoryScreen screen;
    platform::memory::MemoryWindow window;
    window.placedOnlyWhenNormal = true;
    contract::CheckScreens(screen, window);
}

}  // namespace
