/*
 * Implements the OLE objects that carry plain text out of a drag, and the helpers that read plain
 * text from a drag coming in. TextDataObject offers one format, CF_UNICODETEXT in global memory,
 * and hands out a fresh copy of its text on each GetData; it refuses every other data-object
 * request. TextDropSource drops when the left button is released and cancels on Esc. HoldsText and
 * DraggedText ask any data object for that same format, so what this side gives out is also what
 * it takes in.
 */
#include "platform/win32/Win32TextDrag.h"

#include <shlobj.h>

#include <cstring>

namespace platform::win32 {

namespace {

FORMATETC TextFormat() {
    return FORMATETC{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// Any request whose media include global memory is accepted, since a caller may offer several
// TYMED bits at once; the index and device fields are not checked.
bool IsTextFormat(const FORMATETC* format) {
    return format != nullptr && format->cfFormat == CF_UNICODETEXT &&
           format->dwAspect == DVASPECT_CONTENT && (format->tymed & TYMED_HGLOBAL) != 0;
}

}  // namespace

HRESULT TextDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (medium == nullptr) {
        return E_POINTER;
    }
    if (!IsTextFormat(format)) {
        return DV_E_FORMATETC;
    }
    // The size counts the closing null, so a text of 5 units takes 12 bytes, and the copy below
    // takes that null along.
    const std::size_t bytes = (text_.size() + 1) * sizeof(char16_t);
    // Moveable memory has to be locked to get an address, hence the GlobalLock that follows.
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return E_OUTOFMEMORY;
    }
    void* place = ::GlobalLock(memory);
    // The block has not yet been handed to the caller, so it is freed here.
    if (place == nullptr) {
        ::GlobalFree(memory);
        return E_OUTOFMEMORY;
    }
    std::memcpy(place, text_.c_str(), bytes);
    ::GlobalUnlock(memory);
    // With no release object, the receiver's ReleaseStgMedium frees the block with GlobalFree;
    // each call hands out a new block.
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = memory;
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT TextDataObject::GetDataHere(FORMATETC* /*format*/, STGMEDIUM* /*medium*/) {
    return E_NOTIMPL;
}

HRESULT TextDataObject::QueryGetData(FORMATETC* format) {
    return IsTextFormat(format) ? S_OK : DV_E_FORMATETC;
}

// The device pointer is cleared even though the request is refused, so the caller is not left
// reading whatever it held.
HRESULT TextDataObject::GetCanonicalFormatEtc(FORMATETC* /*format*/, FORMATETC* canonical) {
    if (canonical != nullptr) {
        canonical->ptd = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT TextDataObject::SetData(FORMATETC* /*format*/, STGMEDIUM* /*medium*/, BOOL /*release*/) {
    return E_NOTIMPL;
}

HRESULT TextDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    if (formats == nullptr) {
        return E_POINTER;
    }
    *formats = nullptr;
    // *formats was cleared just before, so every failure leaves it null.
    if (direction != DATADIR_GET) {
        return E_NOTIMPL;
    }
    const FORMATETC text = TextFormat();
    // One entry, the same format that GetData serves.
    return ::SHCreateStdEnumFmtEtc(1, &text, formats);
}

HRESULT TextDataObject::DAdvise(FORMATETC* /*format*/, DWORD /*flags*/, IAdviseSink* /*sink*/,
                                DWORD* /*connection*/) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT TextDataObject::DUnadvise(DWORD /*connection*/) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT TextDataObject::EnumDAdvise(IEnumSTATDATA** /*advises*/) {
    return OLE_E_ADVISENOTSUPPORTED;
}

// Esc is checked first, so it cancels even when the button comes up in the same call.
HRESULT TextDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keys) {
    if (escapePressed) {
        return DRAGDROP_S_CANCEL;
    }
    return (keys & MK_LBUTTON) == 0 ? DRAGDROP_S_DROP : S_OK;
}

HRESULT TextDropSource::GiveFeedback(DWORD /*effect*/) {
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

bool HoldsText(IDataObject& data) {
    FORMATETC format = TextFormat();
    return data.QueryGetData(&format) == S_OK;
}

bool DraggedText(IDataObject& data, Text& text) {
    FORMATETC format = TextFormat();
    STGMEDIUM medium{};
    if (FAILED(data.GetData(&format, &medium))) {
        return false;
    }
    bool read = false;
    // Only global memory is read; any other medium gives false, but it is still released below.
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal != nullptr) {
        // The memory may hold more than the text, and a text without its closing null must
        // not be read past the memory's end.
        const std::size_t units = ::GlobalSize(medium.hGlobal) / sizeof(char16_t);
        if (const auto* chars = static_cast<const char16_t*>(::GlobalLock(medium.hGlobal))) {
            std::size_t length = 0;
            while (length < units && chars[length] != u'\0') {
                ++length;
            }
            text.assign(chars, length);
            ::GlobalUnlock(medium.hGlobal);
            read = true;
        }
    }
    ::ReleaseStgMedium(&medium);
    return read;
}

}  // namespace platform::win32
