#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <utility>

#include "platform/TextBox.h"
#include "platform/win32/Event.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32DropTarget.h"

namespace platform::win32 {

// A text box: the system's edit control, with no length limit of its own and its own context
// menu. The note's is multi-line, with a vertical scroll bar and the selection still shown
// when it loses the focus; a single-line one scrolls sideways. The control keeps the text
// exactly as written and counts a CR LF pair as two characters, as the offsets here do; only
// CR LF shows as a line break.
class Win32TextBox : public Win32Control, public TextBox, private TextDropSite {
public:
    enum class Lines { Multiple, Single };
    explicit Win32TextBox(HWND parent, Lines lines = Lines::Multiple);
    ~Win32TextBox() override;

    Text GetText() const override;
    void SetText(const Text& text) override;
    std::int32_t TextLength() const override;

    std::int32_t SelStart() const override;
    void SetSelStart(std::int32_t offset) override;
    std::int32_t SelLength() const override;
    void SetSelLength(std::int32_t length) override;
    Text SelText() const override;
    void SetSelText(const Text& text) override;

    Text Tag() const override { return tag_; }
    void SetTag(const Text& tag) override { tag_ = tag; }

    // Only a font the system has is taken, under the name the system gives it.
    Text FontName() const override { return fontName_; }
    bool SetFontName(const Text& name) override;
    double FontSize() const override { return fontSize_; }
    // From 1 to 1638 points, as the font's height in twips must fit 16 bits.
    bool SetFontSize(double points) override;
    bool FontBold() const override { return bold_; }
    // The system draws any font bold or italic, so these are never refused.
    bool SetFontBold(bool bold) override;
    bool FontItalic() const override { return italic_; }
    bool SetFontItalic(bool italic) override;

    Rgb ForeColor() const override { return foreColor_; }
    void SetForeColor(Rgb color) override;
    Rgb BackColor() const override { return backColor_; }
    void SetBackColor(Rgb color) override;

    void SetFocus() override;
    bool HasFocus() const override;
    void Refresh() override;

    // After every change of the text, typed or written by the program; not for a write that
    // leaves the text as it was.
    Event<void()> onChange;
    // A mouse button pressed over the box: the button (1 left, 2 right, 4 middle), the
    // modifier bits (1 Shift, 2 Ctrl, 4 Alt) and the place in twips from the box's corner.
    // The box handles the press afterwards as usual.
    Event<void(std::int16_t button, std::int16_t shift, double x, double y)> onMouseDown;
    // Whether the box shows its own context menu on a right click.
    void SetStandardContextMenu(bool shown) override { standardContextMenu_ = shown; }

    // From now on the box takes plain text dragged onto it and lets its selection be dragged
    // away: moved within the box (copied with Ctrl), copied from and to other programs. Text
    // comes in with CR LF line breaks and leaves with them, as Windows programs exchange it;
    // a move within the box keeps the text as it is. Each drop is one change that the box's
    // undo takes back. Needs OLE started on the thread (OleInitialize); false when the system
    // refuses.
    bool TakeTextDrops();
    // The box's drop target once it takes drops, as the system calls it.
    IDropTarget* DropTarget() const { return dropTarget_; }

protected:
    void OnCommand(WORD code) override;
    bool OnColor(HDC dc, LRESULT& result) override;

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    void RaiseMouseDown(std::int16_t button, WPARAM wParam, LPARAM lParam);

    DWORD DropEffect(POINTL screen, DWORD keys, DWORD allowed) override;
    DWORD DropText(POINTL screen, const Text& text, DWORD keys, DWORD allowed) override;
    // The offset nearest a point of the box's client area.
    std::int32_t OffsetAt(POINT client) const;
    std::int32_t OffsetAtScreen(POINTL screen) const;
    // A left press on the selection may start a drag: true when it is taken for that.
    bool PressOnSelection(WPARAM wParam, LPARAM lParam);
    // The pointer moved with the button down (true when a press on the selection waits), or
    // the button came up.
    bool MoveAfterPress(LPARAM lParam);
    bool ReleaseAfterPress(LPARAM lParam);
    void DragSelection();
    // Replaces the selection as one change that the box's undo takes back.
    void ReplaceSelection(const Text& text);

    // The selection's start and end, whichever way the user drew it.
    std::pair<std::int32_t, std::int32_t> Selection() const;
    void Select(std::int32_t start, std::int32_t end);
    void ApplyFont();

    Text tag_;
    Text fontName_ = u"Arial";
    double fontSize_ = 8.25;
    bool bold_ = false;
    bool italic_ = false;
    HFONT font_ = nullptr;
    Rgb foreColor_{0, 0, 0};
    Rgb backColor_{255, 255, 255};
    HBRUSH background_ = nullptr;
    WNDPROC systemProcedure_ = nullptr;
    bool standardContextMenu_ = true;
    // While the program sets the text whole: the change is reported once, by SetText.
    bool settingText_ = false;
    Win32DropTarget* dropTarget_ = nullptr;
    // A left press on the selection, until the pointer moves far enough to drag it.
    std::optional<POINT> pressedOnSelection_;
    // The selection being dragged away from this box, as it stood.
    struct Drag {
        std::int32_t start;
        std::int32_t end;
        Text text;
        bool landedHere;
    };
    std::optional<Drag> drag_;
};

}  // namespace platform::win32
