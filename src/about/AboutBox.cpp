#include "about/AboutBox.h"

#include "helpers/Placement.h"

namespace about {

// Loading comes first, so the box is measured as its load handler left it.
void ShowAboutBox(const AboutBoxBuilder& build, const platform::Window& mainForm) {
    const std::unique_ptr<AboutBox> box = build(mainForm);
    Feuille2& feuille2 = box->Logic();
    feuille2.Form_Load();
    helpers::CenterOverForm(mainForm, feuille2.Form());
    feuille2.Form().ShowModal();
}

}  // namespace about
