#include "mainwindow/qt/Feuille1Window.h"

#include <QCloseEvent>
#include <QIcon>

#include "platform/qt/Twips.h"

namespace mainwindow::qt {

namespace {

// Design-time sizes in twips.
constexpr double kClientWidth = 6720;
constexpr double kClientHeight = 4785;
constexpr double kBarHeight = 374;
constexpr double kQuitWidth = 1215;
constexpr double kButtonHeight = 300;
constexpr double kCopyrightWidth = 300;

}  // namespace

Feuille1Window::Feuille1Window(platform::Services services, ProgramState& state)
    : QWidget(nullptr),
      texte1_(new platform::qt::QtTextBox(this)),
      barreBoutons_(new QFrame(this)),
      commandeCopyright_(new QPushButton(QStringLiteral("©"), barreBoutons_)),
      commandeQuitter_(new QPushButton(QStringLiteral("&Quitter"), barreBoutons_)),
      form_(this),
      bar_(barreBoutons_),
      copyright_(commandeCopyright_),
      quit_(commandeQuitter_),
      logic_({form_, *texte1_, bar_, quit_, copyright_}, services, state) {
    BuildControls();
    WireEvents();
}

void Feuille1Window::BuildControls() {
    using platform::qt::TwipsToPixels;
    setWindowIcon(QIcon(QStringLiteral(":/papirel.png")));
    resize(TwipsToPixels(kClientWidth, this), TwipsToPixels(kClientHeight, this));

    barreBoutons_->setFrameStyle(QFrame::Box | QFrame::Plain);
    barreBoutons_->setLineWidth(1);
    QFont barFont(QStringLiteral("MS Sans Serif"));
    barFont.setPointSizeF(8.25);
    barFont.setBold(true);
    barreBoutons_->setFont(barFont);
    barreBoutons_->resize(TwipsToPixels(kClientWidth, this), TwipsToPixels(kBarHeight, this));
    commandeCopyright_->resize(TwipsToPixels(kCopyrightWidth, this),
                               TwipsToPixels(kButtonHeight, this));
    commandeQuitter_->resize(TwipsToPixels(kQuitWidth, this), TwipsToPixels(kButtonHeight, this));

    // The note first, then the "©" button, then Quit.
    setTabOrder(texte1_, commandeCopyright_);
    setTabOrder(commandeCopyright_, commandeQuitter_);
    texte1_->setFocus();
}

void Feuille1Window::WireEvents() {
    connect(texte1_, &platform::qt::QtTextBox::changed, this, [this] { logic_.Texte1_Change(); });
    connect(commandeQuitter_, &QPushButton::clicked, this,
            [this] { logic_.Commande_quitter_Click(); });
}

void Feuille1Window::Start() {
    logic_.Form_Initialize();
    logic_.Form_Load();
}

void Feuille1Window::closeEvent(QCloseEvent* event) {
    // Unloading is never refused, and runs once however many ways it is asked for.
    if (!unloading_) {
        unloading_ = true;
        std::int16_t cancel = 0;
        logic_.Form_Unload(cancel);
    }
    event->accept();
}

void Feuille1Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) {
        logic_.Form_Resize();
    }
}

void Feuille1Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        logic_.Form_Resize();
    }
}

void Feuille1Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible()) {
        logic_.Form_Resize();
    }
}

}  // namespace mainwindow::qt
