#pragma once

#include <ole2.h>
#include <windows.h>

#include "platform/Text.h"
#include "platform/win32/ComObject.h"

namespace platform::win32 {

// A text that leaves by a drag: plain Unicode text (CF_UNICODETEXT) in global memory, the one
// form that every Windows program takes.
class TextDataObject : public ComObject<IDataObject, IID_IDataObject> {
public:
    explicit TextDataObject(Text text) : text_(std::move(text)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format,
                                                    FORMATETC* canonical) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                      DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override;

private:
    Text text_;
};

// The source side of a drag with the left button: it drops when the button is released and
// gives up on Esc; the system draws the pointers.
class TextDropSource : public ComObject<IDropSource, IID_IDropSource> {
public:
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keys) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;
};

// The plain text that a dragged data object holds, up to its first null character, or nothing
// when it holds none.
bool DraggedText(IDataObject& data, Text& text);

// Whether a dragged data object holds plain text.
bool HoldsText(IDataObject& data);

}  // namespace platform::win32
