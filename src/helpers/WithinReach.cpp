/*
 * Decides whether a window's title bar can still be grabbed within one of the given work areas
 * and, when it cannot, computes a new frame inside the area the window covers most or lies nearest
 * to. TitleBarWithin tests one area, NearestArea picks the target and Within clamps each axis.
 * KeepWithinReach reads the window's frame, asks for a place and moves the window, passing through
 * the normal state for the move.
 */
#include "helpers/WithinReach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace helpers {

namespace {

using platform::Place;

double Right(const Place& place) {
    return place.left + place.width;
}

double Bottom(const Place& place) {
    return place.top + place.height;
}

// The length two spans share, 0 when they do not meet.
double Overlap(double start, double end, double otherStart, double otherEnd) {
    return std::max(0.0, std::min(end, otherEnd) - std::max(start, otherStart));
}

// The distance between two spans, 0 when they meet.
double Gap(double start, double end, double otherStart, double otherEnd) {
    return std::max({0.0, otherStart - end, start - otherEnd});
}

bool TitleBarWithin(const Place& frame, const Place& area) {
    // The bar runs from 120 to 300 below the top, each capped at the frame's height; a frame at
    // top -100 gives a bar from 20 to 200, which fits an area starting at 0.
    const double barTop = frame.top + std::min(kBorderOverhang, frame.height);
    const double barBottom = frame.top + std::min(kTitleBarDepth, frame.height);
    const double shared = Overlap(frame.left, Right(frame), area.left, Right(area));
    // A frame 3000 wide needs at least 1000 of shared width.
    return barTop >= area.top && barBottom <= Bottom(area) && shared > 0 &&
           shared * 3 >= frame.width;
}

const Place& NearestArea(const Place& frame, const std::vector<Place>& workAreas) {
    const Place* mostCovered = nullptr;
    double largestCover = 0;
    const Place* nearest = nullptr;
    double shortestGap = 0;
    for (const Place& area : workAreas) {
        const double cover = Overlap(frame.left, Right(frame), area.left, Right(area)) *
                             Overlap(frame.top, Bottom(frame), area.top, Bottom(area));
        // The test is strictly greater, so among equal covers the first area listed is kept.
        if (cover > largestCover) {
            largestCover = cover;
            mostCovered = &area;
        }
        const double gapX = Gap(frame.left, Right(frame), area.left, Right(area));
        const double gapY = Gap(frame.top, Bottom(frame), area.top, Bottom(area));
        const double gap = std::hypot(gapX, gapY);
        // Only an area no farther away than the frame's own width and height, on each axis, can
        // count as the nearest.
        if (gapX <= frame.width && gapY <= frame.height &&
            (nearest == nullptr || gap < shortestGap)) {
            nearest = &area;
            shortestGap = gap;
        }
    }
    if (mostCovered != nullptr) {
        return *mostCovered;
    }
    return nearest != nullptr ? *nearest : workAreas.front();
}

// The start of a span of `length` kept within [start, end] and as near `wanted` as it can be.
double Within(double wanted, double length, double start, double end) {
    // Wanted 8000 with length 3000 in 0..10000 gives 7000; a span longer than the area starts at
    // the area's start.
    return std::clamp(wanted, start, std::max(start, end - length));
}

}  // namespace

bool TitleBarWithinReach(const Place& frame, const std::vector<Place>& workAreas) {
    return std::any_of(workAreas.begin(), workAreas.end(),
                       [&frame](const Place& area) { return TitleBarWithin(frame, area); });
}

std::optional<Place> PlaceWithinReach(const Place& frame, const std::vector<Place>& workAreas) {
    // The empty check comes first because NearestArea falls back on the first area.
    if (workAreas.empty() || TitleBarWithinReach(frame, workAreas)) {
        return std::nullopt;
    }
    const Place& area = NearestArea(frame, workAreas);
    // A frame larger than the area is shrunk to it, so Within can always fit it.
    const double width = std::min(frame.width, area.width);
    const double height = std::min(frame.height, area.height);
    return Place{Within(frame.left, width, area.left, Right(area)),
                 Within(frame.top, height, area.top, Bottom(area)), width, height};
}

bool KeepWithinReach(const platform::Screen& screen, platform::Window& window) {
    const Place frame{window.Left(), window.Top(), window.Width(), window.Height()};
    const std::optional<Place> target = PlaceWithinReach(frame, screen.WorkAreas(window));
    if (!target) {
        return false;
    }
    // A minimised or maximised window's frame is the system's until it is normal again.
    const std::int16_t state = window.GetWindowState();
    const auto normal = static_cast<std::int16_t>(platform::WindowState::Normal);
    if (state != normal) {
        window.SetWindowState(normal);
    }
    // The state is put back whether or not the move succeeded.
    const bool moved = platform::MoveTo(window, *target);
    if (state != normal) {
        window.SetWindowState(state);
    }
    return moved;
}

}  // namespace helpers
