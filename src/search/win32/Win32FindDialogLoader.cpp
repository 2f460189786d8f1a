/*
 * Builds a fresh system find dialog at each call, owned by the owner's handle when the owner is a
 * native window, and by none otherwise.
 */
#include "search/win32/Win32FindDialogLoader.h"

#include "platform/win32/NativeWindow.h"
#include "search/win32/FrmFindWindow.h"

namespace search::win32 {

std::unique_ptr<FindDialogWindow> Win32FindDialogLoader::Build(const platform::Window& owner) {
    const auto* native = dynamic_cast<const platform::win32::NativeWindow*>(&owner);
    return std::make_unique<FrmFindWindow>(native != nullptr ? native->Handle() : nullptr);
}

}  // namespace search::win32
