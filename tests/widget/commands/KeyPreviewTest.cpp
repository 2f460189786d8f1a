/*
 * Tests KeyPreview, which reports each key pressed in its window to a callback as a system key
 * number and Shift/Ctrl/Alt bits, while the key still reaches the focused widget. The fixture
 * builds a window with a recording text box and a button inside a panel. Its callback appends
 * every report to seen and then runs the optional onKey hook. The tests check that each press is
 * reported once even when the key climbs to the window, when the hook moves the focus or presses
 * another key, and that keys of other windows are not reported. Two more tests pin VirtualKeyCode
 * and ModifierBits.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "commands/qt/KeyPreview.h"
#include "commands/qt/VirtualKeys.h"

namespace {

using commands::qt::KeyPreview;
using Seen = std::pair<std::int16_t, std::int16_t>;

// A text box that notes every key it is given, then handles it as usual.
class RecordingEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // Qt key codes in the order the box got them, including the separate presses of the modifier
    // keys.
    std::vector<int> received;

protected:
    // Records before the base class handles the key, so a key the base ignores is still counted.
    void keyPressEvent(QKeyEvent* event) override {
        received.push_back(event->key());
        QPlainTextEdit::keyPressEvent(event);
    }
};

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt;
}

// The keys seen, without the presses of Shift, Ctrl and Alt themselves that come before a
// combination.
template <typename Key, typename Code>
std::vector<Key> WithoutModifierKeys(const std::vector<Key>& keys, Code code) {
    std::vector<Key> kept;
    for (const Key& key : keys) {
        if (!IsModifierKey(code(key))) {
            kept.push_back(key);
        }
    }
    return kept;
}

// Seen holds system numbers, so 16, 17 and 18 are mapped to Qt's Shift, Control and Alt for the
// filter. Any other number maps to 0, which is kept.
std::vector<Seen> PreviewedKeys(const std::vector<Seen>& seen) {
    return WithoutModifierKeys(seen, [](const Seen& key) {
        return key.first == 16   ? Qt::Key_Shift
               : key.first == 17 ? Qt::Key_Control
               : key.first == 18 ? Qt::Key_Alt
                                 : 0;
    });
}

// A window with a text box and, in a panel, a button; every previewed key is noted.
class KeyPreviewTest : public testing::Test {
protected:
    // The widgets are children of window and are destroyed with it. The window is shown and the
    // text box focused so that key clicks are delivered as with real focus.
    KeyPreviewTest() {
        auto* layout = new QHBoxLayout(&window);
        edit = new RecordingEdit(&window);
        auto* panel = new QWidget(&window);
        button = new QPushButton(QStringLiteral("Quitter"), panel);
        layout->addWidget(edit);
        layout->addWidget(panel);
        preview = new KeyPreview(&window, [this](std::int16_t key, std::int16_t shift) {
            seen.emplace_back(key, shift);
            if (onKey) {
                onKey();
            }
        });
        window.show();
        edit->setFocus();
    }

    QWidget window;
    RecordingEdit* edit;
    QPushButton* button;
    KeyPreview* preview;
    std::vector<Seen> seen;
    // Hook run after each key is recorded. An empty function is skipped.
    std::function<void()> onKey;
};

TEST_F(KeyPreviewTest, LetterIsPreviewedOnceAndStillTyped) {
    QTest::keyClick(edit, Qt::Key_A);
    // A becomes 65 with no modifier bits, and the text "a" shows the key still reached the box.
    EXPECT_EQ(seen, (std::vector<Seen>{{65, 0}}));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("a"));
}

TEST_F(KeyPreviewTest, CtrlAIsPreviewedOnceAndStillSelectsInTheTextBox) {
    edit->setPlainText(QStringLiteral("une note"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Ctrl is bit 2, and the select-all proves the box still handled the key.
    EXPECT_EQ(PreviewedKeys(seen), (std::vector<Seen>{{65, 2}}));
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("une note"));
}

TEST_F(KeyPreviewTest, EveryFunctionKeyWithEveryModifierReachesPreviewOnceThenTheTextBox) {
    // Ordered so that each index equals its ModifierBits value (Shift 1, Ctrl 2, Alt 4). For
    // example, index 5 is Alt|Shift, which is 4 + 1.
    const Qt::KeyboardModifiers combinations[] = {
        Qt::NoModifier,
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::ShiftModifier | Qt::ControlModifier,
        Qt::AltModifier,
        Qt::AltModifier | Qt::ShiftModifier,
        Qt::AltModifier | Qt::ControlModifier,
        Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier};
    std::vector<Seen> expected;
    std::vector<int> delivered;
    for (int f = 0; f < 12; ++f) {
        for (std::int16_t bits = 0; bits < 8; ++bits) {
            QTest::keyClick(edit, static_cast<Qt::Key>(Qt::Key_F1 + f), combinations[bits]);
            // F1 + f has the system number 112 + f: F1 is 112, and F12 is 123.
            expected.emplace_back(static_cast<std::int16_t>(112 + f), bits);
            delivered.push_back(Qt::Key_F1 + f);
        }
    }
    EXPECT_EQ(PreviewedKeys(seen), expected);
    // received already holds Qt keys, so the identity function serves as the code.
    EXPECT_EQ(WithoutModifierKeys(edit->received, [](int key) { return key; }), delivered);
}

TEST_F(KeyPreviewTest, KeyIgnoredByAButtonIsPreviewedOnceThoughItClimbsToTheWindow) {
    button->setFocus();
    // The button does not use F3, so the key climbs through the panel to the window and must still
    // be reported just once, as 114, which is 112 + 2.
    QTest::keyClick(button, Qt::Key_F3);
    EXPECT_EQ(seen, (std::vector<Seen>{{114, 0}}));
}

TEST_F(KeyPreviewTest, FocusMovedByTheHandlerDoesNotPreviewTheKeyAgain) {
    button->setFocus();
    // The hook moves the focus to the window during the key, and the key must not be reported
    // again where the focus now is.
    window.setFocusPolicy(Qt::StrongFocus);
    onKey = [this] { window.setFocus(); };
    QTest::keyClick(button, Qt::Key_F5);
    EXPECT_EQ(seen.size(), 1u);

    // This time only F5 (116) moves the focus to the text box. PreviewedKeys drops the Ctrl press
    // (17) that QTest sends first.
    onKey = [this] {
        if (seen.back().first == 116) {
            edit->setFocus();
        }
    };
    button->setFocus();
    QTest::keyClick(button, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(PreviewedKeys(seen), (std::vector<Seen>{{116, 0}, {116, 2}}));
}

// A key typed inside the hook is reported once after F3, because F3 is recorded before onKey runs.
TEST_F(KeyPreviewTest, KeyGivenToTheWindowWhileACommandRunsLeavesTheFirstPreviewedOnce) {
    button->setFocus();
    onKey = [this] {
        if (seen.back().first == 114) {
            QTest::keyClick(edit, Qt::Key_B);
        }
    };
    QTest::keyClick(button, Qt::Key_F3);
    EXPECT_EQ(seen, (std::vector<Seen>{{114, 0}, {66, 0}}));
}

TEST_F(KeyPreviewTest, KeysOfAnotherWindowAreNotPreviewed) {
    // A separate top-level window, which has no preview installed.
    QPlainTextEdit other;
    other.show();
    other.setFocus();
    QTest::keyClick(&other, Qt::Key_F1);
    EXPECT_TRUE(seen.empty());
}

TEST(VirtualKeys, QtKeysBecomeTheSystemsKeyNumbers) {
    using commands::qt::VirtualKeyCode;
    EXPECT_EQ(VirtualKeyCode(Qt::Key_A), 65);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Z), 90);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_0), 48);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F10), 121);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F12), 123);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Escape), 27);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Delete), 46);
    // A key without a system number gives 0.
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Eacute), 0);
}

TEST(VirtualKeys, ModifiersBecomeShiftCtrlAltBits) {
    using commands::qt::ModifierBits;
    EXPECT_EQ(ModifierBits(Qt::NoModifier), 0);
    EXPECT_EQ(ModifierBits(Qt::ShiftModifier), 1);
    EXPECT_EQ(ModifierBits(Qt::ControlModifier), 2);
    EXPECT_EQ(ModifierBits(Qt::ShiftModifier | Qt::ControlModifier), 3);
    // Keypad and Meta add no bits, which leaves Alt's 4.
    EXPECT_EQ(ModifierBits(Qt::AltModifier | Qt::KeypadModifier | Qt::MetaModifier), 4);
    EXPECT_EQ(ModifierBits(Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier), 7);
}

}  // namespace
