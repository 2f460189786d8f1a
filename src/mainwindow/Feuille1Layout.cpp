#include "helpers/Flags.h"
#include "helpers/Placement.h"
#include "helpers/TopmostBand.h"
#include "helpers/WithinReach.h"
#include "mainwindow/Feuille1.h"

namespace mainwindow {

namespace {
constexpr double kCopyrightRightMargin = 100;
}  // namespace

// Every step may fail (a negative height while the window is minimised or tiny); a failed
// step is skipped and the next one runs, so the bar still follows the text box's height.
void Feuille1::LayoutControls() {
    platform::Window& form = controls_.form;
    platform::TextBox& note = controls_.Texte1;
    platform::Container& bar = controls_.BarreBoutons;

    note.Move(0, 0, form.ScaleWidth(), form.ScaleHeight() - bar.Height());
    bar.Move(0, note.Height(), form.ScaleWidth(), bar.Height());
    helpers::CenterInContainer(bar, controls_.Commande_quitter);
    helpers::CenterVertically(bar, controls_.Commande_Copyright);
    controls_.Commande_Copyright.SetLeft(bar.ScaleWidth() - controls_.Commande_Copyright.Width() -
                                         kCopyrightRightMargin);
}

void Feuille1::Form_Resize() {
    const bool minimized = controls_.form.GetWindowState() ==
                           static_cast<std::int16_t>(platform::WindowState::Minimized);
    if (screensChangedWhileMinimized_ && !minimized) {
        screensChangedWhileMinimized_ = false;
        helpers::KeepWithinReach(services_.screen, controls_.form);
    }
    LayoutControls();
    RememberSettings();
    // The truth value (-1 or 0) of "not minimised", and-ed bitwise with the flag.
    const std::int16_t notMinimized = helpers::AsFlag(!minimized);
    if ((notMinimized & state_.Global.AlwaysOnTop) != 0) {
        helpers::SetTopmost(controls_.form);
    }
}

// A minimised window's frame is the system's stand-in, not the place it comes back to: the
// check waits until the window is restored, which resizes it.
void Feuille1::Form_ScreensChanged() {
    if (shutDown_ || anotherCopyRuns_) {
        return;
    }
    if (controls_.form.GetWindowState() ==
        static_cast<std::int16_t>(platform::WindowState::Minimized)) {
        screensChangedWhileMinimized_ = true;
        return;
    }
    if (helpers::KeepWithinReach(services_.screen, controls_.form)) {
        RememberSettings();
    }
}

}  // namespace mainwindow
