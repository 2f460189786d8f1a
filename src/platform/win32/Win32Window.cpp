/*
 * Provides the program's top-level windows. A single registered window class sends each message to
 * the Win32Window stored in the handle's user data, which offers it to onMessage before its own
 * handling. A window's requested state is kept in pendingState_ while it is hidden and applied by
 * ShowCommand once Show makes it visible. loaded_ marks a window the program has shown:
 * ShowModal's loop runs until Unload clears it, and onUnload can undo that by setting a nonzero
 * cancel. Sizes are in twips, converted with the window's own DPI.
 */
#include "platform/win32/Win32Window.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Screen.h"

namespace platform::win32 {

namespace {

// The 16-character buffer holds "BUTTON"; a longer class name is cut short and fails the compare.
// The type mask leaves out check boxes and radio buttons.
bool IsPushButton(HWND control) {
    wchar_t kind[16] = {};
    ::GetClassNameW(control, kind, 16);
    const auto type = ::GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    return ::lstrcmpiW(kind, L"BUTTON") == 0 && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

constexpr wchar_t kWindowClass[] = L"PapirelWindow";

// A message that comes before the control is stored in the user data, or for a handle that holds
// another kind of control, goes to the default procedure.
LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<Win32Control*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
    auto* window = dynamic_cast<Win32Window*>(control);
    LRESULT result = 0;
    if (window != nullptr && window->HandleMessage(message, wParam, lParam, result)) {
        return result;
    }
    return ::DefWindowProcW(handle, message, wParam, lParam);
}

HWND MakeWindow(const Text& caption, DWORD style) {
    // Registered on the first call only; later windows reuse the atom. The colour index plus one
    // is the system-colour brush convention.
    static const ATOM kind = RegisterWindowKind(kWindowClass, WindowProcedure,
                                                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return ::CreateWindowExW(0, MAKEINTATOM(kind), Wide(caption).c_str(), style, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

// The client rectangle starts at 0, 0, so its right and bottom are the width and height.
double ClientTwips(HWND window, bool width) {
    RECT client{};
    ::GetClientRect(window, &client);
    return PixelsToTwips(width ? client.right : client.bottom, DpiOf(window));
}

}  // namespace

// True when the message was consumed, in which case the caller must not translate or dispatch it.
bool HandleDialogKeys(HWND window, MSG& message) {
    // Enter presses the focused button, as Space does, whatever button the window would take
    // for its default.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
        (message.hwnd == window || ::IsChild(window, message.hwnd)) && IsPushButton(message.hwnd)) {
        ::SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    return ::IsDialogMessageW(window, &message) != 0;
}

std::optional<NamedKey> DialogKeyOf(UINT message, WPARAM wParam, LPARAM lParam) {
    // A command from a control carries its handle; the dialog keys' own carry none.
    if (message != WM_COMMAND || lParam != 0) {
        return std::nullopt;
    }
    switch (LOWORD(wParam)) {
        case IDOK:
            return NamedKey::Enter;
        case IDCANCEL:
            return NamedKey::Escape;
        default:
            return std::nullopt;
    }
}

// False when the window itself has the focus; only one of its children counts.
bool ControlHoldsFocus(HWND window) {
    const HWND focus = ::GetFocus();
    return focus != nullptr && ::IsChild(window, focus);
}

Win32Window::Win32Window(const Text& caption, DWORD style)
    : Win32Control(MakeWindow(caption, style)) {}

double Win32Window::ScaleWidth() const {
    return ClientTwips(Handle(), true);
}

double Win32Window::ScaleHeight() const {
    return ClientTwips(Handle(), false);
}

Text Win32Window::Caption() const {
    return WindowText(Handle());
}

void Win32Window::SetCaption(const Text& caption) {
    ::SetWindowTextW(Handle(), Wide(caption).c_str());
}

std::int16_t Win32Window::GetWindowState() const {
    if (!::IsWindowVisible(Handle())) {
        return pendingState_;
    }
    if (::IsIconic(Handle())) {
        return static_cast<std::int16_t>(WindowState::Minimized);
    }
    return static_cast<std::int16_t>(::IsZoomed(Handle()) ? WindowState::Maximized
                                                          : WindowState::Normal);
}

bool Win32Window::SetWindowState(std::int16_t state) {
    // Values outside 0 to 2 are refused and nothing changes.
    if (state < 0 || state > 2) {
        return false;
    }
    // Stored even while hidden, so that the next Show applies it.
    pendingState_ = state;
    if (!::IsWindowVisible(Handle())) {
        return true;
    }
    ::ShowWindow(Handle(), ShowCommand());
    // Restored, a window minimised from maximised comes back maximised: the normal state asked
    // for is the normal frame.
    if (state == static_cast<std::int16_t>(WindowState::Normal) && ::IsZoomed(Handle())) {
        ::ShowWindow(Handle(), SW_RESTORE);
    }
    return true;
}

int Win32Window::ShowCommand() const {
    switch (static_cast<WindowState>(pendingState_)) {
        case WindowState::Minimized:
            return SW_SHOWMINIMIZED;
        case WindowState::Maximized:
            return SW_SHOWMAXIMIZED;
        default:
            // A normal state restores a minimised or maximised window; otherwise SW_SHOW, so a
            // normal window is shown as it stands.
            return ::IsIconic(Handle()) || ::IsZoomed(Handle()) ? SW_RESTORE : SW_SHOW;
    }
}

void Win32Window::SetMousePointer(MousePointer pointer) {
    // Only the hourglass is kept; any other pointer clears cursor_, which leaves WM_SETCURSOR to
    // the default handling.
    cursor_ = pointer == MousePointer::Hourglass ? ::LoadCursorW(nullptr, IDC_WAIT) : nullptr;
    POINT place{};
    ::GetCursorPos(&place);
    // WindowFromPoint gives the child under the pointer, so the pointer changes at once only over
    // the window's own area.
    if (::WindowFromPoint(place) == Handle()) {
        ::SetCursor(cursor_ ? cursor_ : ::LoadCursorW(nullptr, IDC_ARROW));
    }
}

void Win32Window::Show() {
    // Set before showing, so that a ShowModal loop that follows has something to wait on.
    loaded_ = true;
    ::ShowWindow(Handle(), ShowCommand());
    ::UpdateWindow(Handle());
}

void Win32Window::BringToFront() {
    if (::IsIconic(Handle())) {
        ::ShowWindow(Handle(), SW_RESTORE);
    }
    ::SetForegroundWindow(Handle());
}

void Win32Window::ShowModal() {
    // Taken before the other windows are disabled, so the activation can go back to it afterwards.
    const HWND owner = ::GetActiveWindow();
    // The program's other windows take no input meanwhile.
    std::vector<HWND> disabled;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND other, LPARAM list) {
            // Only windows visible and enabled now are listed, so the loop below re-enables
            // exactly those.
            if (::IsWindowVisible(other) && ::IsWindowEnabled(other)) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(other);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&disabled));
    for (const HWND other : disabled) {
        ::EnableWindow(other, FALSE);
    }
    modal_ = true;
    Show();
    MSG message{};
    // Ends when Unload clears loaded_, for example on WM_CLOSE without an onClose handler.
    while (loaded_) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        // WM_QUIT is posted again so that the outer message loop also ends.
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got < 0) {
            break;
        }
        if (!HandleDialogKeys(Handle(), message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    // The windows below take input again before this one goes, so that the activation passes
    // to the owner and not to another program's window while none of ours could take it.
    modal_ = false;
    for (const HWND other : disabled) {
        ::EnableWindow(other, TRUE);
    }
    if (owner != nullptr && ::IsWindow(owner)) {
        ::SetActiveWindow(owner);
    }
    // By now loaded_ is normally already false, so onUnload is not raised twice; with modal_
    // cleared the window is hidden here.
    Unload();
}

void Win32Window::Unload() {
    const bool wasLoaded = loaded_;
    // Cleared before onUnload so a handler sees the window as going; a cancel sets it back, and a
    // modal loop keeps running.
    loaded_ = false;
    if (wasLoaded && onUnload) {
        std::int16_t cancel = 0;
        onUnload(cancel);
        if (cancel != 0) {
            loaded_ = true;
            return;
        }
    }
    // A modal window is hidden once its loop has handed the input back to the windows below.
    if (!modal_) {
        ::ShowWindow(Handle(), SW_HIDE);
    }
}

void Win32Window::SetTopmostBand(bool topmost) {
    ::SetWindowPos(Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A hidden window shows in the state it was given, which SetWindowPos would not know.
    if (!::IsWindowVisible(Handle())) {
        Show();
    }
    // Set after Show so that the window counts as loaded even when it was already visible.
    loaded_ = true;
}

bool Win32Window::ActiveControlIsTextBox() const {
    const HWND focus = ::GetFocus();
    if (focus == nullptr || !::IsChild(Handle(), focus)) {
        return false;
    }
    wchar_t kind[16] = {};
    ::GetClassNameW(focus, kind, 16);
    // The compare ignores case, as class names do.
    return ::lstrcmpiW(kind, L"EDIT") == 0;
}

std::optional<int> Win32Window::PopupMenu(Menu& menu) {
    // Raised before the menu is built, so a handler can still change the items.
    if (menu.onClick) {
        menu.onClick();
    }
    const HMENU popup = ::CreatePopupMenu();
    if (popup == nullptr) {
        return std::nullopt;
    }
    // Item identifiers are indices plus one: zero means that nothing was chosen.
    for (std::size_t index = 0; index < menu.items.size(); ++index) {
        const MenuItem& item = menu.items[index];
        if (item.IsSeparator()) {
            ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        ::AppendMenuW(popup, MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED), index + 1,
                      Wide(item.caption).c_str());
    }
    POINT place{};
    ::GetCursorPos(&place);
    // With TPM_RETURNCMD the choice is returned instead of posted as WM_COMMAND; 0 means
    // dismissed. Choosing items[2] gives identifier 3 and returns 2. Separators keep their index,
    // so the returned number indexes menu.items.
    const BOOL chosen = ::TrackPopupMenuEx(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, place.x, place.y,
                                           Handle(), nullptr);
    ::DestroyMenu(popup);
    if (chosen <= 0) {
        return std::nullopt;
    }
    return static_cast<int>(chosen) - 1;
}

void Win32Window::SetIconFrom(const Window& source) {
    const auto* native = dynamic_cast<const NativeWindow*>(&source);
    // Only a native window has a handle to copy from; any other source leaves the icons as they
    // are.
    if (native == nullptr) {
        return;
    }
    for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
        // A source with no icon of that size gives 0, which clears this window's icon of the same
        // size.
        const LRESULT icon = ::SendMessageW(native->Handle(), WM_GETICON, size, 0);
        ::SendMessageW(Handle(), WM_SETICON, size, icon);
    }
}

bool Win32Window::SetClientSize(double widthTwips, double heightTwips) {
    const int dpi = DpiOf(Handle());
    int width = 0;
    int height = 0;
    // Written as !(x >= 0) so that NaN is refused as well as negative sizes.
    if (!(widthTwips >= 0) || !(heightTwips >= 0) || !TwipsToPixels(widthTwips, dpi, width) ||
        !TwipsToPixels(heightTwips, dpi, height)) {
        return false;
    }
    RECT frame{0, 0, width, height};
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_STYLE));
    const auto extended = static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_EXSTYLE));
    ::AdjustWindowRectEx(&frame, style, FALSE, extended);
    return ::SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left,
                          frame.bottom - frame.top,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
}

void Win32Window::SetOwner(HWND owner) {
    ::SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void Win32Window::SetIconFromResource(int number) {
    const HINSTANCE program = ::GetModuleHandleW(nullptr);
    const std::pair<WPARAM, int> sizes[] = {{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}};
    for (const auto& [kind, metric] : sizes) {
        const int side = ::GetSystemMetrics(metric);
        const HANDLE icon = ::LoadImageW(program, MAKEINTRESOURCEW(number), IMAGE_ICON, side, side,
                                         LR_DEFAULTCOLOR | LR_SHARED);
        if (icon != nullptr) {
            ::SendMessageW(Handle(), WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
        }
    }
}

bool Win32Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // onMessage comes first and can take any message, including those handled below.
    if (onMessage && onMessage(message, wParam, lParam, result)) {
        return true;
    }
    switch (message) {
        case WM_COMMAND:
            // Only commands from controls are forwarded; menu, accelerator and dialog-key commands
            // carry no handle and go to the default procedure.
            return lParam != 0 && Win32Control::ForwardCommand(wParam, lParam);
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            return Win32Control::ForwardColor(wParam, lParam, result);
        case WM_SETCURSOR: {
            const HCURSOR shown =
                Win32Screen::OverridingCursor() ? Win32Screen::OverridingCursor() : cursor_;
            // Only in the client area, so the borders keep their sizing pointers; with no cursor
            // set, the default choice stands.
            if (shown == nullptr || LOWORD(lParam) != HTCLIENT) {
                return false;
            }
            ::SetCursor(shown);
            result = TRUE;
            return true;
        }
        case WM_NEXTDLGCTL: {
            // A multi-line box hands Tab and Shift+Tab to its window, as in a dialog box.
            const HWND next = LOWORD(lParam) != 0
                                  ? reinterpret_cast<HWND>(wParam)
                                  : ::GetNextDlgTabItem(Handle(), ::GetFocus(), wParam != 0);
            if (next != nullptr) {
                ::SetFocus(next);
            }
            return true;
        }
        // Returning true keeps the default procedure from destroying the window: without onClose
        // it is only hidden, through Unload.
        case WM_CLOSE:
            if (onClose) {
                onClose();
            } else {
                Unload();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace platform::win32
