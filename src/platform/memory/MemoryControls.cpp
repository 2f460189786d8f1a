/*
 * Keeps the state of controls and windows in plain fields and runs the callbacks set on them, with
 * no toolkit behind.
 */
#include "platform/memory/MemoryControls.h"

namespace platform::memory {

bool MemoryControl::SetLeft(double twips) {
    left_ = twips;
    return true;
}

bool MemoryControl::SetTop(double twips) {
    top_ = twips;
    return true;
}

bool MemoryControl::SetWidth(double twips) {
    if (twips < 0) {
        return false;
    }
    width_ = twips;
    return true;
}

bool MemoryControl::SetHeight(double twips) {
    if (twips < 0) {
        return false;
    }
    height_ = twips;
    return true;
}

// Both sizes are checked before anything is set, so a refused move leaves all four values as they
// were.
bool MemoryControl::Move(double left, double top, double width, double height) {
    if (width < 0 || height < 0) {
        return false;
    }
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    return true;
}

// An unchanged value returns early, so onClick runs only on a real change: setting 1 twice fires
// it once.
void MemoryCheckBox::SetValue(int value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    if (onClick) {
        onClick();
    }
}

void MemoryOptionButton::SetValue(bool selected) {
    value_ = selected;
    if (!selected) {
        return;
    }
    // Other buttons of the group are cleared through value_ directly, so their onClick does not
    // run; a selection fires onClick even when this button was already selected.
    for (MemoryOptionButton* other : group) {
        if (other != this) {
            other->value_ = false;
        }
    }
    if (onClick) {
        onClick();
    }
}

void MemoryWindow::SetClientSize(double width, double height) {
    Move(Left(), Top(), width + frameWidth_, height + frameHeight_);
}

bool MemoryWindow::SetWindowState(std::int16_t state) {
    if (state < 0 || state > 2) {
        return false;
    }
    state_ = state;
    return true;
}

void MemoryWindow::Show() {
    loaded = true;
    visible = true;
    if (onActivate) {
        onActivate();
    }
}

void MemoryWindow::ShowModal() {
    loaded = true;
    visible = true;
    if (onActivate) {
        onActivate();
    }
    // If whileModal did not unload the window, it is unloaded here, so ShowModal returns with it
    // unloaded.
    if (whileModal) {
        whileModal();
    }
    if (loaded) {
        Unload();
    }
}

void MemoryWindow::Unload() {
    if (!loaded) {
        return;
    }
    if (onUnload) {
        onUnload();
    }
    loaded = false;
    visible = false;
}

void MemoryWindow::SetTopmostBand(bool topmostBand) {
    bandCalls.push_back(topmostBand);
    topmost = topmostBand;
    visible = true;
}

}  // namespace platform::memory
