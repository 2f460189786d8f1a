#pragma once

#include <windows.h>

#include <vector>

#include "platform/Application.h"

namespace platform::win32 {

// The primary monitor, in twips at its resolution, and the pointer shown over the whole
// program.
class Win32Screen : public Screen {
public:
    double Width() const override;
    double Height() const override;
    // Each monitor's work area, at the resolution of the monitor the window is on, as its
    // frame is measured.
    std::vector<Place> WorkAreas(const Window& window) const override;
    // Shows the pointer at once; the windows keep showing it while it overrides theirs (see
    // OverridingCursor).
    void SetMousePointer(MousePointer pointer) override;

    // The pointer every window of the program shows instead of its own, or null when each
    // shows its own. A window procedure answers WM_SETCURSOR with it.
    static HCURSOR OverridingCursor();
};

}  // namespace platform::win32
