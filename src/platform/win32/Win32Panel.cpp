/*
 * Makes a container window whose procedure passes control notifications and colour requests on to
 * the child controls they come from. It also paints its background with the panel's brush. That
 * brush is either made from the given colour, and then owned, or is the system's face-colour
 * brush, which is never deleted.
 */
#include "platform/win32/Win32Panel.h"

namespace platform::win32 {

namespace {

constexpr wchar_t kPanelClass[] = L"PapirelPanel";

Win32Panel* PanelOf(HWND handle) {
    return dynamic_cast<Win32Panel*>(
        reinterpret_cast<Win32Control*>(::GetWindowLongPtrW(handle, GWLP_USERDATA)));
}

LRESULT CALLBACK PanelProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    switch (message) {
        case WM_COMMAND:
            // A WM_COMMAND with no control handle comes from a menu or an accelerator and goes to
            // the default handling.
            if (lParam != 0 && Win32Control::ForwardCommand(wParam, lParam)) {
                return 0;
            }
            break;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // A child that sets its own colours wins over the panel's.
            if (Win32Control::ForwardColor(wParam, lParam, result)) {
                return result;
            }
            if (const Win32Panel* panel = PanelOf(handle); panel != nullptr) {
                // Buttons and labels without colours of their own show the panel's.
                ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
                return reinterpret_cast<LRESULT>(panel->Background());
            }
            break;
        case WM_ERASEBKGND:
            if (const Win32Panel* panel = PanelOf(handle); panel != nullptr) {
                // Fills the whole client area, so transparent children show the panel's colour.
                RECT client{};
                ::GetClientRect(handle, &client);
                ::FillRect(reinterpret_cast<HDC>(wParam), &client, panel->Background());
                return TRUE;
            }
            break;
        default:
            break;
    }
    return ::DefWindowProcW(handle, message, wParam, lParam);
}

HWND MakePanel(HWND parent, bool border) {
    // Registered once, when the first panel is made.
    static const ATOM kind = RegisterWindowKind(kPanelClass, PanelProcedure);
    // The panel holds its children's focus and tab order within its parent's.
    return ::CreateWindowExW(WS_EX_CONTROLPARENT, MAKEINTATOM(kind), L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (border ? WS_BORDER : 0), 0,
                             0, 0, 0, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

// Only a brush made here is marked as owned for the destructor to delete; the system's colour
// brushes are not the program's to delete.
Win32Panel::Win32Panel(HWND parent, bool border, std::optional<Rgb> background)
    : Win32Control(MakePanel(parent, border)),
      background_(
          background ? ::CreateSolidBrush(RGB(background->red, background->green, background->blue))
                     : ::GetSysColorBrush(COLOR_BTNFACE)),
      ownBrush_(background.has_value()) {}

Win32Panel::~Win32Panel() {
    if (ownBrush_ && background_ != nullptr) {
        ::DeleteObject(background_);
    }
}

double Win32Panel::ScaleWidth() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // The client area starts at 0, so its right edge is its width.
    return PixelsToTwips(client.right, DpiOf(Handle()));
}

double Win32Panel::ScaleHeight() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    return PixelsToTwips(client.bottom, DpiOf(Handle()));
}

}  // namespace platform::win32
