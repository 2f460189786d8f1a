/*
 * Builds the about box from system windows and hands them to Feuille2. The constructor creates the
 * window first, then two fonts bound to it, then the button, panel, label and lines inside it, and
 * the logic last, because it holds references to all of them. BuildControls sizes and places
 * everything from the design values. It also routes activation and dialog keys from the window's
 * message stream to the logic.
 */
#include "about/win32/Feuille2Window.h"

#include <memory>

#include "about/Feuille2Design.h"
#include "platform/win32/NativeWindow.h"
#include "platform/win32/WideText.h"

namespace about::win32 {

namespace {

// A caption with a system menu, but no sizing border and no minimize or maximize box, so the user
// cannot resize the box.
constexpr DWORD kFixedDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The shaded side is drawn in the system's default line colour, the window text's.
platform::Rgb WindowTextColor() {
    // The system colour is read as the box is built and passed to the lines as a plain value.
    const COLORREF color = ::GetSysColor(COLOR_WINDOWTEXT);
    return platform::Rgb{GetRValue(color), GetGValue(color), GetBValue(color)};
}

}  // namespace

std::unique_ptr<AboutBox> BuildAboutBox(const platform::Window& mainForm) {
    // A main window that is not a native one gives a null owner, so the box is built with no
    // owner.
    const auto* native = dynamic_cast<const platform::win32::NativeWindow*>(&mainForm);
    return std::make_unique<Feuille2Window>(native != nullptr ? native->Handle() : nullptr,
                                            mainForm);
}

// Members are built in declaration order: the fonts need form_'s handle, and each control needs
// the window or panel that holds it.
Feuille2Window::Feuille2Window(HWND owner, const platform::Window& mainForm)
    : form_(platform::Text(design::kCaption), kFixedDialog),
      dialogFont_(platform::win32::Wide(design::kDialogFontName).c_str(), design::kDialogFontPoints,
                  false, form_.Handle()),
      panelFont_(platform::win32::Wide(design::kPanelFontName).c_str(), design::kPanelFontPoints,
                 design::kPanelFontBold, form_.Handle()),
      commandeOk_(form_.Handle(), platform::Text(design::kOkCaption)),
      obj_(form_.Handle(), false, design::kPanelColor),
      etiquette1_(obj_.Handle()),
      l1_(obj_.Handle(), design::kLightEdgeColor),
      l2_(obj_.Handle(), design::kLightEdgeColor),
      l3_(obj_.Handle(), WindowTextColor()),
      l4_(obj_.Handle(), WindowTextColor()),
      logic_({form_, commandeOk_, obj_, etiquette1_, l1_, l2_, l3_, l4_}, mainForm) {
    // The owner is set after the window exists; a null owner leaves the box unowned.
    form_.SetOwner(owner);
    BuildControls();
    connections_.push_back(commandeOk_.onClick.Connect([this] { logic_.Commande_ok_Click(); }));
}

void Feuille2Window::BuildControls() {
    // The design size is in twips and is given to the client area, not the outer window.
    form_.SetClientSize(design::kClientWidth, design::kClientHeight);
    dialogFont_.ApplyTo(commandeOk_.Handle());
    panelFont_.ApplyTo(obj_.Handle());
    // The label has no font of its own: it shows the default dialog font, not the panel's
    // bold one.
    dialogFont_.ApplyTo(etiquette1_.Handle());
    etiquette1_.SetForeColor(design::kCreditColor);
    platform::MoveTo(commandeOk_, design::kCommandeOk);
    platform::MoveTo(obj_, design::kObj);
    platform::MoveTo(etiquette1_, design::kEtiquette1);
    // The handler sees every message of the window and returns whether the logic took it.
    // Activation counts as taken only when a control holds the focus after Form_Activate, and a
    // dialog key only when Form_DialogKey claims it.
    connections_.push_back(form_.onMessage.Connect(
        [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& /*result*/) {
            // Activation by click and any other activation both pass, so the OK button gets the
            // focus however the box becomes active.
            if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
                logic_.Form_Activate();
                return platform::win32::ControlHoldsFocus(form_.Handle());
            }
            const std::optional<platform::NamedKey> key =
                platform::win32::DialogKeyOf(message, wParam, lParam);
            return key && logic_.Form_DialogKey(*key);
        }));
}

// Any index other than 1, 2 or 3, including 0 or a negative one, gives the fourth line.
platform::win32::Win32Line& Feuille2Window::Line(int index) {
    switch (index) {
        case 1:
            return l1_;
        case 2:
            return l2_;
        case 3:
            return l3_;
        default:
            return l4_;
    }
}

}  // namespace about::win32
