#pragma once

#include <functional>
#include <vector>

#include "platform/Text.h"

namespace platform {

// One entry of a menu. The letter after "&" in the caption is its access key inside the open
// menu; a caption of a single "-" makes the entry a separator.
struct MenuItem {
    Text caption;
    bool enabled = true;

    bool IsSeparator() const { return caption == u"-"; }
};

// A menu as the program describes it, whatever toolkit shows it: its caption, its items in
// index order, and its click event, which the toolkit raises as the menu opens, before the
// items are shown, so that the owner can set their states.
struct Menu {
    Text caption;
    std::vector<MenuItem> items;
    std::function<void()> onClick;
};

}  // namespace platform
