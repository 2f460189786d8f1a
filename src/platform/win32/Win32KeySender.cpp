/*
 * Turns keystrokes into the window messages a key press would produce, then posts them to the
 * focused control. KeyMessagesOf maps one Keystroke to its messages, using VirtualKeyOf for named
 * keys and CharacterOf for the characters some of them also type. Send converts every stroke first
 * and only then posts, so a key text that fails anywhere posts nothing.
 */
#include "platform/win32/Win32KeySender.h"

#include <cwctype>

namespace platform::win32 {

namespace {

WPARAM VirtualKeyOf(NamedKey key) {
    switch (key) {
        case NamedKey::Delete:
            return VK_DELETE;
        case NamedKey::Backspace:
            return VK_BACK;
        case NamedKey::Enter:
            return VK_RETURN;
        case NamedKey::Tab:
            return VK_TAB;
        case NamedKey::Escape:
            return VK_ESCAPE;
        case NamedKey::Home:
            return VK_HOME;
        case NamedKey::End:
            return VK_END;
        case NamedKey::Left:
            return VK_LEFT;
        case NamedKey::Right:
            return VK_RIGHT;
        case NamedKey::Up:
            return VK_UP;
        case NamedKey::Down:
            return VK_DOWN;
        case NamedKey::Insert:
            return VK_INSERT;
    }
    // A NamedKey outside the cases above has no virtual key and yields 0.
    return 0;
}

// The characters the classic named keys type besides their key-down.
WPARAM CharacterOf(NamedKey key) {
    switch (key) {
        case NamedKey::Backspace:
            return L'\b';
        case NamedKey::Enter:
            return L'\r';
        case NamedKey::Tab:
            return L'\t';
        case NamedKey::Escape:
            return 0x1B;
        default:
            return 0;
    }
}

}  // namespace

std::vector<KeyMessage> KeyMessagesOf(const Keystroke& stroke) {
    if (stroke.key) {
        if (stroke.modifiers != 0) {
            return {};
        }
        const WPARAM key = VirtualKeyOf(*stroke.key);
        // Key-down, then the typed character if there is one, then key-up, in the order the
        // keyboard delivers them.
        std::vector<KeyMessage> messages{{WM_KEYDOWN, key}};
        if (const WPARAM typed = CharacterOf(*stroke.key); typed != 0) {
            messages.push_back({WM_CHAR, typed});
        }
        messages.push_back({WM_KEYUP, key});
        return messages;
    }
    // The upper-case form lets a lower-case letter with Ctrl give the same control code as its
    // capital.
    const wchar_t upper = static_cast<wchar_t>(std::towupper(stroke.character));
    if ((stroke.modifiers & kCtrlBit) != 0) {
        if (upper < L'A' || upper > L'Z') {
            return {};
        }
        // Ctrl+C gives 'C' - 'A' + 1 = 3, and Ctrl+v gives 22.
        return {{WM_CHAR, static_cast<WPARAM>(upper - L'A' + 1)}};
    }
    if ((stroke.modifiers & kAltBit) != 0) {
        return {{WM_SYSCHAR, static_cast<WPARAM>(stroke.character)}};
    }
    return {{WM_CHAR, static_cast<WPARAM>(stroke.character)}};
}

void Win32KeySender::Send(const Text& keys) {
    const std::optional<std::vector<Keystroke>> strokes = ReadKeystrokes(keys);
    const HWND target = ::GetFocus();
    // A key text that cannot be read as keystrokes, or no focused control, posts nothing.
    if (!strokes || target == nullptr) {
        return;
    }
    std::vector<KeyMessage> messages;
    for (const Keystroke& stroke : *strokes) {
        const std::vector<KeyMessage> of = KeyMessagesOf(stroke);
        if (of.empty()) {
            // Half a key sequence would do something else than asked: none of it is sent.
            return;
        }
        messages.insert(messages.end(), of.begin(), of.end());
    }
    for (const KeyMessage& message : messages) {
        // A key-up's last bits say that the key was down and is released now.
        const LPARAM details = message.message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001) : 1;
        ::PostMessageW(target, message.message, message.wParam, details);
    }
}

}  // namespace platform::win32
