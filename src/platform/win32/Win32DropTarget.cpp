/*
 * Answers the system's drag-and-drop calls for a window that takes text, handing effects and drops
 * to the TextDropSite. DragEnter checks the dragged data once and keeps the result in holdsText_,
 * which DragOver reuses because it receives no data. DragLeave and Drop clear it.
 */
#include "platform/win32/Win32DropTarget.h"

#include "platform/win32/Win32TextDrag.h"

namespace platform::win32 {

HRESULT Win32DropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    holdsText_ = data != nullptr && HoldsText(*data);
    *effect = holdsText_ ? site_.DropEffect(point, keys, *effect) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT Win32DropTarget::DragOver(DWORD keys, POINTL point, DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    *effect = holdsText_ ? site_.DropEffect(point, keys, *effect) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT Win32DropTarget::DragLeave() {
    holdsText_ = false;
    return S_OK;
}

HRESULT Win32DropTarget::Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    holdsText_ = false;
    Text text;
    // Drop reads the text again rather than relying on holdsText_, and answers no effect when it
    // cannot.
    if (data == nullptr || !DraggedText(*data, text)) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    *effect = site_.DropText(point, text, keys, *effect);
    return S_OK;
}

}  // namespace platform::win32
