#include "about/qt/Feuille2Window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <memory>
#include <optional>

#include "about/Feuille2Design.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/DialogKeys.h"
#include "platform/qt/EnterPressesButton.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

namespace about::qt {

namespace {

QColor ToQColor(platform::Rgb color) {
    return {color.red, color.green, color.blue};
}

// Where the design's face is missing, a face with its narrow metrics keeps the credit inside
// the panel; the usual substitute for it (DejaVu Sans) would run over the panel's edges.
QFont PanelFont() {
    QFont font;
    font.setFamilies({platform::qt::ToQString(design::kPanelFontName),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(design::kPanelFontPoints);
    font.setBold(design::kPanelFontBold);
    return font;
}

}  // namespace

std::unique_ptr<AboutBox> BuildAboutBox(const platform::Window& mainForm) {
    const auto* qtMainForm = dynamic_cast<const platform::qt::QtWindow*>(&mainForm);
    QWidget* parent = qtMainForm != nullptr ? qtMainForm->window() : nullptr;
    return std::make_unique<Feuille2Window>(parent, mainForm);
}

Feuille2Window::Feuille2Window(QWidget* parent, const platform::Window& mainForm)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      commandeOk_(new QPushButton(platform::qt::ToQString(design::kOkCaption), this)),
      obj_(new QWidget(this)),
      etiquette1_(new platform::qt::QtLabel(obj_)),
      l1_(new platform::qt::QtLine(obj_, ToQColor(design::kLightEdgeColor))),
      l2_(new platform::qt::QtLine(obj_, ToQColor(design::kLightEdgeColor))),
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
    setWindowTitle(platform::qt::ToQString(design::kCaption));
    setSizeGripEnabled(false);
    const double dpiX = platform::qt::DpiOf(this).x;
    const auto pixels = [dpiX](double twips) {
        return platform::qt::TwipsToPixels(twips, dpiX).value_or(0);
    };
    const auto place = [&pixels](QWidget& widget, const design::Place& at) {
        widget.setGeometry(pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height));
    };
    setFixedSize(pixels(design::kClientWidth), pixels(design::kClientHeight));

    // Neither the default nor the cancel button; like any focused button it answers Space and
    // Enter.
    commandeOk_->setAutoDefault(false);
    commandeOk_->setDefault(false);
    (new platform::qt::EnterPressesButton(this))->Watch(commandeOk_);
    place(*commandeOk_, design::kCommandeOk);

    QPalette panelColours = obj_->palette();
    panelColours.setColor(QPalette::Window, ToQColor(design::kPanelColor));
    obj_->setPalette(panelColours);
    obj_->setAutoFillBackground(true);
    obj_->setFont(PanelFont());
    place(*obj_, design::kObj);

    // The label has no font of its own: it shows the toolkit's default dialog font, not the
    // panel's bold one.
    etiquette1_->setFont(platform::qt::ClassicDialogFont(design::kDialogFontPoints));
    QPalette labelColours = etiquette1_->palette();
    labelColours.setColor(QPalette::WindowText, ToQColor(design::kCreditColor));
    etiquette1_->setPalette(labelColours);
    etiquette1_->setAlignment(Qt::AlignCenter);
    place(*etiquette1_, design::kEtiquette1);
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
    const std::optional<platform::NamedKey> key = platform::qt::DialogKeyOf(*event);
    if (key && logic_.Form_DialogKey(*key)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Qt gives the focus back to the control that last held it when the box is active again, so
// the logic is asked once, as the box shows.
void Feuille2Window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    logic_.Form_Activate();
}

}  // namespace about::qt
