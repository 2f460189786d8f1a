/*
 * Makes the find dialog out of system windows placed from the shared design table. The constructor
 * builds the form, font and controls in member order, then places, styles and fonts them and
 * attaches tooltips. Connect later ties each control's event and the form's unload and raw
 * messages to one FrmFind. Until then no FrmFind handler can be reached, so the setup steps raise
 * nothing.
 */
#include "search/win32/FrmFindWindow.h"

#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/win32/NativeWindow.h"
#include "platform/win32/WideText.h"
#include "search/FrmFindDesign.h"

namespace search::win32 {

namespace {

using platform::Text;
using platform::win32::Wide;

// Caption and system menu, but no minimise or maximise box and no sizing border, so the dialog
// keeps its designed size.
constexpr DWORD kFixedDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;

HWND MakeLabel(HWND parent, platform::TextView caption) {
    // Without SS_NOPREFIX: "&" marks the access key, as the caption is written.
    return ::CreateWindowExW(0, L"STATIC", Wide(caption).c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                             parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// ORs in `add`, then clears `remove`, so a bit named in both ends up cleared; AddStyle(h, 0,
// WS_TABSTOP) only takes the tab stop away.
void AddStyle(HWND control, LONG_PTR add, LONG_PTR remove = 0) {
    const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
    ::SetWindowLongPtrW(control, GWL_STYLE, (style | add) & ~remove);
}

}  // namespace

std::unique_ptr<FindDialogWindow> BuildFindDialog(const platform::Window& owner) {
    const auto* native = dynamic_cast<const platform::win32::NativeWindow*>(&owner);
    return std::make_unique<FrmFindWindow>(native != nullptr ? native->Handle() : nullptr);
}

// Members are built in the header's declaration order, which this list follows: form_ comes first,
// because the font and every control need its handle.
FrmFindWindow::FrmFindWindow(HWND owner)
    : form_(Text(design::kCaption), kFixedDialog),
      font_(Wide(design::kFontName).c_str(), design::kFontPoints, false, form_.Handle()),
      label1_(MakeLabel(form_.Handle(), design::kLabel1.caption)),
      text1_(form_.Handle(), platform::win32::Win32TextBox::Lines::Single),
      cmdFind_(form_.Handle(), Text(design::kCmdFind.caption)),
      cmdcancel_(form_.Handle(), Text(design::kCmdCancel.caption)),
      chkCase_(form_.Handle(), Text(design::kChkCase.caption)),
      frame1_(form_.Handle(), Text(design::kFrame1.caption), BS_GROUPBOX),
      optUp_(form_.Handle(), Text(design::kOptUp.caption)),
      optDown_(form_.Handle(), Text(design::kOptDown.caption)) {
    form_.SetOwner(owner);
    BuildControls();
    AddTooltips();
}

// Runs before the members are destroyed, so the tooltip window goes before the form and controls
// it watches; it stays null when its creation failed.
FrmFindWindow::~FrmFindWindow() {
    if (tooltips_ != nullptr) {
        ::DestroyWindow(tooltips_);
    }
}

void FrmFindWindow::BuildControls() {
    form_.SetClientSize(design::kClientWidth, design::kClientHeight);
    for (const HWND control :
         {label1_.Handle(), text1_.Handle(), cmdFind_.Handle(), cmdcancel_.Handle(),
          chkCase_.Handle(), frame1_.Handle(), optUp_.Handle(), optDown_.Handle()}) {
        font_.ApplyTo(control);
    }
    platform::MoveTo(label1_, design::kLabel1.place);
    platform::MoveTo(text1_, design::kText1.place);
    platform::MoveTo(cmdFind_, design::kCmdFind.place);
    platform::MoveTo(cmdcancel_, design::kCmdCancel.place);
    platform::MoveTo(chkCase_, design::kChkCase.place);
    platform::MoveTo(frame1_, design::kFrame1.place);
    // A group box holds nothing for the system: the options are the dialog's own controls,
    // placed within the frame as they are designed from its corner.
    const platform::Place frame = design::kFrame1.place;
    // Option places are designed from the frame's corner, so the frame's offset is added: a frame
    // at left 240 and an option at 120 within it put the option at 360 in the form.
    for (auto [option, place] :
         {std::pair{&optUp_, design::kOptUp.place}, std::pair{&optDown_, design::kOptDown.place}}) {
        platform::MoveTo(*option, platform::Place{frame.left + place.left, frame.top + place.top,
                                                  place.width, place.height});
    }
    // The frame takes no focus; the two options form one group, which the arrow keys walk.
    AddStyle(frame1_.Handle(), 0, WS_TABSTOP);
    // A group runs from each WS_GROUP control to the next one in creation order, so the check box
    // and the frame each stand alone, and the up option's group reaches the last control.
    AddStyle(optUp_.Handle(), WS_GROUP);
    AddStyle(chkCase_.Handle(), WS_GROUP);
    AddStyle(frame1_.Handle(), WS_GROUP);
    // The check box's caption wraps within its place.
    AddStyle(chkCase_.Handle(), BS_MULTILINE);
    ::SendMessageW(cmdFind_.Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // Down is the starting direction; it is set before Connect, so no FrmFind handler hears it.
    optDown_.SetValue(true);
}

void FrmFindWindow::AddTooltips() {
    tooltips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  form_.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // Without a tooltip window the dialog still works, only without tips.
    if (tooltips_ == nullptr) {
        return;
    }
    const std::pair<HWND, platform::TextView> tips[] = {
        {text1_.Handle(), design::kText1.tooltip},
        {cmdFind_.Handle(), design::kCmdFind.tooltip},
        {cmdcancel_.Handle(), design::kCmdCancel.tooltip},
        {chkCase_.Handle(), design::kChkCase.tooltip},
        {optUp_.Handle(), design::kOptUp.tooltip},
        {optDown_.Handle(), design::kOptDown.tooltip},
    };
    for (const auto& [control, tip] : tips) {
        std::wstring text = Wide(tip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // uId holds the control's handle rather than a number, and the tooltip window subclasses
        // the control to see its mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = form_.Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = text.data();
        ::SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

FrmFindControls FrmFindWindow::Controls() {
    return {form_, text1_, cmdFind_, cmdcancel_, chkCase_, {optUp_, optDown_}, label1_, frame1_};
}

void FrmFindWindow::Connect(FrmFind& handlers) {
    handlers_ = &handlers;
    connections_.push_back(text1_.onChange.Connect([this] { handlers_->Text1_Change(); }));
    connections_.push_back(cmdFind_.onClick.Connect([this] { handlers_->cmdFind_Click(); }));
    connections_.push_back(cmdcancel_.onClick.Connect([this] { handlers_->cmdCancel_Click(); }));
    connections_.push_back(chkCase_.onClick.Connect([this] { handlers_->chkCase_Click(); }));
    // Reports only while this option is set, so an event that leaves it cleared says nothing; 0
    // means up, 1 means down.
    connections_.push_back(optUp_.onClick.Connect([this] {
        if (optUp_.Value()) {
            handlers_->optDirection_Click(0);
        }
    }));
    connections_.push_back(optDown_.onClick.Connect([this] {
        if (optDown_.Value()) {
            handlers_->optDirection_Click(1);
        }
    }));
    // Cancel is left untouched, so this handler does not stop the closing.
    connections_.push_back(
        form_.onUnload.Connect([this](std::int16_t& /*Cancel*/) { handlers_->Form_Unload(); }));
    connections_.push_back(form_.onMessage.Connect(
        [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& /*result*/) {
            return HandleMessage(message, wParam, lParam);
        }));
}

bool FrmFindWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        handlers_->Form_Activate();
        // Once FrmFind's activation handler has run, the return depends only on whether a control
        // of the form holds the focus.
        return platform::win32::ControlHoldsFocus(form_.Handle());
    }
    const std::optional<platform::NamedKey> key =
        platform::win32::DialogKeyOf(message, wParam, lParam);
    // A message that DialogKeyOf does not read as a named key gives false without reaching
    // FrmFind; otherwise FrmFind's answer is returned.
    return key && handlers_->Form_DialogKey(*key);
}

}  // namespace search::win32
