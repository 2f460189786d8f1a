#pragma once

#include "search/FindDialogLoader.h"

namespace search::qt {

// Builds the Qt find dialog anew at each opening, over the main window.
class QtFindDialogLoader : public FindDialogLoader {
public:
    std::unique_ptr<FindDialogWindow> Build(const platform::Window& owner) override;
};

}  // namespace search::qt
