/*
 * A plain text editor that keeps its text exactly, breaks included, in a BreakDocument over its
 * own QTextDocument. Offsets count in the program's text, where CR LF is two, and positions count
 * in the document's. Program calls complete loader_ first, then read or replace through model_
 * inside an OwnChange on ownChanges_, raising revision_ and emitting changed() themselves. Key
 * presses, pastes and drops go through the overridden handlers. A selection the program set is
 * kept by offsets and used only while revision and cursor still match it.
 */
#include "platform/qt/exacttext/ExactTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QTextBlock>
#include <algorithm>
#include <utility>

#include "platform/LineBreaks.h"
#include "platform/qt/QtKeySender.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TextBoxLook.h"
#include "platform/qt/Twips.h"
#include "platform/qt/exacttext/OwnChange.h"

namespace platform::qt {

namespace {

// Shift and the keypad flag are ignored, but Ctrl or Alt with Enter makes this false, so that key
// goes to QPlainTextEdit unchanged.
bool IsLineBreakKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return enter && others == Qt::NoModifier;
}

// Any other button gives 0, which mousePressEvent takes as nothing to report.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// Clamps in 64 bits before narrowing, so a start or length beyond int range is pinned to the
// bounds instead of wrapping.
int ClampedOffset(std::int64_t value, int lowest, int highest) {
    return static_cast<int>(std::clamp<std::int64_t>(value, lowest, highest));
}

}  // namespace

ExactTextEdit::ExactTextEdit(QWidget* parent) : QPlainTextEdit(parent), model_(*document()) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    // A setting the program's text box later refuses leaves this look, never the toolkit's own.
    QFont design(QStringLiteral("Arial"));
    design.setPointSizeF(8.25);
    setFont(design);
    SetWidgetColor(*this, QPalette::Base, Rgb{255, 255, 255});
    SetWidgetColor(*this, QPalette::Text, Rgb{0, 0, 0});
    KeepSelectionColoursWhenInactive(*this);
    // Undo and redo add no undo command, so freshEdit_ tells OnContentsChange that the change is a
    // new edit.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] { freshEdit_ = true; });
    connect(document(), &QTextDocument::contentsChange, this, &ExactTextEdit::OnContentsChange);
}

void ExactTextEdit::OnContentsChange(int position, int removed, int added) {
    ++revision_;
    // The flag is taken and cleared on every change, so it never carries over to a later one.
    const bool fresh = std::exchange(freshEdit_, false);
    // Breaks are turned to CR LF only for a fresh edit that added characters outside the paths
    // this class handles itself: program changes, key presses and pastes (ownEdits_), and drops.
    if (fresh && added > 0 && ownChanges_ == 0 && ownEdits_ == 0 && !dropping_) {
        const OwnChange own(ownChanges_);
        model_.MakeBreaksCrLf(position, position + added);
    }
    // A change that removes and adds nothing raises no changed().
    if (ownChanges_ == 0 && (removed != 0 || added != 0)) {
        emit changed();
    }
}

Text ExactTextEdit::ExactText() const {
    // Any text still loading in parts is finished first, so the whole text is read.
    loader_.Complete();
    return model_.AllText();
}

void ExactTextEdit::ReadExactText(const std::function<bool(TextView)>& reader) const {
    loader_.Complete();
    model_.ReadText(reader);
}

std::int32_t ExactTextEdit::ExactLength() const {
    loader_.Complete();
    // This is the program's length, where each CR LF counts two, not the document's character
    // count.
    return model_.Index().TextLength();
}

template <typename Replace>
void ExactTextEdit::ReplaceWhole(bool differs, Replace&& replace) {
    if (differs) {
        const OwnChange own(ownChanges_);
        replace();
        // This is raised again after the replacement, so a program selection made before it no
        // longer matches.
        ++revision_;
    }
    // The caret's place at the start is there already, whatever part of the text is in.
    SelectInPart(0, 0);
    if (differs) {
        emit changed();
    }
}

void ExactTextEdit::SetExactText(Text text) {
    loader_.Complete();
    // Comparing lengths first avoids building the whole text when the sizes already differ.
    const bool differs =
        static_cast<std::size_t>(ExactLength()) != text.size() || ExactText() != text;
    ReplaceWhole(differs, [&] { loader_.ReplaceAll(std::move(text)); });
}

void ExactTextEdit::SetExactText(EncodedText text) {
    // Only an empty box can tell whether the text differs without decoding all of it.
    if (ExactLength() != 0) {
        Text decoded;
        text.DecodeRest(decoded);
        SetExactText(std::move(decoded));
        return;
    }
    // An empty box differs from the new text exactly when the encoded text has anything left.
    ReplaceWhole(!text.AtEnd(), [&] { loader_.ReplaceAll(std::move(text)); });
}

std::optional<ExactTextEdit::ProgramSelection> ExactTextEdit::ValidProgramSelection() const {
    // Valid only if nothing changed since it was set and the cursor still has the anchor and
    // position it was given. Otherwise the cursor's own selection is read.
    if (!programSelection_ || programSelection_->revision != revision_) {
        return std::nullopt;
    }
    const QTextCursor cursor = textCursor();
    if (cursor.anchor() != programSelection_->anchor ||
        cursor.position() != programSelection_->position) {
        return std::nullopt;
    }
    return programSelection_;
}

void ExactTextEdit::Select(std::int64_t start, std::int64_t length) {
    loader_.Complete();
    SelectInPart(start, length);
}

void ExactTextEdit::SelectInPart(std::int64_t start, std::int64_t length) {
    // In "a\r\nb" (length 4), start 2 and length 1 fall inside the pair. The anchor is
    // PositionAtOrBefore(2) = 1 and the position is PositionAtOrAfter(3) = 2, so the cursor covers
    // the whole break.
    const OffsetIndex& index = model_.Index();
    const int total = index.TextLength();
    const int first = ClampedOffset(start, 0, total);
    const int count = ClampedOffset(length, 0, total - first);
    const int anchor = index.PositionAtOrBefore(first);
    const int position = count == 0 ? anchor : index.PositionAtOrAfter(first + count);
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // Keeping the asked-for offsets lets SelectionStart and SelectionLength read back 2 and 1 even
    // though the cursor cannot split the pair.
    programSelection_ = ProgramSelection{first, count, anchor, position, revision_};
}

std::int32_t ExactTextEdit::SelectionStart() const {
    loader_.Complete();
    if (const std::optional<ProgramSelection> selection = ValidProgramSelection()) {
        return selection->start;
    }
    return model_.Index().TextOffset(textCursor().selectionStart());
}

std::int32_t ExactTextEdit::SelectionLength() const {
    loader_.Complete();
    if (const std::optional<ProgramSelection> selection = ValidProgramSelection()) {
        return selection->length;
    }
    const QTextCursor cursor = textCursor();
    const OffsetIndex& index = model_.Index();
    return index.TextOffset(cursor.selectionEnd()) - index.TextOffset(cursor.selectionStart());
}

Text ExactTextEdit::SelectedText() const {
    loader_.Complete();
    const int start = SelectionStart();
    return model_.TextBetweenOffsets(start, start + SelectionLength());
}

void ExactTextEdit::ReplaceSelection(const Text& text) {
    loader_.Complete();
    const int start = SelectionStart();
    const int end = start + SelectionLength();
    // An equal replacement leaves the document and its undo history alone but still moves the
    // caret past the text.
    const bool differs = model_.TextBetweenOffsets(start, end) != text;
    if (differs) {
        const OwnChange own(ownChanges_);
        model_.ReplaceOffsets(start, end, text);
        ++revision_;
    }
    // Select maps the new offsets through the updated index, so start plus the text's length lands
    // just after the inserted text.
    Select(static_cast<std::int64_t>(start) + static_cast<std::int64_t>(text.size()), 0);
    if (differs) {
        emit changed();
    }
}

void ExactTextEdit::InsertTypedLineBreak() {
    QTextCursor cursor = textCursor();
    // The new paragraph's break is given the CR LF format, so it reads back as two characters.
    cursor.insertBlock(QTextBlockFormat(), BreakDocument::FormatOf(BreakKind::CrLf));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void ExactTextEdit::StepOverSoftBreak(const QKeyEvent& event) {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        return;
    }
    // A soft break stands for no character: the key deletes the character beyond it.
    const int start = cursor.position();
    // Several soft breaks in a row are all passed over. The loops stop at the first block for
    // Backspace and at the last for Delete.
    if (event.key() == Qt::Key_Backspace) {
        while (cursor.atBlockStart() && cursor.block().blockNumber() > 0 &&
               BreakDocument::KindOf(cursor.block()) == BreakKind::Soft) {
            cursor.setPosition(cursor.position() - 1);
        }
    } else if (event.key() == Qt::Key_Delete) {
        while (cursor.atBlockEnd() && cursor.block().next().isValid() &&
               BreakDocument::KindOf(cursor.block().next()) == BreakKind::Soft) {
            cursor.setPosition(cursor.position() + 1);
        }
    }
    if (cursor.position() != start) {
        setTextCursor(cursor);
    }
}

void ExactTextEdit::keyPressEvent(QKeyEvent* event) {
    // Held for the whole key press, so OnContentsChange leaves alone the breaks of any change the
    // base handler makes.
    const OwnChange edit(ownEdits_);
    if (!isReadOnly()) {
        // Enter goes to InsertTypedLineBreak so the break gets the CR LF format explicitly. In a
        // read-only box, keys go straight to the base handler.
        if (IsLineBreakKey(*event)) {
            InsertTypedLineBreak();
            event->accept();
            return;
        }
        StepOverSoftBreak(*event);
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ExactTextEdit::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    const int button = ButtonCode(event->button());
    if (button == 0) {
        return;
    }
    // Pixels become twips with the resolution of the widget's screen. At 96 dpi, x = 48 gives 48 *
    // 1440 / 96 = 720.
    const Dpi dpi = DpiOf(this);
    emit mouseDown(button, ModifierBits(event->modifiers()),
                   event->position().x() * kTwipsPerInch / dpi.x,
                   event->position().y() * kTwipsPerInch / dpi.y);
}

void ExactTextEdit::dropEvent(QDropEvent* event) {
    // During a drop the document is inside Qt's own edit block: the dropped text goes where
    // the document cursor is, not to a selection the program set.
    dropping_ = true;
    QPlainTextEdit::dropEvent(event);
    // Cleared once the base handler returns, so only insertFromMimeData calls made during the drop
    // see it.
    dropping_ = false;
}

QMimeData* ExactTextEdit::createMimeDataFromSelection() const {
    loader_.Complete();
    Text selected;
    // A matching program selection gives its exact offsets, which may cover half a CR LF pair.
    // Otherwise the cursor's positions are used.
    if (ValidProgramSelection()) {
        selected = SelectedText();
    } else {
        const QTextCursor cursor = textCursor();
        selected = model_.TextBetweenPositions(cursor.selectionStart(), cursor.selectionEnd());
    }
    // Copies, cuts and drags leave with the desktop's LF line breaks.
    auto* data = new QMimeData;
    data->setText(ToQString(WithLfBreaks(selected)));
    return data;
}

void ExactTextEdit::insertFromMimeData(const QMimeData* source) {
    const OwnChange edit(ownEdits_);
    loader_.Complete();
    if (source == nullptr || !source->hasText() || isReadOnly()) {
        return;
    }
    // Pastes and drops come in with the note's CR LF line breaks.
    const Text text = WithCrLfBreaks(ToText(source->text()));
    // During a drop the text goes at the cursor even if a program selection still matches.
    // Otherwise a matching program selection is replaced by its offsets, keeping any half-pair
    // edge.
    if (!dropping_ && ValidProgramSelection()) {
        const int start = SelectionStart();
        model_.ReplaceOffsets(start, start + SelectionLength(), text);
        ++revision_;
        Select(static_cast<std::int64_t>(start) + static_cast<std::int64_t>(text.size()), 0);
    } else {
        QTextCursor cursor = textCursor();
        // The caret is put at the position ReplacePositions returns, just after the inserted text.
        const int caret =
            model_.ReplacePositions(cursor.selectionStart(), cursor.selectionEnd(), text);
        cursor.setPosition(caret);
        setTextCursor(cursor);
    }
    ensureCursorVisible();
}

}  // namespace platform::qt
