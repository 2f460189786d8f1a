#pragma once

#include <functional>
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
    // buttons, the check box and the options, and Enter and Esc away from the buttons.
    virtual void Connect(FrmFind& handlers) = 0;
};

// Builds the find dialog anew for each opening, over `owner`, the main window: the dialog is
// unloaded whenever it closes.
using FindDialogBuilder =
    std::function<std::unique_ptr<FindDialogWindow>(const platform::Window& owner)>;

}  // namespace search
