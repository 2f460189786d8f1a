#include "about/Feuille2.h"

#include "about/CADRE3D.h"
#include "helpers/Credit.h"
#include "helpers/Placement.h"

namespace about {

// The label sizes itself to the new caption, so it is centred only after the caption is set.
void Feuille2::Form_Load() {
    controls_.form.SetIconFrom(mainForm_);
    controls_.Etiquette1.SetCaption(helpers::BuildCredit() + u" - septembre 2013");
    helpers::CenterHorizontally(controls_.form, controls_.Obj);
    helpers::CenterInContainer(controls_.Obj, controls_.Etiquette1);
    CADRE3D::DrawFrame3D(controls_.Obj, controls_.L1, controls_.L2, controls_.L3, controls_.L4);
    helpers::CenterHorizontally(controls_.form, controls_.Commande_ok);
}

void Feuille2::Form_Activate() {
    controls_.Commande_ok.SetFocus();
}

bool Feuille2::Form_DialogKey(platform::NamedKey key) {
    return key == platform::NamedKey::Escape;
}

void Feuille2::Commande_ok_Click() {
    controls_.form.Unload();
}

}  // namespace about
