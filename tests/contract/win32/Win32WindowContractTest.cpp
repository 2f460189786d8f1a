/*
 * Runs the shared window contract rows, each on a fresh Win32 window.
 */
#include <memory>

#include "WindowContract.h"
#include "platform/win32/Win32Window.h"

namespace {

TEST(WindowContract, Win32Window) {
    contract::CheckWindowRows(
        [] { return std::make_unique<platform::win32::Win32Window>(u"Papirel"); });
}

}  // namespace
