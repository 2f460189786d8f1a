#pragma once

#include "search/FindDialogLoader.h"

namespace search::win32 {

// Builds the find dialog anew at each opening, owned by the main window.
class Win32FindDialogLoader : public FindDialogLoader {
public:
    std::unique_ptr<FindDialogWindow> Build(const platform::Window& owner) override;
};

}  // namespace search::win32
