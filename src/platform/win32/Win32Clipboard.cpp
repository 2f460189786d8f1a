/*
 * Reads and writes the system clipboard's Unicode text through a message-only window made at
 * construction, which the clipboard calls take as their owner. Each reading or writing call opens
 * the clipboard through the scoped OpenClipboard guard, which retries while another program holds
 * it and closes the clipboard when the call returns. HasText alone asks without opening the
 * clipboard.
 */
#include "platform/win32/Win32Clipboard.h"

#include <cstring>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// Another program may hold the clipboard for a moment; it is asked for a few times.
constexpr int kOpenTries = 10;
// Ten tries twenty milliseconds apart: when the clipboard stays held for about 200 ms, the call
// gives up quietly.
constexpr DWORD kOpenRetryMilliseconds = 20;

// Holds the clipboard open for the scope.
class OpenClipboard {
public:
    explicit OpenClipboard(HWND owner) {
        // The loop stops at the first success. open_ stays false when every try failed, and the
        // destructor then closes nothing.
        for (int attempt = 0; attempt < kOpenTries && !open_; ++attempt) {
            open_ = ::OpenClipboard(owner) != 0;
            if (!open_) {
                ::Sleep(kOpenRetryMilliseconds);
            }
        }
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    ~OpenClipboard() {
        if (open_) {
            ::CloseClipboard();
        }
    }
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

Win32Clipboard::Win32Clipboard()
    : owner_(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr)) {}

Win32Clipboard::~Win32Clipboard() {
    if (owner_ != nullptr) {
        ::DestroyWindow(owner_);
    }
}

bool Win32Clipboard::HasText() const {
    return ::IsClipboardFormatAvailable(CF_UNICODETEXT) != 0;
}

Text Win32Clipboard::GetText() const {
    const OpenClipboard clipboard(owner_);
    if (!clipboard) {
        return Text();
    }
    const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    // GlobalLock gives null for a block it cannot lock; both that and a missing block read as no
    // text.
    const auto* characters = data ? static_cast<const wchar_t*>(::GlobalLock(data)) : nullptr;
    if (characters == nullptr) {
        return Text();
    }
    // The block may be larger than its text, never shorter than its size.
    const std::size_t limit = ::GlobalSize(data) / sizeof(wchar_t);
    std::size_t length = 0;
    // The scan stops at the first null or at the block's end, so a text without its closing null
    // is still read only within the block.
    while (length < limit && characters[length] != L'\0') {
        ++length;
    }
    Text text = FromWide(std::wstring_view(characters, length));
    ::GlobalUnlock(data);
    return text;
}

void Win32Clipboard::SetText(const Text& text) {
    const OpenClipboard clipboard(owner_);
    // EmptyClipboard clears the old formats and also makes owner_ the clipboard's owner, which
    // SetClipboardData needs.
    if (!clipboard || !::EmptyClipboard()) {
        return;
    }
    // The size counts the closing null that c_str provides: a text of 3 characters gives 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* target = block ? ::GlobalLock(block) : nullptr;
    if (target == nullptr) {
        if (block != nullptr) {
            ::GlobalFree(block);
        }
        return;
    }
    std::memcpy(target, text.c_str(), bytes);
    ::GlobalUnlock(block);
    // Once handed over, the block is the system's.
    if (::SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
        ::GlobalFree(block);
    }
}

void Win32Clipboard::Clear() {
    const OpenClipboard clipboard(owner_);
    if (clipboard) {
        ::EmptyClipboard();
    }
}

}  // namespace platform::win32
