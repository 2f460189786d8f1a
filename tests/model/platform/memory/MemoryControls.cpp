/*
 * Behaviour of the memory controls. Geometry is stored as set, with negative sizes refused. Check
 * boxes and option buttons click only on a real change. A window can refuse placement unless in
 * state 0, runs a test-given body while modal, lets its unload handler cancel, and answers popups
 * from a preset choice.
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

bool MemoryControl::Move(double left, double top, double width, double height) {
    // Both sizes are checked before any field changes, so a refused Move leaves everything as it
    // was.
    if (width < 0 || height < 0) {
        return false;
    }
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    return true;
}

void MemoryCheckBox::SetValue(int value) {
    // SetValue(5) on an unticked box stores 1 and clicks; a later SetValue(1) does nothing.
    const int ticked = value != 0 ? 1 : 0;
    if (ticked == value_) {
        return;
    }
    value_ = ticked;
    if (onClick) {
        onClick();
    }
}

void MemoryOptionButton::SetValue(bool selected) {
    const bool wasSelected = value_;
    value_ = selected;
    // Clearing, or reselecting a selected option, neither clicks nor touches the group.
    if (!selected || wasSelected) {
        return;
    }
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
    // With the default frame, a 4000 by 3000 client gives 4120 by 3405. The call goes through
    // Move, so it is ignored when placement is refused.
    Move(Left(), Top(), width + frameWidth_, height + frameHeight_);
}

bool MemoryWindow::SetLeft(double twips) {
    return Placeable() && MemoryControl::SetLeft(twips);
}

bool MemoryWindow::SetTop(double twips) {
    return Placeable() && MemoryControl::SetTop(twips);
}

bool MemoryWindow::SetWidth(double twips) {
    return Placeable() && MemoryControl::SetWidth(twips);
}

bool MemoryWindow::SetHeight(double twips) {
    return Placeable() && MemoryControl::SetHeight(twips);
}

bool MemoryWindow::Move(double left, double top, double width, double height) {
    return Placeable() && MemoryControl::Move(left, top, width, height);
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
    if (whileModal) {
        whileModal();
    }
    // whileModal may already have unloaded the window. If onUnload cancels here, the window stays
    // loaded after ShowModal returns.
    if (loaded) {
        Unload();
    }
}

void MemoryWindow::Unload() {
    if (!loaded) {
        return;
    }
    if (onUnload) {
        std::int16_t cancel = 0;
        onUnload(cancel);
        if (cancel != 0) {
            return;
        }
    }
    loaded = false;
    visible = false;
}

void MemoryWindow::SetTopmostBand(bool topmostBand) {
    bandCalls.push_back(topmostBand);
    topmost = topmostBand;
    visible = true;
}

std::optional<int> MemoryWindow::PopupMenu(Menu& menu) {
    if (menu.onClick) {
        menu.onClick();
    }
    popups.push_back(menu.items);
    // A missing or out-of-range choice returns nothing; the items are recorded either way.
    if (!popupChoice || *popupChoice < 0 || *popupChoice >= static_cast<int>(menu.items.size())) {
        return std::nullopt;
    }
    const MenuItem& item = menu.items[static_cast<std::size_t>(*popupChoice)];
    if (item.IsSeparator() || !item.enabled) {
        return std::nullopt;
    }
    return popupChoice;
}

void MemoryLabel::SetCaption(const Text& caption) {
    caption_ = caption;
    SetWidth(charWidth * static_cast<double>(caption.size()));
    SetHeight(lineHeight);
}

}  // namespace platform::memory
