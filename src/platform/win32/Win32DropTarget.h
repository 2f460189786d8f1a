#pragma once

#include <ole2.h>
#include <windows.h>

#include "platform/Text.h"
#include "platform/win32/ComObject.h"

namespace platform::win32 {

// Where dragged text may land: it says what a drop at a point of the screen would do (one of
// the DROPEFFECT values among those allowed) and does it.
class TextDropSite {
public:
    virtual ~TextDropSite() = default;
    virtual DWORD DropEffect(POINTL screen, DWORD keys, DWORD allowed) = 0;
    virtual DWORD DropText(POINTL screen, const Text& text, DWORD keys, DWORD allowed) = 0;
};

// The drop target of a window that takes plain text: drags of anything else are refused.
// The site must outlive every use the system makes of the target while it is registered.
class Win32DropTarget : public ComObject<IDropTarget, IID_IDropTarget> {
public:
    explicit Win32DropTarget(TextDropSite& site) : site_(site) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                   DWORD* effect) override;

private:
    TextDropSite& site_;
    // Whether the drag under way holds text.
    bool holdsText_ = false;
};

}  // namespace platform::win32
