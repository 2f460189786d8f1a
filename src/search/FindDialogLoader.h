#pragma once

#include <memory>

#include "search/FrmFind.h"

namespace search {

// A find dialog as the toolkit built it, in its design-time state and not yet shown.
class FindDialogWindow {
public:
    virtual ~FindDialogWindow() = default;
    virtual FrmFindControls Controls() = 0;
    // From now on the toolkit's events of the dialog (load excepted, which the caller runs)
    // go to these handlers: activation, unload, the search box's change, the clicks of the
    // buttons, the check box and the options, with Enter pressing cmdFind and Esc cmdcancel.
    virtual void Connect(FrmFind& handlers) = 0;
};

// Builds the find dialog anew for each opening: it is unloaded whenever it closes.
class FindDialogLoader {
public:
    virtual ~FindDialogLoader() = default;
    // A new dialog over `owner`, the main window.
    virtual std::unique_ptr<FindDialogWindow> Build(const platform::Window& owner) = 0;
};

}  // namespace search
