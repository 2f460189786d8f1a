/*
 * Wraps the system's edit control as a single-line or multi-line text box, with its own font,
 * colours, change and mouse-down events, and dragging and dropping of text. Procedure sees the
 * control's messages first, raises mouse-down events and watches presses on the selection. A press
 * that moves past the drag distance becomes DragSelection, an OLE drag. While that drag runs,
 * drag_ holds the dragged selection, so DropEffect and DropText, called for drops that
 * Win32DropTarget receives, can tell a move within the box from text coming from elsewhere.
 */
#include "platform/win32/Win32TextBox.h"

#include <ole2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <utility>

#include <windowsx.h>

#include "platform/Keystrokes.h"
#include "platform/LineBreaks.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32TextDrag.h"

namespace platform::win32 {

namespace {

// The range of sizes SetFontSize accepts, in points.
constexpr double kSmallestPoints = 1;
constexpr double kLargestPoints = 1638;
constexpr double kPointsPerInch = 72;

// ES_WANTRETURN makes Enter type a line break even in a window driven by the dialog keys.
constexpr DWORD kMultiLineStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                                  ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
// The selection stays shown when the focus goes, as the find dialog's search box needs it.
constexpr DWORD kSingleLineStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_NOHIDESEL;

COLORREF ColorOf(Rgb color) {
    return RGB(color.red, color.green, color.blue);
}

// The face name as the system knows the font, or nothing when it has no such font.
int CALLBACK TakeFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<std::wstring*>(found) = font->lfFaceName;
    // Zero ends the enumeration at the first matching font.
    return 0;
}

std::wstring InstalledFace(const std::wstring& name) {
    LOGFONTW wanted{};
    // lfFaceName holds LF_FACESIZE characters including the closing null, so a longer name cannot
    // be asked for.
    if (name.empty() || name.size() >= LF_FACESIZE) {
        return std::wstring();
    }
    std::wcsncpy(wanted.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wstring found;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, TakeFaceName, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    // Empty when nothing matched, which SetFontName takes as an unknown font.
    return found;
}

}  // namespace

// SetWindowLongPtrW answers with the procedure it replaces. That procedure is kept in
// systemProcedure_, which Procedure passes messages on to and the destructor puts back.
Win32TextBox::Win32TextBox(HWND parent, Lines lines)
    : Win32Control(::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                     lines == Lines::Multiple ? kMultiLineStyle : kSingleLineStyle,
                                     0, 0, 0, 0, parent, nullptr, ::GetModuleHandleW(nullptr),
                                     nullptr)) {
    // Zero lifts the control's own limit to the largest text it can hold.
    ::SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    // The box's own procedure sees the mouse first; the system's does the rest.
    systemProcedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32TextBox::Procedure)));
    ApplyFont();
    background_ = ::CreateSolidBrush(ColorOf(backColor_));
}

Win32TextBox::~Win32TextBox() {
    if (dropTarget_ != nullptr) {
        // Done already when the window went first.
        ::RevokeDragDrop(Handle());
        dropTarget_->Release();
    }
    ::SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    ::SendMessageW(Handle(), WM_SETFONT, 0, FALSE);
    // The control was told to drop the font just above, so it no longer uses the font deleted
    // here.
    if (font_ != nullptr) {
        ::DeleteObject(font_);
    }
    if (background_ != nullptr) {
        ::DeleteObject(background_);
    }
}

Text Win32TextBox::GetText() const {
    return WindowText(Handle());
}

void Win32TextBox::SetText(const Text& text) {
    // An equal text is not set again, so no change is reported for it.
    const bool changed = text != GetText();
    if (changed) {
        // The flag keeps OnCommand from reporting any EN_CHANGE this sends, so the change is
        // reported once, below.
        settingText_ = true;
        ::SetWindowTextW(Handle(), Wide(text).c_str());
        settingText_ = false;
    }
    // The caret goes to the start even when the text stayed the same.
    Select(0, 0);
    // A multi-line edit control reports no change for a text set whole, a single-line one
    // does: the change is reported here for both. Typing and replacing the selection the
    // control reports itself.
    if (changed && onChange) {
        onChange();
    }
}

std::int32_t Win32TextBox::TextLength() const {
    return ::GetWindowTextLengthW(Handle());
}

std::pair<std::int32_t, std::int32_t> Win32TextBox::Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return {static_cast<std::int32_t>(std::min(start, end)),
            static_cast<std::int32_t>(std::max(start, end))};
}

std::int32_t Win32TextBox::SelStart() const {
    return Selection().first;
}

std::int32_t Win32TextBox::SelLength() const {
    const auto [start, end] = Selection();
    return end - start;
}

void Win32TextBox::Select(std::int32_t start, std::int32_t end) {
    ::SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
    ::SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

void Win32TextBox::SetSelStart(std::int32_t offset) {
    // An offset past the end puts the caret at the end: offset 50 in a 10-unit text gives 10, and
    // a negative offset gives 0.
    const std::int32_t start = std::clamp<std::int32_t>(offset, 0, TextLength());
    Select(start, start);
}

void Win32TextBox::SetSelLength(std::int32_t length) {
    const std::int32_t start = SelStart();
    // The selection ends at the text's end at most: start 4 with length 100 in a 10-unit text
    // selects 4 to 10, and a negative length selects nothing.
    Select(start, start + std::clamp<std::int32_t>(length, 0, TextLength() - start));
}

Text Win32TextBox::SelText() const {
    return GetText().substr(static_cast<std::size_t>(SelStart()),
                            static_cast<std::size_t>(SelLength()));
}

void Win32TextBox::SetSelText(const Text& text) {
    // Setting the text that is already selected leaves the text untouched; only the caret moves to
    // the selection's end.
    if (text == SelText()) {
        const std::int32_t end = SelStart() + SelLength();
        Select(end, end);
        return;
    }
    ReplaceSelection(text);
}

bool Win32TextBox::SetFontName(const Text& name) {
    // The face is kept as the system names it; an unknown name leaves the font as it was.
    const std::wstring face = InstalledFace(Wide(name));
    if (face.empty()) {
        return false;
    }
    fontName_ = FromWide(face);
    ApplyFont();
    return true;
}

bool Win32TextBox::SetFontSize(double points) {
    // The negation refuses NaN too, since NaN fails both comparisons.
    if (!(points >= kSmallestPoints && points <= kLargestPoints)) {
        return false;
    }
    fontSize_ = points;
    ApplyFont();
    return true;
}

bool Win32TextBox::SetFontBold(bool bold) {
    bold_ = bold;
    ApplyFont();
    return true;
}

bool Win32TextBox::SetFontItalic(bool italic) {
    italic_ = italic;
    ApplyFont();
    return true;
}

void Win32TextBox::ApplyFont() {
    // At 96 dots per inch, 12 points give 12 * 96 / 72 = 16 pixels, so lfHeight below is -16.
    LOGFONTW font{};
    // A negative height asks for the character height, which is what points measure.
    font.lfHeight = -static_cast<LONG>(std::lround(fontSize_ * DpiOf(Handle()) / kPointsPerInch));
    font.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    font.lfItalic = italic_ ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = Wide(fontName_);
    std::wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    const HFONT made = ::CreateFontIndirectW(&font);
    // If the font cannot be made, the box keeps its current font.
    if (made == nullptr) {
        return;
    }
    ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
    // The old font is deleted only after the control has switched to the new one.
    if (font_ != nullptr) {
        ::DeleteObject(font_);
    }
    font_ = made;
}

void Win32TextBox::SetForeColor(Rgb color) {
    // The colour takes effect at the repaint, when the parent's colour request reaches OnColor.
    foreColor_ = color;
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32TextBox::SetBackColor(Rgb color) {
    // The new brush is made first; if that fails, the colour and the brush both stay as they were.
    const HBRUSH brush = ::CreateSolidBrush(ColorOf(color));
    if (brush == nullptr) {
        return;
    }
    if (background_ != nullptr) {
        ::DeleteObject(background_);
    }
    background_ = brush;
    backColor_ = color;
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32TextBox::SetFocus() {
    ::SetFocus(Handle());
}

bool Win32TextBox::HasFocus() const {
    return ::GetFocus() == Handle();
}

void Win32TextBox::Refresh() {
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Win32TextBox::OnCommand(WORD code) {
    // Only EN_CHANGE raises the change event, and not while SetText is setting the text itself.
    if (code == EN_CHANGE && !settingText_ && onChange) {
        onChange();
    }
}

bool Win32TextBox::OnColor(HDC dc, LRESULT& result) {
    ::SetTextColor(dc, ColorOf(foreColor_));
    ::SetBkColor(dc, ColorOf(backColor_));
    // The brush fills the box around the text; the background colour goes behind the characters
    // themselves.
    result = reinterpret_cast<LRESULT>(background_);
    return true;
}

LRESULT CALLBACK Win32TextBox::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = dynamic_cast<Win32TextBox*>(
        reinterpret_cast<Win32Control*>(::GetWindowLongPtrW(handle, GWLP_USERDATA)));
    if (box == nullptr) {
        // A window with no text box in its user data gets only the default handling.
        return ::DefWindowProcW(handle, message, wParam, lParam);
    }
    switch (message) {
        case WM_LBUTTONDOWN:
            box->RaiseMouseDown(1, wParam, lParam);
            // A press on the selection is kept from the control, which would otherwise collapse
            // the selection. The mouse-down event has already been raised either way.
            if (box->PressOnSelection(wParam, lParam)) {
                return 0;
            }
            break;
        case WM_MOUSEMOVE:
            if (box->MoveAfterPress(lParam)) {
                return 0;
            }
            break;
        case WM_LBUTTONUP:
            if (box->ReleaseAfterPress(lParam)) {
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
            // A lost capture ends a pending press on the selection, so no later move starts a
            // drag.
            box->pressedOnSelection_.reset();
            break;
        case WM_DESTROY:
            // The system keeps a registered target past its window's end unless it is revoked
            // while the window still exists.
            if (box->dropTarget_ != nullptr) {
                ::RevokeDragDrop(handle);
            }
            break;
        case WM_RBUTTONDOWN:
            box->RaiseMouseDown(2, wParam, lParam);
            break;
        case WM_MBUTTONDOWN:
            box->RaiseMouseDown(4, wParam, lParam);
            break;
        case WM_CONTEXTMENU:
            if (!box->standardContextMenu_) {
                return 0;
            }
            break;
        case WM_KEYDOWN:
            // All a multi-line box of a window driven by the dialog keys does with Esc is to
            // close that window: the note is no dialog field, and only Quit, the close box and
            // the end of the session end the program.
            if (wParam == VK_ESCAPE &&
                (::GetWindowLongPtrW(handle, GWL_STYLE) & ES_MULTILINE) != 0) {
                return 0;
            }
            break;
        default:
            break;
    }
    // The handler may have closed the window meanwhile: the system's procedure is kept.
    return ::CallWindowProcW(box->systemProcedure_, handle, message, wParam, lParam);
}

void Win32TextBox::RaiseMouseDown(std::int16_t button, WPARAM wParam, LPARAM lParam) {
    if (!onMouseDown) {
        return;
    }
    std::int16_t shift = 0;
    if ((wParam & MK_SHIFT) != 0) {
        // 1, 2 and 4 for left, right and middle come in as button; the key bits combine the same
        // way in shift.
        shift |= kShiftBit;
    }
    if ((wParam & MK_CONTROL) != 0) {
        shift |= kCtrlBit;
    }
    // Mouse messages carry no Alt flag, so the key's state is read; a negative state means the key
    // is down.
    if (::GetKeyState(VK_MENU) < 0) {
        shift |= kAltBit;
    }
    const int dpi = DpiOf(Handle());
    // The position arrives in client pixels and is passed on in twips.
    onMouseDown(button, shift, PixelsToTwips(GET_X_LPARAM(lParam), dpi),
                PixelsToTwips(GET_Y_LPARAM(lParam), dpi));
}

bool Win32TextBox::TakeTextDrops() {
    // Drops are registered once; later calls only report success.
    if (dropTarget_ != nullptr) {
        return true;
    }
    auto* target = new Win32DropTarget(*this);
    // The target is kept only when registration succeeds.
    if (FAILED(::RegisterDragDrop(Handle(), target))) {
        target->Release();
        return false;
    }
    dropTarget_ = target;
    return true;
}

// The edit control answers a character's offset and line in 16 bits each: the line nearest
// the first one shown, and the offset within that line's reach, give the full numbers back.
std::int32_t Win32TextBox::OffsetAt(POINT client) const {
    const LRESULT found =
        ::SendMessageW(Handle(), EM_CHARFROMPOS, 0,
                       MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
    if (found == -1) {
        // -1 is taken as a point past the text, which gives its end.
        return TextLength();
    }
    const auto send = [this](UINT message, WPARAM wParam) {
        return static_cast<std::int32_t>(::SendMessageW(Handle(), message, wParam, 0));
    };
    const std::int32_t lines = std::max(send(EM_GETLINECOUNT, 0), 1);
    const std::int32_t first = send(EM_GETFIRSTVISIBLELINE, 0);
    const std::int32_t line = std::clamp<std::int32_t>(
        first + ((static_cast<std::int32_t>(HIWORD(found)) - first) & 0xFFFF), 0, lines - 1);
    const std::int32_t lineStart = std::max(send(EM_LINEINDEX, static_cast<WPARAM>(line)), 0);
    const std::int32_t lineLength = send(EM_LINELENGTH, static_cast<WPARAM>(lineStart));
    const std::int32_t offset =
        lineStart + ((static_cast<std::int32_t>(LOWORD(found)) - lineStart) & 0xFFFF);
    // The offset is kept within its line, the line's end included.
    return std::clamp<std::int32_t>(offset, lineStart, lineStart + lineLength);
}

std::int32_t Win32TextBox::OffsetAtScreen(POINTL screen) const {
    POINT client{screen.x, screen.y};
    ::ScreenToClient(Handle(), &client);
    return OffsetAt(client);
}

DWORD Win32TextBox::DropEffect(POINTL screen, DWORD keys, DWORD allowed) {
    // Text from elsewhere is copied; only the box's own selection can move.
    DWORD wanted = DROPEFFECT_COPY;
    if (drag_) {
        const std::int32_t offset = OffsetAtScreen(screen);
        // Onto itself the selection goes nowhere.
        if (offset >= drag_->start && offset <= drag_->end) {
            return DROPEFFECT_NONE;
        }
        wanted = (keys & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    if ((allowed & wanted) != 0) {
        return wanted;
    }
    // When the wished effect is not allowed, copy is taken if allowed, else move if allowed, else
    // none.
    return (allowed & DROPEFFECT_COPY) != 0 ? DROPEFFECT_COPY : allowed & DROPEFFECT_MOVE;
}

DWORD Win32TextBox::DropText(POINTL screen, const Text& text, DWORD keys, DWORD allowed) {
    const DWORD effect = DropEffect(screen, keys, allowed);
    if (effect == DROPEFFECT_NONE || text.empty()) {
        return DROPEFFECT_NONE;
    }
    const std::int32_t offset = OffsetAtScreen(screen);
    std::int32_t caret = 0;
    if (drag_ && effect == DROPEFFECT_MOVE) {
        // One replacement from the nearer edge to the farther, so that one undo takes the
        // whole move back.
        drag_->landedHere = true;
        const Text all = GetText();
        const auto piece = [&all](std::int32_t from, std::int32_t to) {
            return all.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        };
        // With "abcdef", dropping "de" (3 to 5) at 1 replaces 1 to 5 with "debc". That gives
        // "adebcf", with the caret at 3.
        if (offset < drag_->start) {
            Select(offset, drag_->end);
            ReplaceSelection(drag_->text + piece(offset, drag_->start));
            caret = offset + static_cast<std::int32_t>(drag_->text.size());
        } else {
            // Dropping at 6 instead replaces 3 to 6 with "f" + "de", giving "abcfde" with the
            // caret at 6.
            Select(drag_->start, offset);
            ReplaceSelection(piece(drag_->end, offset) + drag_->text);
            caret = offset;
        }
    } else {
        // Text from elsewhere gets CR LF breaks, as the edit control keeps them; the box's own
        // text has them already.
        const Text dropped = drag_ ? drag_->text : WithCrLfBreaks(text);
        if (drag_) {
            // As with a move, DragSelection then leaves the original text where it is.
            drag_->landedHere = true;
        }
        Select(offset, offset);
        ReplaceSelection(dropped);
        caret = offset + static_cast<std::int32_t>(dropped.size());
    }
    Select(caret, caret);
    return effect;
}

void Win32TextBox::ReplaceSelection(const Text& text) {
    // TRUE: the user can undo the replacement.
    ::SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

bool Win32TextBox::PressOnSelection(WPARAM wParam, LPARAM lParam) {
    // Presses with Shift or Ctrl, and every press while drops are not taken, go to the control as
    // usual.
    if (dropTarget_ == nullptr || (wParam & (MK_SHIFT | MK_CONTROL)) != 0) {
        return false;
    }
    const auto [start, end] = Selection();
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const std::int32_t offset = OffsetAt(point);
    // A press at the selection's end offset, past its last character, is not on it.
    if (start == end || offset < start || offset >= end) {
        return false;
    }
    // The press's point is kept to measure the drag distance from, and capture brings the
    // following moves and the release here even outside the box.
    pressedOnSelection_ = point;
    ::SetFocus(Handle());
    ::SetCapture(Handle());
    return true;
}

bool Win32TextBox::MoveAfterPress(LPARAM lParam) {
    if (!pressedOnSelection_) {
        return false;
    }
    const POINT pressed = *pressedOnSelection_;
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    // SM_CXDRAG and SM_CYDRAG give the system's distance a press must move before it becomes a
    // drag.
    if (std::abs(x - pressed.x) > ::GetSystemMetrics(SM_CXDRAG) ||
        std::abs(y - pressed.y) > ::GetSystemMetrics(SM_CYDRAG)) {
        pressedOnSelection_.reset();
        ::ReleaseCapture();
        DragSelection();
    }
    // Short moves are swallowed too, so the control does not start selecting while the press is
    // pending.
    return true;
}

// A press on the selection that never became a drag is a click: the caret goes there.
bool Win32TextBox::ReleaseAfterPress(LPARAM lParam) {
    if (!pressedOnSelection_) {
        return false;
    }
    pressedOnSelection_.reset();
    ::ReleaseCapture();
    const std::int32_t offset = OffsetAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    Select(offset, offset);
    return true;
}

void Win32TextBox::DragSelection() {
    const auto [start, end] = Selection();
    // drag_ stays set during DoDragDrop, which returns only when the drag ends, so a drop onto
    // this box sees its own selection.
    drag_ = Drag{start, end, SelText(), false};
    auto* data = new TextDataObject(WithCrLfBreaks(drag_->text));
    auto* source = new TextDropSource;
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = ::DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    data->Release();
    source->Release();
    const Drag done = *drag_;
    drag_.reset();
    // Moved into another program: the text leaves the note, if it still stands where it was.
    if (result == DRAGDROP_S_DROP && effect == DROPEFFECT_MOVE && !done.landedHere &&
        GetText().substr(static_cast<std::size_t>(done.start),
                         static_cast<std::size_t>(done.end - done.start)) == done.text) {
        Select(done.start, done.end);
        ReplaceSelection(u"");
    }
}

}  // namespace platform::win32
