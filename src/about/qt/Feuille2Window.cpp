#include "about/qt/Feuille2Window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/DialogFont.h"
#include "platform/qt/EnterPressesButton.h"
#include "platform/qt/Twips.h"

namespace about::qt {

namespace {

// Design-time geometry in twips.
constexpr double kClientWidth = 4140;
constexpr double kClientHeight = 1200;
constexpr double kOkLeft = 1560;
constexpr double kOkTop = 720;
constexpr double kOkWidth = 1215;
constexpr double kOkHeight = 375;
constexpr double kPanelLeft = 240;
constexpr double kPanelTop = 120;
constexpr double kPanelWidth = 3555;
constexpr double kPanelHeight = 495;
constexpr double kLabelLeft = 240;
constexpr double kLabelTop = 300;
constexpr double kLabelWidth = 2955;
constexpr double kLabelHeight = 195;

const QColor kPanelGrey(192, 192, 192);
const QColor kCreditGreen(0, 128, 0);
const QColor kLightEdge(255, 255, 255);

// Where MS Sans Serif is missing, a face with its narrow metrics keeps the credit inside the
// panel; the usual substitute for it (DejaVu Sans) would run over the panel's edges.
QFont PanelFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace

Feuille2Window::Feuille2Window(QWidget* parent, const platform::Window& mainForm)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      commandeOk_(new QPushButton(QStringLiteral("&OK"), this)),
      obj_(new QWidget(this)),
      etiquette1_(new platform::qt::QtLabel(obj_)),
      l1_(new platform::qt::QtLine(obj_, kLightEdge)),
      l2_(new platform::qt::QtLine(obj_, kLightEdge)),
      // The shaded side is drawn in the toolkit's default line colour, the window text's.
      l3_(new platform::qt::QtLine(obj_, obj_->palette().color(QPalette::WindowText))),
      l4_(new platform::qt::QtLine(obj_, obj_->palette().color(QPalette::WindowText))),
      form_(this),
      ok_(commandeOk_),
      objControl_(obj_),
      logic_({form_, ok_, objControl_, *etiquette1_, *l1_, *l2_, *l3_, *l4_}, mainForm) {
    BuildControls();
    connect(commandeOk_, &QPushButton::clicked, this, [this] { logic_.Commande_ok_Click(); });
}

void Feuille2Window::BuildControls() {
    setWindowTitle(QStringLiteral("CopyRight"));
    setSizeGripEnabled(false);
    const double dpiX = platform::qt::DpiOf(this).x;
    const auto pixels = [dpiX](double twips) {
        return platform::qt::TwipsToPixels(twips, dpiX).value_or(0);
    };
    setFixedSize(pixels(kClientWidth), pixels(kClientHeight));

    // Neither the default nor the cancel button; like any focused button it answers Space and
    // Enter.
    commandeOk_->setAutoDefault(false);
    commandeOk_->setDefault(false);
    (new platform::qt::EnterPressesButton(this))->Watch(commandeOk_);
    commandeOk_->setGeometry(pixels(kOkLeft), pixels(kOkTop), pixels(kOkWidth), pixels(kOkHeight));

    QPalette panelColours = obj_->palette();
    panelColours.setColor(QPalette::Window, kPanelGrey);
    obj_->setPalette(panelColours);
    obj_->setAutoFillBackground(true);
    obj_->setFont(PanelFont());
    obj_->setGeometry(pixels(kPanelLeft), pixels(kPanelTop), pixels(kPanelWidth),
                      pixels(kPanelHeight));

    // The label has no font of its own: it shows the toolkit's default dialog font, not the
    // panel's bold one.
    etiquette1_->setFont(platform::qt::ClassicDialogFont());
    QPalette labelColours = etiquette1_->palette();
    labelColours.setColor(QPalette::WindowText, kCreditGreen);
    etiquette1_->setPalette(labelColours);
    etiquette1_->setAlignment(Qt::AlignCenter);
    etiquette1_->setGeometry(pixels(kLabelLeft), pixels(kLabelTop), pixels(kLabelWidth),
                             pixels(kLabelHeight));
    commandeOk_->setFocus();
}

platform::qt::QtLine* Feuille2Window::Line(int index) const {
    switch (index) {
        case 1:
            return l1_;
        case 2:
            return l2_;
        case 3:
            return l3_;
        case 4:
            return l4_;
        default:
            return nullptr;
    }
}

void Feuille2Window::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace about::qt
