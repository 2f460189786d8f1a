#pragma once

#include <vector>

#include "platform/MousePointer.h"
#include "platform/Place.h"
#include "platform/Text.h"

namespace platform {

class Window;

// The running program as the toolkit sees it.
class Application {
public:
    virtual ~Application() = default;
    // The program's folder; it ends in a separator only when the folder is a root.
    virtual Text Path() const = 0;
    // The executable's name without extension.
    virtual Text ExeName() const = 0;
    // Message boxes without a title of their own show the application title.
    virtual Text Title() const = 0;
    virtual void SetTitle(const Text& title) = 0;
    // The folder separator of this system.
    virtual char16_t PathSeparator() const = 0;
    // Ends the program at once: every window closes and no further event handler runs.
    virtual void End() = 0;
};

// The screen the windows live on, in twips, and the screen-wide mouse pointer.
class Screen {
public:
    virtual ~Screen() = default;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // The work area (the screen less the task bars and panels that windows keep clear of) of
    // every screen attached now, the primary screen's first, measured in twips on the desktop
    // as `window`'s frame is, so that the two compare. Empty when the system names no screen,
    // or places the windows itself and tells no program where they stand.
    virtual std::vector<Place> WorkAreas(const Window& window) const = 0;
    virtual void SetMousePointer(MousePointer pointer) = 0;
};

}  // namespace platform
