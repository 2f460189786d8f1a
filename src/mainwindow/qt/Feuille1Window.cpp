/*
 * Builds the main window out of Qt widgets and hands them to the Feuille1 logic. The constructor
 * makes the widgets, wraps each in a platform adapter and passes the adapters to `logic_`. It then
 * sizes and labels the controls in BuildControls and connects their signals in WireEvents. The Qt
 * event overrides forward to the logic's handlers, most of them only while the window is visible.
 * The initialiser list follows the members' declared order, so each adapter wraps a widget that
 * already exists and `logic_` gets adapters that already exist.
 */
#include "mainwindow/qt/Feuille1Window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "mainwindow/Feuille1Design.h"
#include "mainwindow/qt/PapirelIconPixels.h"
#include "platform/qt/AccessibleRoles.h"
#include "platform/qt/EnterPressesButton.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

namespace mainwindow::qt {

using platform::qt::ToQString;

Feuille1Window::Feuille1Window(platform::Services services, ProgramState& state,
                               SecondaryWindows windows)
    : QWidget(nullptr),
      texte1_(new platform::qt::ExactTextEdit(this)),
      barreBoutons_(new QFrame(this)),
      commandeCopyright_(new QPushButton(ToQString(design::kCopyrightCaption), barreBoutons_)),
      commandeQuitter_(new QPushButton(ToQString(design::kQuitCaption), barreBoutons_)),
      form_(this),
      note_(*texte1_),
      bar_(barreBoutons_),
      copyright_(commandeCopyright_),
      quit_(commandeQuitter_),
      logic_({form_, note_, bar_, quit_, copyright_}, services, state, windows),
      keyPreview_(this, [this](std::int16_t keyCode, std::int16_t shift) {
          // Each key the preview hands over goes to the logic's form-level key handler, with its
          // key code and shift state as 16-bit values.
          logic_.Form_KeyDown(keyCode, shift);
      }) {
    BuildControls();
    WireEvents();
}

namespace {

int Pixels(double twips, const QWidget* widget) {
    // Twips are 1440 to the inch, so at 96 dots per inch 1440 twips give 96 pixels; a conversion
    // that yields no value gives 0. Heights are converted with the horizontal resolution as well.
    return platform::qt::TwipsToPixels(twips, platform::qt::DpiOf(widget).x).value_or(0);
}

// The pixels come with the program ready to show: no picture file is decoded at start-up.
QIcon ProgramIcon() {
    // The image only wraps the pixel array without copying it; QPixmap::fromImage makes the copy
    // the icon keeps, so the wrapper need not outlive this function.
    const QImage pixels(reinterpret_cast<const uchar*>(kPapirelIconPixels), kPapirelIconWidth,
                        kPapirelIconHeight, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(pixels));
}

}  // namespace

void Feuille1Window::BuildControls() {
    setWindowIcon(ProgramIcon());
    // The design gives the client size in twips, converted here at this window's resolution.
    resize(Pixels(design::kClientWidth, this), Pixels(design::kClientHeight, this));

    barreBoutons_->setFrameStyle(QFrame::Box | QFrame::Plain);
    barreBoutons_->setLineWidth(design::kBarBorderPixels);
    QFont barFont(ToQString(design::kBarFontName));
    barFont.setPointSizeF(design::kBarFontPoints);
    barFont.setBold(design::kBarFontBold);
    barreBoutons_->setFont(barFont);
    // Through the adapters, so that the sizes read back in twips as they were given.
    platform::MoveTo(bar_, design::kBarreBoutons);
    platform::MoveTo(copyright_, design::kCommandeCopyright);
    platform::MoveTo(quit_, design::kCommandeQuitter);
    // Parented to the window, so Qt deletes it along with the window; both buttons of the bar are
    // watched.
    auto* enterPresses = new platform::qt::EnterPressesButton(this);
    enterPresses->Watch(commandeCopyright_);
    enterPresses->Watch(commandeQuitter_);

    // For assistive technologies: the window is the application's frame and the bar a panel
    // inside it, so that a screen reader announces the focus on its buttons.
    platform::qt::ExposeAs(*this, QAccessible::Window);
    platform::qt::ExposeAs(*barreBoutons_, QAccessible::Pane);
    // The note box gets a name and a description, the bar a name only.
    texte1_->setAccessibleName(ToQString(design::kNoteAccessibleName));
    texte1_->setAccessibleDescription(ToQString(design::kNoteAccessibleDescription));
    barreBoutons_->setAccessibleName(ToQString(design::kBarAccessibleName));
    commandeCopyright_->setAccessibleName(ToQString(design::kCopyrightAccessibleName));
    commandeCopyright_->setAccessibleDescription(
        ToQString(design::kCopyrightAccessibleDescription));

    // The note first, then the "©" button, then Quit.
    setTabOrder(texte1_, commandeCopyright_);
    setTabOrder(commandeCopyright_, commandeQuitter_);
}

void Feuille1Window::WireEvents() {
    // With `this` as the context object, each connection ends when the window is destroyed, so no
    // lambda reaches a `logic_` that is gone.
    connect(texte1_, &platform::qt::ExactTextEdit::changed, this,
            [this] { logic_.Texte1_Change(); });
    connect(texte1_, &platform::qt::ExactTextEdit::mouseDown, this,
            [this](int button, int shift, double x, double y) {
                // The widget reports button and shift as int; the logic takes them as 16-bit
                // values.
                logic_.Texte1_MouseDown(static_cast<std::int16_t>(button),
                                        static_cast<std::int16_t>(shift), x, y);
            });
    connect(commandeQuitter_, &QPushButton::clicked, this,
            [this] { logic_.Commande_quitter_Click(); });
    connect(commandeCopyright_, &QPushButton::clicked, this,
            [this] { logic_.Commande_Copyright_Click(); });
}

void Feuille1Window::Start() {
    logic_.Start();
}

void Feuille1Window::ScreensChanged() {
    // Screen changes that arrive while the window is hidden are dropped, not queued for later.
    if (isVisible()) {
        logic_.Form_ScreensChanged();
    }
}

void Feuille1Window::closeEvent(QCloseEvent* event) {
    // A false answer from the logic cancels the close, and the window stays open.
    if (!logic_.Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
}

void Feuille1Window::CloseForSystem() {
    // The logic learns that the system is ending before close() raises closeEvent and its unload
    // query.
    logic_.SystemEnds();
    close();
}

void Feuille1Window::setVisible(bool visible) {
    // Only showing is refused once the window is unloaded; hiding still goes through.
    if (visible && logic_.Unloaded()) {
        return;
    }
    QWidget::setVisible(visible);
}

void Feuille1Window::resizeEvent(QResizeEvent* event) {
    // The base class handles the event first, and the logic lays out its controls only when the
    // window is visible.
    QWidget::resizeEvent(event);
    if (isVisible()) {
        logic_.Form_Resize();
    }
}

void Feuille1Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) {
        // A move of the visible window saves the settings at once.
        logic_.RememberSettings();
    }
}

void Feuille1Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Called on every show event, after the base class has handled it.
    logic_.Form_Shown();
}

void Feuille1Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimising, maximising or restoring changes the size, so the controls are laid out again.
    if (event->type() == QEvent::WindowStateChange && isVisible()) {
        logic_.Form_Resize();
    }
}

}  // namespace mainwindow::qt
