/*
 * Checks dropping text on a text box the way OLE drag and drop does. The fixture initializes OLE,
 * shows a host window with one box that takes drops, and fills the box with three words. Drop
 * calls the box's drop target with DragEnter, DragOver and Drop in the system's order, and
 * DropText wraps a text in a TextDataObject for it. The cases check where text lands, which effect
 * is reported, and that each drop is one change and one undo.
 */
#include <gtest/gtest.h>
#include <ole2.h>
#include <windows.h>

#include <memory>
#include <string>

#include "platform/win32/TestHost.h"
#include "platform/win32/Win32TextBox.h"
#include "platform/win32/Win32TextDrag.h"

namespace {

using platform::Text;

// The note's drops driven as the system drives them: our drop target called with a data object
// of our own, and a drag of the selection by the mouse, which the system's DoDragDrop runs.
class Win32TextDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The ole member runs OleInitialize as the fixture is built, before SetUp, on this thread.
        ASSERT_TRUE(SUCCEEDED(ole));
        ASSERT_NE(host, nullptr);
        ::ShowWindow(host, SW_SHOWNOACTIVATE);
        box = std::make_unique<platform::win32::Win32TextBox>(host);
        ASSERT_TRUE(box->Move(0, 0, 4200, 2400));
        ASSERT_TRUE(box->TakeTextDrops());
        box->SetText(u"un deux trois");
        changeConnection = box->onChange.Connect([this] { ++changes; });
    }
    void TearDown() override {
        // The box goes before the host window it is a child of, and OLE is uninitialized last,
        // only if it was initialized.
        box.reset();
        ::DestroyWindow(host);
        if (SUCCEEDED(ole)) {
            ::OleUninitialize();
        }
    }

    // The middle of the left edge of the character at `offset`, on the screen.
    POINT ScreenPointOf(std::int32_t offset) const {
        const LRESULT place = ::SendMessageW(box->Handle(), EM_POSFROMCHAR, offset, 0);
        // EM_POSFROMCHAR packs the character's signed client coordinates in the two words; the
        // short casts keep negative values, and 1 right and 4 down lands inside the character.
        POINT point{static_cast<short>(LOWORD(place)) + 1, static_cast<short>(HIWORD(place)) + 4};
        ::ClientToScreen(box->Handle(), &point);
        return point;
    }

    // Drops `data` at the character at `offset` as the system does, keys up: the effect given.
    DWORD Drop(IDataObject* data, std::int32_t offset, DWORD allowed) {
        const POINT point = ScreenPointOf(offset);
        DWORD effect = allowed;
        IDropTarget* target = box->DropTarget();
        EXPECT_EQ(target->DragEnter(data, MK_LBUTTON, POINTL{point.x, point.y}, &effect), S_OK);
        // When the data is refused in DragEnter, the target gets only DragLeave, as the system
        // does, and Drop is never called.
        if (effect == DROPEFFECT_NONE) {
            target->DragLeave();
            return effect;
        }
        // Each call may narrow the in-out effect, so each is offered the full allowed set again.
        effect = allowed;
        EXPECT_EQ(target->DragOver(MK_LBUTTON, POINTL{point.x, point.y}, &effect), S_OK);
        effect = allowed;
        EXPECT_EQ(target->Drop(data, 0, POINTL{point.x, point.y}, &effect), S_OK);
        return effect;
    }

    DWORD DropText(const Text& text, std::int32_t offset, DWORD allowed) {
        auto* data = new platform::win32::TextDataObject(text);
        const DWORD effect = Drop(data, offset, allowed);
        data->Release();
        return effect;
    }

    HRESULT ole = ::OleInitialize(nullptr);
    HWND host = testsupport::MakeHost();
    std::unique_ptr<platform::win32::Win32TextBox> box;
    int changes = 0;
    platform::win32::Connection changeConnection;
};

TEST_F(Win32TextDropTest, TextFromAnotherProgramLandsAtThePointAsOneUndoableChange) {
    struct Case {
        const char* name;
        Text dropped;
        std::int32_t at;
        DWORD allowed;
        DWORD effect;
        Text after;
    };
    // Lone LF and CR become CR LF while an existing pair stays one pair; a character beyond U+FFFF
    // counts as two units, and a source allowing only a move gets a move.
    const Case cases[] = {
        {"copied, lone breaks made CR LF", u"X\nY\rZ", 3, DROPEFFECT_COPY | DROPEFFECT_MOVE,
         DROPEFFECT_COPY, u"un X\r\nY\r\nZdeux trois"},
        {"at the start", u"\u00C9t\u00E9 \U0001F384 ", 0, DROPEFFECT_COPY, DROPEFFECT_COPY,
         u"\u00C9t\u00E9 \U0001F384 un deux trois"},
        {"a move is all the source allows", u"ab", 8, DROPEFFECT_MOVE, DROPEFFECT_MOVE,
         u"un deux abtrois"},
        {"a pair stays a pair", u"1\r\n2", 2, DROPEFFECT_COPY, DROPEFFECT_COPY,
         u"un1\r\n2 deux trois"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetText(u"un deux trois");
        changes = 0;
        EXPECT_EQ(DropText(c.dropped, c.at, c.allowed), c.effect);
        EXPECT_EQ(box->GetText(), c.after);
        EXPECT_EQ(changes, 1);
        // The base text has 13 units, so the growth is the inserted length; in the first case the
        // result has 20 units, and 7 inserted at 3 leave the caret at 10.
        const auto caret = c.at + static_cast<std::int32_t>(c.after.size() - 13);
        EXPECT_EQ(box->SelStart(), caret);
        EXPECT_EQ(box->SelLength(), 0);
        ::SendMessageW(box->Handle(), EM_UNDO, 0, 0);
        EXPECT_EQ(box->GetText(), u"un deux trois") << "one undo takes the drop back";
    }
}

// Data of another kind: a file dragged from the desktop, say.
class NoTextData : public platform::win32::TextDataObject {
public:
    // Built from real text so that only the format queries fail, as for data that holds no text.
    NoTextData() : TextDataObject(u"cach\u00E9") {}
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return DV_E_FORMATETC; }
};

TEST_F(Win32TextDropTest, ADragWithoutTextIsRefused) {
    auto* other = new NoTextData;
    EXPECT_EQ(Drop(other, 3, DROPEFFECT_COPY), static_cast<DWORD>(DROPEFFECT_NONE));
    other->Release();
    EXPECT_EQ(DropText(u"", 3, DROPEFFECT_COPY), static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(box->GetText(), u"un deux trois");
    EXPECT_EQ(changes, 0);
}

// The mouse presses on the selected word, moves and lets go before the last word: the system's
// drag loop drops it there, within the same box, as one undoable move.
TEST_F(Win32TextDropTest, TheSelectionDraggedWithinTheBoxMoves) {
    box->SetSelStart(0);
    box->SetSelLength(3);
    POINT pressed = ScreenPointOf(1);
    ::ScreenToClient(box->Handle(), &pressed);
    // The cursor is placed on the target first, since the system's drag loop takes the drop point
    // from the real cursor, not from the messages sent here.
    const POINT target = ScreenPointOf(8);
    ::SetCursorPos(target.x, target.y);
    ::SendMessageW(box->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pressed.x, pressed.y));
    EXPECT_EQ(box->SelStart(), 0) << "a press on the selection keeps it";
    EXPECT_EQ(box->SelLength(), 3);
    // This WM_MOUSEMOVE returns only after the drag loop has dropped the selection, which the
    // checks just below rely on.
    POINT away = target;
    ::ScreenToClient(box->Handle(), &away);
    ::SendMessageW(box->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(away.x, away.y));
    EXPECT_EQ(box->GetText(), u"deux un trois");
    // Taking "un " (3 units) out before offset 8 moves the drop point to 5, and the caret ends
    // after the inserted words, at 8.
    EXPECT_EQ(box->SelStart(), 8);
    EXPECT_EQ(changes, 1);
    ::SendMessageW(box->Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(box->GetText(), u"un deux trois") << "one undo takes the move back";
}

TEST_F(Win32TextDropTest, APressOnTheSelectionWithoutADragPutsTheCaretThere) {
    box->SetSelStart(3);
    box->SetSelLength(5);
    POINT client = ScreenPointOf(5);
    ::ScreenToClient(box->Handle(), &client);
    ::SendMessageW(box->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    ::SendMessageW(box->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    // With no move, releasing the button on the selection drops the selection and puts the caret
    // at the pressed character, 5.
    EXPECT_EQ(box->SelStart(), 5);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(changes, 0);
}

}  // namespace
