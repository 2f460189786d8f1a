#include "platform/qt/QtKeySender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QtDebug>
#include <array>
#include <utility>

#include "platform/qt/QtText.h"

namespace platform::qt {

namespace {

constexpr std::array<std::pair<const char16_t*, Qt::Key>, 15> kNamedKeys = {{
    {u"DEL", Qt::Key_Delete},
    {u"DELETE", Qt::Key_Delete},
    {u"BS", Qt::Key_Backspace},
    {u"BACKSPACE", Qt::Key_Backspace},
    {u"ENTER", Qt::Key_Return},
    {u"TAB", Qt::Key_Tab},
    {u"ESC", Qt::Key_Escape},
    {u"HOME", Qt::Key_Home},
    {u"END", Qt::Key_End},
    {u"LEFT", Qt::Key_Left},
    {u"RIGHT", Qt::Key_Right},
    {u"UP", Qt::Key_Up},
    {u"DOWN", Qt::Key_Down},
    {u"INSERT", Qt::Key_Insert},
    {u"INS", Qt::Key_Insert},
}};

std::optional<Qt::Key> NamedKey(TextView name) {
    for (const auto& [known, key] : kNamedKeys) {
        if (name == known) {
            return key;
        }
    }
    return std::nullopt;
}

// The key of a character and the text it types: with Ctrl a letter types its control code,
// as a keyboard would send it.
KeyStroke CharacterStroke(char16_t character, Qt::KeyboardModifiers modifiers) {
    const QChar upper = QChar(character).toUpper();
    const bool letter = upper >= u'A' && upper <= u'Z';
    if (letter && (modifiers & Qt::ControlModifier)) {
        return KeyStroke{static_cast<Qt::Key>(upper.unicode()), modifiers,
                         QString(QChar(upper.unicode() - u'A' + 1))};
    }
    return KeyStroke{static_cast<Qt::Key>(upper.unicode()), modifiers, QString(QChar(character))};
}

Qt::KeyboardModifiers ModifierOf(char16_t c) {
    switch (c) {
        case u'^':
            return Qt::ControlModifier;
        case u'+':
            return Qt::ShiftModifier;
        case u'%':
            return Qt::AltModifier;
        default:
            return Qt::NoModifier;
    }
}

}  // namespace

std::optional<std::vector<KeyStroke>> ParseKeys(TextView keys) {
    std::vector<KeyStroke> strokes;
    Qt::KeyboardModifiers held = Qt::NoModifier;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const Qt::KeyboardModifiers modifier = ModifierOf(keys[i]);
            modifier != Qt::NoModifier) {
            held |= modifier;
            continue;
        }
        if (keys[i] == u'{') {
            const std::size_t close = keys.find(u'}', i + 1);
            const std::optional<Qt::Key> key = close == TextView::npos
                                                   ? std::nullopt
                                                   : NamedKey(keys.substr(i + 1, close - i - 1));
            if (!key) {
                return std::nullopt;
            }
            strokes.push_back(KeyStroke{*key, held, QString()});
            i = close;
        } else {
            strokes.push_back(CharacterStroke(keys[i], held));
        }
        held = Qt::NoModifier;
    }
    if (held != Qt::NoModifier) {
        return std::nullopt;
    }
    return strokes;
}

void QtKeySender::Send(const Text& keys) {
    const std::optional<std::vector<KeyStroke>> strokes = ParseKeys(keys);
    if (!strokes) {
        qWarning() << "Keystrokes not understood:" << ToQString(keys);
        return;
    }
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        return;
    }
    for (const KeyStroke& stroke : *strokes) {
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text));
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text));
    }
}

}  // namespace platform::qt
