#include "search/qt/FrmFindWindow.h"

#include <QKeyEvent>
#include <optional>

#include "platform/qt/DialogFont.h"
#include "platform/qt/DialogKeys.h"
#include "platform/qt/EnterPressesButton.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WrappingCheckBox.h"
#include "search/FrmFindDesign.h"

namespace search::qt {

using platform::qt::ToQString;

namespace {

int Pixels(double twips, double dpi) {
    return platform::qt::TwipsToPixels(twips, dpi).value_or(0);
}

// Puts a control at its design-time place, measured from its parent's corner, with its
// caption and tooltip.
void Design(QWidget& widget, const design::ControlDesign& look) {
    const platform::qt::Dpi dpi = platform::qt::DpiOf(&widget);
    widget.setGeometry(Pixels(look.place.left, dpi.x), Pixels(look.place.top, dpi.y),
                       Pixels(look.place.width, dpi.x), Pixels(look.place.height, dpi.y));
    if (!look.tooltip.empty()) {
        widget.setToolTip(ToQString(look.tooltip));
    }
}

}  // namespace

std::unique_ptr<FindDialogWindow> BuildFindDialog(const platform::Window& owner) {
    const auto* qtOwner = dynamic_cast<const platform::qt::QtWindow*>(&owner);
    return std::make_unique<FrmFindWindow>(qtOwner != nullptr ? qtOwner->window() : nullptr);
}

FrmFindWindow::FrmFindWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      text1_(new platform::qt::QtLineEdit(this)),
      cmdFind_(new QPushButton(ToQString(design::kCmdFind.caption), this)),
      cmdcancel_(new QPushButton(ToQString(design::kCmdCancel.caption), this)),
      chkCase_(new platform::qt::WrappingCheckBox(ToQString(design::kChkCase.caption), this)),
      frame1_(new QGroupBox(ToQString(design::kFrame1.caption), this)),
      optUp_(new QRadioButton(ToQString(design::kOptUp.caption), frame1_)),
      optDown_(new QRadioButton(ToQString(design::kOptDown.caption), frame1_)),
      label1_(new QLabel(ToQString(design::kLabel1.caption), this)),
      form_(this),
      find_(cmdFind_),
      cancel_(cmdcancel_),
      case_(chkCase_),
      up_(optUp_),
      down_(optDown_),
      label_(label1_),
      frame_(frame1_) {
    BuildControls();
    SetTabOrder();
}

void FrmFindWindow::BuildControls() {
    setWindowTitle(ToQString(design::kCaption));
    const platform::qt::Dpi dpi = platform::qt::DpiOf(this);
    setFixedSize(Pixels(design::kClientWidth, dpi.x), Pixels(design::kClientHeight, dpi.y));
    setFont(platform::qt::ClassicDialogFont(design::kFontPoints));

    Design(*text1_, design::kText1);
    Design(*cmdFind_, design::kCmdFind);
    Design(*cmdcancel_, design::kCmdCancel);
    Design(*chkCase_, design::kChkCase);
    Design(*frame1_, design::kFrame1);
    Design(*optUp_, design::kOptUp);
    Design(*optDown_, design::kOptDown);
    Design(*label1_, design::kLabel1);

    // Chercher looks like the default button: Enter away from the buttons presses it (see
    // FrmFind). A button that holds the focus is pressed by Enter itself.
    cmdFind_->setDefault(true);
    auto* enterPresses = new platform::qt::EnterPressesButton(this);
    enterPresses->Watch(cmdFind_);
    enterPresses->Watch(cmdcancel_);
    optDown_->setChecked(true);
    label1_->setBuddy(text1_);
}

// Qt's focus chain follows creation order unless told otherwise; the label and the frame
// take no focus, so their places in the order only matter for the access key.
void FrmFindWindow::SetTabOrder() {
    setTabOrder(text1_, cmdFind_);
    setTabOrder(cmdFind_, cmdcancel_);
    setTabOrder(cmdcancel_, chkCase_);
    setTabOrder(chkCase_, optUp_);
    setTabOrder(optUp_, optDown_);
}

FrmFindControls FrmFindWindow::Controls() {
    return {form_, *text1_, find_, cancel_, case_, {up_, down_}, label_, frame_};
}

void FrmFindWindow::Connect(FrmFind& handlers) {
    handlers_ = &handlers;
    connect(text1_, &QLineEdit::textChanged, this, [this] { handlers_->Text1_Change(); });
    connect(cmdFind_, &QPushButton::clicked, this, [this] { handlers_->cmdFind_Click(); });
    connect(cmdcancel_, &QPushButton::clicked, this, [this] { handlers_->cmdCancel_Click(); });
    // The check box's click event follows its value, whoever changes it.
    connect(chkCase_, &QCheckBox::toggled, this, [this] { handlers_->chkCase_Click(); });
    connect(optUp_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            handlers_->optDirection_Click(0);
        }
    });
    connect(optDown_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            handlers_->optDirection_Click(1);
        }
    });
}

void FrmFindWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (handlers_ != nullptr) {
        handlers_->Form_Activate();
    }
}

// Every way of closing a dialog ends here (close box, close(), reject()), while it still
// stands where the user left it.
void FrmFindWindow::done(int result) {
    if (handlers_ != nullptr) {
        handlers_->Form_Unload();
    }
    QDialog::done(result);
}

// QDialog's own answer to these keys (its default button, reject) is not asked.
void FrmFindWindow::keyPressEvent(QKeyEvent* event) {
    const std::optional<platform::NamedKey> key = platform::qt::DialogKeyOf(*event);
    if (key && handlers_ != nullptr && handlers_->Form_DialogKey(*key)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace search::qt
