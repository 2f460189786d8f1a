/*
 * Maps the Control interface's twips geometry onto the pixel rectangle a derived control reads and
 * places. Each getter passes PixelRect() and Resolution() to the shared TwipsRect. Each setter
 * asks CanPlace() first, lets TwipsRect compute the new pixel rectangle, and calls Place() only
 * when a rectangle comes back.
 */
#include "platform/qt/TwipsControl.h"

namespace platform::qt {

double TwipsControl::Left() const {
    return twips_.Left(PixelRect(), Resolution());
}

double TwipsControl::Top() const {
    return twips_.Top(PixelRect(), Resolution());
}

double TwipsControl::Width() const {
    return twips_.Width(PixelRect(), Resolution());
}

double TwipsControl::Height() const {
    return twips_.Height(PixelRect(), Resolution());
}

bool TwipsControl::PlaceIfTaken(const std::optional<QRect>& pixels) {
    if (!pixels) {
        return false;
    }
    Place(*pixels);
    return true;
}

// The && short-circuits, so when CanPlace() refuses, TwipsRect is never asked and its remembered
// written values stay as they were.
bool TwipsControl::SetLeft(double twips) {
    return CanPlace() && PlaceIfTaken(twips_.WithLeft(PixelRect(), twips, Resolution()));
}

bool TwipsControl::SetTop(double twips) {
    return CanPlace() && PlaceIfTaken(twips_.WithTop(PixelRect(), twips, Resolution()));
}

bool TwipsControl::SetWidth(double twips) {
    return CanPlace() && PlaceIfTaken(twips_.WithWidth(PixelRect(), twips, Resolution()));
}

bool TwipsControl::SetHeight(double twips) {
    return CanPlace() && PlaceIfTaken(twips_.WithHeight(PixelRect(), twips, Resolution()));
}

bool TwipsControl::Move(double left, double top, double width, double height) {
    return CanPlace() && PlaceIfTaken(twips_.Make(left, top, width, height, Resolution()));
}

}  // namespace platform::qt
