#pragma once

#include <optional>
#include <vector>

#include "platform/Application.h"
#include "platform/Place.h"
#include "platform/Window.h"

// A window is within reach when the user can take it by its title bar: at least a third of
// the bar's width and its whole depth lie within the work area of one screen that exists. A
// window out of reach (its screen unplugged, the desktop rearranged or rescaled) is brought
// into the work area of the screen nearest to it, keeping its size unless it is larger than
// that area. A window within reach is never touched, so that its stored place comes back to
// the twip.
namespace helpers {

// How far below the frame's top edge the title bar reaches, borders included.
inline constexpr double kTitleBarDepth = 300;
// How far a frame's border may hang beyond a work area without taking the bar out of reach:
// a maximised window's frame does so on Windows, by its border's width.
inline constexpr double kBorderOverhang = 120;

// Whether the title bar of a window with this outer frame lies within reach.
bool TitleBarWithinReach(const platform::Place& frame,
                         const std::vector<platform::Place>& workAreas);

// Where a window whose outer frame is `frame` must go to be within reach: nothing when it is
// within reach already, or when no screen is known. The screen chosen is the one the frame
// covers most; when it covers none, the nearest one less than the frame's own width and
// height away; when none is that near, the first (the primary screen).
std::optional<platform::Place> PlaceWithinReach(const platform::Place& frame,
                                                const std::vector<platform::Place>& workAreas);

// Brings the window within reach of the screens attached now. The frame checked and moved is
// the normal one: a minimised or maximised window is made normal for the move and put back in
// its state. True when the window was moved.
bool KeepWithinReach(const platform::Screen& screen, platform::Window& window);

}  // namespace helpers
