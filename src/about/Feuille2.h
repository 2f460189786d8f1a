#pragma once

#include "platform/Control.h"
#include "platform/Keystrokes.h"
#include "platform/Window.h"

namespace about {

// The controls of the about box, whatever toolkit built them: the OK button, the panel Obj
// holding the credit label and the four relief lines.
struct Feuille2Controls {
    platform::Window& form;
    platform::CommandButton& Commande_ok;
    platform::Control& Obj;
    platform::Label& Etiquette1;
    platform::Line& L1;
    platform::Line& L2;
    platform::Line& L3;
    platform::Line& L4;
};

// The about box's behaviour: a credit line centred in a raised panel above an OK button.
class Feuille2 {
public:
    Feuille2(Feuille2Controls controls, const platform::Window& mainForm)
        : controls_(controls), mainForm_(mainForm) {}

    // Takes the main window's icon, writes the credit, centres the panel, the label and the
    // button, and draws the panel's relief.
    void Form_Load();
    // The OK button holds the focus whenever the box is active: it is the only control that
    // takes it, and Enter or Space on it closes the box.
    void Form_Activate();
    // Enter or Esc pressed away from a focused button. No button of the box is its cancel
    // button, so Esc is taken and leaves the box open; Enter is left to the focused button.
    // True when the key was taken.
    bool Form_DialogKey(platform::NamedKey key);
    void Commande_ok_Click();

    platform::Window& Form() const { return controls_.form; }
    const Feuille2Controls& Controls() const { return controls_; }

private:
    Feuille2Controls controls_;
    const platform::Window& mainForm_;
};

}  // namespace about
