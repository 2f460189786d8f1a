#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Text.h"
#include "platform/qt/exacttext/BreakDocument.h"
#include "platform/qt/exacttext/StagedLoad.h"

namespace platform::qt {

// The note's editor widget: word wrap, a vertical scroll bar only, the selection still shown
// when it loses the focus, Tab moving the focus on as in the toolkit's text boxes, and the look
// of a text box drawn at design time (white, black "Arial" 8.25 points, regular).
//
// The text is exactly what was written into it: CR LF, a lone CR and a lone LF each show as
// one line break, every other character stays as it was (see BreakDocument). Enter inserts
// CR LF; deleting a typed line break removes both characters. Offsets count characters of the
// text, a CR LF pair counting two; a selection the program sets reads back exactly, even
// between the CR and the LF of a pair, for as long as nothing moved it.
//
// Its own cut, copy, paste, drag and drop carry the exact characters but for the line breaks,
// which leave with the desktop's LF and come in with the note's CR LF; so do the line breaks of
// text put in by no path of its own, such as an assistive tool's insertion. Its standard
// context menu is left as Qt makes it: whoever owns the widget decides whether it shows.
class ExactTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ExactTextEdit(QWidget* parent = nullptr);

    Text ExactText() const;
    // The exact text in pieces, in order, for as long as `reader` returns true.
    void ReadExactText(const std::function<bool(TextView)>& reader) const;
    std::int32_t ExactLength() const;
    // Replaces the whole text (which clears the undo history) and puts the caret at its start.
    void SetExactText(Text text);
    // The same for a text still in its file's bytes, decoded as it goes in (see StagedLoad).
    void SetExactText(EncodedText text);

    // The selection in text offsets.
    std::int32_t SelectionStart() const;
    std::int32_t SelectionLength() const;
    Text SelectedText() const;
    // Selects `length` characters from `start`, each clamped into the text.
    void Select(std::int64_t start, std::int64_t length);
    // Replaces the selection, or inserts at the caret when nothing is selected, and leaves the
    // caret just after the new text.
    void ReplaceSelection(const Text& text);

    // How a long text comes in: steps and completion (see StagedLoad).
    StagedLoad& Loading() { return loader_; }

signals:
    // After every change of the text, typed or written by the program; not for a write that
    // leaves the text as it was.
    void changed();
    // A mouse button pressed on the text: button 1 left, 2 right, 4 middle; shift bits 1 Shift,
    // 2 Ctrl, 4 Alt; the place in twips from the text area's top left corner.
    void mouseDown(int button, int shift, double xTwips, double yTwips);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // A selection the program set, with the document cursor it became.
    struct ProgramSelection {
        int start;
        int length;
        int anchor;
        int position;
        unsigned revision;
    };

    void OnContentsChange(int position, int removed, int added);
    // Puts a whole new text in by `replace` when it `differs`, then the caret at its start.
    template <typename Replace>
    void ReplaceWhole(bool differs, Replace&& replace);
    std::optional<ProgramSelection> ValidProgramSelection() const;
    // Select over the part of the text already in the document.
    void SelectInPart(std::int64_t start, std::int64_t length);
    void InsertTypedLineBreak();
    void StepOverSoftBreak(const QKeyEvent& event);

    BreakDocument model_;
    // How deep the widget is in writes of its own, whose change signal waits for their end.
    int ownChanges_ = 0;
    // How deep the widget is in the keys and pastes it handles, whose line breaks are the note's.
    int ownEdits_ = 0;
    // The document has just recorded a new undo step: the change it reports next is an edit,
    // not an undo or a redo, which bring back the very breaks that were there.
    bool freshEdit_ = false;
    // Counts the document's changes, so that a program selection made before one is not trusted.
    unsigned revision_ = 0;
    bool dropping_ = false;
    std::optional<ProgramSelection> programSelection_;
    mutable StagedLoad loader_{*this, model_, ownChanges_};
};

}  // namespace platform::qt
