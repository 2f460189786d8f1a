/*
 * Implements the Win32 factory: a main window that is native gives its handle as owner, and any
 * other window gives a box with no owner.
 */
#include "about/win32/Win32AboutBoxFactory.h"

#include "about/win32/Feuille2Window.h"
#include "platform/win32/NativeWindow.h"

namespace about::win32 {

std::unique_ptr<AboutBox> Win32AboutBoxFactory::Create(const platform::Window& mainForm) {
    const auto* native = dynamic_cast<const platform::win32::NativeWindow*>(&mainForm);
    return std::make_unique<Feuille2Window>(native != nullptr ? native->Handle() : nullptr,
                                            mainForm);
}

}  // namespace about::win32
