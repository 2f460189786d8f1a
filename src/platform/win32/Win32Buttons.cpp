#include "platform/win32/Win32Buttons.h"

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

bool Ticked(HWND button) {
    return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace

Win32Button::Win32Button(HWND parent, const Text& caption, DWORD style)
    : Win32Control(::CreateWindowExW(0, L"BUTTON", Wide(caption).c_str(), kChildStyle | style, 0, 0,
                                     0, 0, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr)) {
}

// A disabled button takes no click, whoever sends it one: the system's BM_CLICK, under Wine at
// least, clicks a disabled button as it clicks an enabled one.
void Win32Button::OnCommand(WORD code) {
    if (code == BN_CLICKED && onClick && ::IsWindowEnabled(Handle()) != 0) {
        onClick();
    }
}

Win32CommandButton::Win32CommandButton(HWND parent, const Text& caption)
    : Win32Button(parent, caption, BS_PUSHBUTTON) {}

bool Win32CommandButton::Enabled() const {
    return ::IsWindowEnabled(Handle()) != 0;
}

void Win32CommandButton::SetEnabled(bool enabled) {
    ::EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

void Win32CommandButton::SetFocus() {
    ::SetFocus(Handle());
}

Win32CheckBox::Win32CheckBox(HWND parent, const Text& caption)
    : Win32Button(parent, caption, BS_AUTOCHECKBOX) {}

int Win32CheckBox::Value() const {
    return Ticked(Handle()) ? 1 : 0;
}

void Win32CheckBox::SetValue(int value) {
    const bool ticked = value != 0;
    if (ticked == Ticked(Handle())) {
        return;
    }
    ::SendMessageW(Handle(), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
    // The system tells of the user's clicks alone; the handlers expect one for a value set.
    if (onClick) {
        onClick();
    }
}

Win32OptionButton::Win32OptionButton(HWND parent, const Text& caption)
    : Win32Button(parent, caption, BS_AUTORADIOBUTTON) {}

bool Win32OptionButton::Value() const {
    return Ticked(Handle());
}

void Win32OptionButton::SetValue(bool selected) {
    if (!selected) {
        ::SendMessageW(Handle(), BM_SETCHECK, BST_UNCHECKED, 0);
        return;
    }
    if (Ticked(Handle())) {
        return;
    }
    // The system clears the other options only for a click; a value set here does it too.
    const HWND parent = ::GetParent(Handle());
    for (HWND sibling = ::GetWindow(parent, GW_CHILD); sibling != nullptr;
         sibling = ::GetWindow(sibling, GW_HWNDNEXT)) {
        wchar_t kind[16] = {};
        ::GetClassNameW(sibling, kind, 16);
        const auto style = ::GetWindowLongPtrW(sibling, GWL_STYLE) & BS_TYPEMASK;
        if (sibling != Handle() && lstrcmpiW(kind, L"BUTTON") == 0 &&
            (style == BS_AUTORADIOBUTTON || style == BS_RADIOBUTTON)) {
            ::SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    ::SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
    if (onClick) {
        onClick();
    }
}

}  // namespace platform::win32
