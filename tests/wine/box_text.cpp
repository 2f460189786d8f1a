// Prints, in UTF-8, the text of each static control of the visible dialog boxes titled as the
// argument, one line each: the words a message box shows, read as another program reads them.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Carries the wanted title in and the collected lines out, passed by address through the LPARAM of
// both callbacks.
struct Search {
    std::wstring title;
    std::string found;
};

std::string Utf8(const std::wstring& text) {
    // The first call, with no buffer, only returns the byte count, which sizes the string the
    // second call fills; empty text gives zero and an empty string.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

std::wstring TextOf(HWND window) {
    // One extra place for the terminating null GetWindowTextW writes; the resize then keeps only
    // the characters copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK TakeStatic(HWND child, LPARAM search) {
    const std::wstring text = TextOf(child);
    // Case is ignored in the class name, and static controls without text add no empty line.
    if (::_wcsicmp(ClassOf(child).c_str(), L"Static") == 0 && !text.empty()) {
        reinterpret_cast<Search*>(search)->found += Utf8(text) + "\n";
    }
    return TRUE;
}

BOOL CALLBACK TakeBox(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<Search*>(search);
    if (::IsWindowVisible(window) && ClassOf(window) == L"#32770" &&
        TextOf(window) == wanted->title) {
        ::EnumChildWindows(window, TakeStatic, search);
    }
    // Returning TRUE keeps the enumeration going, so every matching box adds its lines.
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: box_text TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1], {}};
    ::EnumWindows(TakeBox, reinterpret_cast<LPARAM>(&search));
    std::fwrite(search.found.data(), 1, search.found.size(), stdout);
    // Exit codes: 0 when some text was found, 1 when none, 2 for a wrong argument count.
    return search.found.empty() ? 1 : 0;
}
