#include "mainwindow/win32/Feuille1Window.h"

#include <utility>

#include "mainwindow/Feuille1Design.h"
#include "platform/win32/WideText.h"

namespace mainwindow::win32 {

namespace {

std::unique_ptr<platform::win32::Win32Font> MakeBarFont(HWND window) {
    return std::make_unique<platform::win32::Win32Font>(
        platform::win32::Wide(design::kBarFontName).c_str(), design::kBarFontPoints,
        design::kBarFontBold, window);
}

}  // namespace

Feuille1Window::Feuille1Window(platform::Services services, ProgramState& state,
                               SecondaryWindows windows)
    : form_(u""),
      barFont_(MakeBarFont(form_.Handle())),
      texte1_(form_.Handle()),
      barreBoutons_(form_.Handle(), true),
      commandeCopyright_(barreBoutons_.Handle(), platform::Text(design::kCopyrightCaption)),
      commandeQuitter_(barreBoutons_.Handle(), platform::Text(design::kQuitCaption)),
      logic_({form_, texte1_, barreBoutons_, commandeQuitter_, commandeCopyright_}, services, state,
             windows),
      keyPreview_(form_.Handle(), [this](std::int16_t keyCode, std::int16_t shift) {
          logic_.Form_KeyDown(keyCode, shift);
      }) {
    BuildControls();
    WireEvents();
}

void Feuille1Window::BuildControls() {
    form_.SetIconFromResource(kIconResource);
    form_.SetClientSize(design::kClientWidth, design::kClientHeight);
    ApplyBarFont();
    PlaceBar();
    // The tab order is the order the controls were made in: the note, "©", then Quit.
    focused_ = texte1_.Handle();
}

void Feuille1Window::ApplyBarFont() {
    for (const HWND control :
         {barreBoutons_.Handle(), commandeCopyright_.Handle(), commandeQuitter_.Handle()}) {
        barFont_->ApplyTo(control);
    }
}

// The bar's height and the buttons' sizes are the design's; the layout places the rest.
void Feuille1Window::PlaceBar() {
    platform::MoveTo(barreBoutons_, design::kBarreBoutons);
    platform::MoveTo(commandeCopyright_, design::kCommandeCopyright);
    platform::MoveTo(commandeQuitter_, design::kCommandeQuitter);
}

// Moved to a monitor of another resolution, the window takes the size the system proposes
// and its fonts and controls are made again for the new resolution, so that they keep their
// sizes in twips, that is on the screen.
void Feuille1Window::ChangeResolution(const RECT& suggested) {
    auto font = MakeBarFont(form_.Handle());
    std::swap(barFont_, font);
    ApplyBarFont();
    texte1_.SetFontSize(texte1_.FontSize());
    PlaceBar();
    ::SetWindowPos(form_.Handle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    logic_.LayoutControls();
}

void Feuille1Window::ScreensChanged() {
    if (::IsWindowVisible(form_.Handle())) {
        logic_.Form_ScreensChanged();
    }
}

void Feuille1Window::WireEvents() {
    // Text drag and drop in the note, as the toolkit's automatic mode gives it; without OLE
    // the note still works, without it.
    texte1_.TakeTextDrops();
    connections_.push_back(texte1_.onChange.Connect([this] { logic_.Texte1_Change(); }));
    connections_.push_back(texte1_.onMouseDown.Connect(
        [this](std::int16_t button, std::int16_t shift, double x, double y) {
            logic_.Texte1_MouseDown(button, shift, x, y);
        }));
    connections_.push_back(
        commandeQuitter_.onClick.Connect([this] { logic_.Commande_quitter_Click(); }));
    connections_.push_back(
        commandeCopyright_.onClick.Connect([this] { logic_.Commande_Copyright_Click(); }));
    connections_.push_back(form_.onUnload.Connect(
        [this](std::int16_t& cancel) { cancel = logic_.Form_QueryUnload() ? 0 : 1; }));
    connections_.push_back(form_.onMessage.Connect(
        [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            return HandleMessage(message, wParam, lParam, result);
        }));
}

bool Feuille1Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_SHOWWINDOW:
            if (wParam != FALSE) {
                logic_.Form_Shown();
            }
            return false;
        case WM_WINDOWPOSCHANGING:
            // An unloaded window never shows again, whatever the code that was running when
            // the program ended still asks on its way out.
            if (logic_.Unloaded()) {
                reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
            }
            return false;
        case WM_SIZE:
            if (::IsWindowVisible(form_.Handle())) {
                logic_.Form_Resize();
            }
            return false;
        case WM_MOVE:
            if (::IsWindowVisible(form_.Handle())) {
                logic_.RememberSettings();
            }
            return false;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = ::GetFocus();
                if (focus != nullptr && ::IsChild(form_.Handle(), focus)) {
                    focused_ = focus;
                }
            }
            return false;
        case WM_SETFOCUS:
            // The focus goes back to the control that had it; a control that went gives it to
            // the window itself.
            if (focused_ != nullptr && ::IsWindowVisible(focused_) &&
                ::IsChild(form_.Handle(), focused_)) {
                ::SetFocus(focused_);
                return true;
            }
            return false;
        case WM_COMMAND:
            // Enter or Esc on the note, which the dialog keys would make OK or Cancel: the
            // window has neither.
            return lParam == 0;
        case WM_DPICHANGED:
            ChangeResolution(*reinterpret_cast<const RECT*>(lParam));
            ScreensChanged();
            return true;
        case WM_DISPLAYCHANGE:
            ScreensChanged();
            return false;
        case WM_SETTINGCHANGE:
            // A task bar moved or resized changes the work area.
            if (wParam == SPI_SETWORKAREA) {
                ScreensChanged();
            }
            return false;
        case WM_QUERYENDSESSION:
            result = TRUE;
            return true;
        case WM_ENDSESSION:
            // The session ends once this returns: the shutdown sequence runs now, as for Quit.
            if (wParam != FALSE) {
                logic_.SystemEnds();
                form_.Unload();
            }
            return true;
        default:
            return false;
    }
}

void Feuille1Window::Start() {
    logic_.Start();
}

int Feuille1Window::Run() {
    MSG message{};
    BOOL got = 0;
    while ((got = ::GetMessageW(&message, nullptr, 0, 0)) > 0) {
        keyPreview_.See(message);
        // Tab and the access keys move between the note and the buttons.
        if (!platform::win32::HandleDialogKeys(form_.Handle(), message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}

}  // namespace mainwindow::win32
