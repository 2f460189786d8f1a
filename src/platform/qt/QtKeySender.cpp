/*
 * Turns keystroke text into Qt key events. ReadKeystrokes parses the text, and each named key or
 * character becomes a KeyStroke with Qt modifiers. Send posts a press and a release for each
 * stroke to the focus widget. ModifierBits maps the other way, from the modifiers Qt reports to
 * the platform's bits. Because events are posted rather than sent, they queue behind whatever is
 * already pending.
 */
#include "platform/qt/QtKeySender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QtDebug>

#include "platform/Keystrokes.h"
#include "platform/qt/QtText.h"

namespace platform::qt {

namespace {

Qt::Key QtKeyOf(NamedKey key) {
    switch (key) {
        case NamedKey::Delete:
            return Qt::Key_Delete;
        case NamedKey::Backspace:
            return Qt::Key_Backspace;
        case NamedKey::Enter:
            return Qt::Key_Return;
        case NamedKey::Tab:
            return Qt::Key_Tab;
        case NamedKey::Escape:
            return Qt::Key_Escape;
        case NamedKey::Home:
            return Qt::Key_Home;
        case NamedKey::End:
            return Qt::Key_End;
        case NamedKey::Left:
            return Qt::Key_Left;
        case NamedKey::Right:
            return Qt::Key_Right;
        case NamedKey::Up:
            return Qt::Key_Up;
        case NamedKey::Down:
            return Qt::Key_Down;
        case NamedKey::Insert:
            return Qt::Key_Insert;
    }
    // Reached only for a value outside the enum's named cases.
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers QtModifiersOf(std::int16_t bits) {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if ((bits & kShiftBit) != 0) {
        modifiers |= Qt::ShiftModifier;
    }
    if ((bits & kCtrlBit) != 0) {
        modifiers |= Qt::ControlModifier;
    }
    if ((bits & kAltBit) != 0) {
        modifiers |= Qt::AltModifier;
    }
    return modifiers;
}

// The key of a character and the text it types: with Ctrl a letter types its control code,
// as a keyboard would send it.
KeyStroke CharacterStroke(char16_t character, Qt::KeyboardModifiers modifiers) {
    const QChar upper = QChar(character).toUpper();
    const bool letter = upper >= u'A' && upper <= u'Z';
    if (letter && (modifiers & Qt::ControlModifier)) {
        // Example: 'c' with Ctrl gives key Qt::Key_C, whose value is the code of 'C', and text
        // U+0003, that is 'C' minus 'A' plus 1.
        return KeyStroke{static_cast<Qt::Key>(upper.unicode()), modifiers,
                         QString(QChar(upper.unicode() - u'A' + 1))};
    }
    // Other characters keep their own character as text. The key is always the uppercase code,
    // which matches Qt's Key_A to Key_Z for letters.
    return KeyStroke{static_cast<Qt::Key>(upper.unicode()), modifiers, QString(QChar(character))};
}

}  // namespace

std::int16_t ModifierBits(Qt::KeyboardModifiers modifiers) {
    std::int16_t bits = kNoModifier;
    if (modifiers & Qt::ShiftModifier) {
        bits |= kShiftBit;
    }
    if (modifiers & Qt::ControlModifier) {
        bits |= kCtrlBit;
    }
    if (modifiers & Qt::AltModifier) {
        bits |= kAltBit;
    }
    return bits;
}

std::optional<std::vector<KeyStroke>> ParseKeys(TextView keys) {
    const std::optional<std::vector<Keystroke>> read = ReadKeystrokes(keys);
    if (!read) {
        return std::nullopt;
    }
    std::vector<KeyStroke> strokes;
    for (const Keystroke& stroke : *read) {
        const Qt::KeyboardModifiers modifiers = QtModifiersOf(stroke.modifiers);
        // Named keys carry no text, so a widget handles them as editing or navigation keys rather
        // than as typed characters.
        strokes.push_back(stroke.key ? KeyStroke{QtKeyOf(*stroke.key), modifiers, QString()}
                                     : CharacterStroke(stroke.character, modifiers));
    }
    return strokes;
}

void QtKeySender::Send(const Text& keys) {
    const std::optional<std::vector<KeyStroke>> strokes = ParseKeys(keys);
    if (!strokes) {
        qWarning() << "Keystrokes not understood:" << ToQString(keys);
        return;
    }
    // With no focused widget the parsed keys are dropped without a word, unlike unreadable text,
    // which is logged.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        return;
    }
    for (const KeyStroke& stroke : *strokes) {
        // Every press and release goes, in order, to the same target. A focus change caused by an
        // early key does not redirect the later ones.
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text));
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text));
    }
}

}  // namespace platform::qt
