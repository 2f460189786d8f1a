#pragma once

#include <QPalette>
#include <QPlainTextEdit>
#include <optional>

#include "platform/TextBox.h"
#include "platform/qt/BreakDocument.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/StagedLoad.h"
#include "platform/qt/TextBoxFonts.h"

namespace platform::qt {

// The multi-line text box: word wrap, a vertical scroll bar only, the selection still shown
// when the box loses the focus, and Tab moving the focus on as in the toolkit's text boxes.
//
// The text is exactly what was written into it: CR LF, a lone CR and a lone LF each show as
// one line break, every other character stays as it was (see BreakDocument). Enter inserts
// CR LF; deleting a typed line break removes both characters. Offsets count characters of the
// text, a CR LF pair counting two; a selection the program sets reads back exactly, even
// between the CR and the LF of a pair, for as long as nothing moved it.
//
// The box's own cut, copy, paste, drag and drop carry the exact characters but for the line
// breaks, which leave with the desktop's LF and come in with the note's CR LF. Its standard
// context menu is left as Qt makes it: whoever owns the box decides whether it shows.
class QtTextBox : public QPlainTextEdit, public QtControl, public TextBox {
    Q_OBJECT

public:
    explicit QtTextBox(QWidget* parent = nullptr);

    Text GetText() const override;
    void SetText(const Text& text) override;
    std::int32_t TextLength() const override;

    std::int32_t SelStart() const override;
    void SetSelStart(std::int32_t offset) override;
    std::int32_t SelLength() const override;
    void SetSelLength(std::int32_t length) override;
    Text SelText() const override;
    void SetSelText(const Text& text) override;

    Text Tag() const override { return tag_; }
    void SetTag(const Text& tag) override { tag_ = tag; }

    // The family actually used, which for an alias such as Arial is the font that answers it.
    Text FontName() const override;
    bool SetFontName(const Text& name) override;
    double FontSize() const override;
    bool SetFontSize(double points) override;
    bool FontBold() const override;
    bool SetFontBold(bool bold) override;
    bool FontItalic() const override;
    bool SetFontItalic(bool italic) override;

    Rgb ForeColor() const override;
    void SetForeColor(Rgb color) override;
    Rgb BackColor() const override;
    void SetBackColor(Rgb color) override;

    void SetFocus() override;
    bool HasFocus() const override;
    void Refresh() override;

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
    std::optional<ProgramSelection> ValidProgramSelection() const;
    void Select(std::int64_t start, std::int64_t length);
    void InsertTypedLineBreak();
    void StepOverSoftBreak(const QKeyEvent& event);

    BreakDocument model_;
    Text tag_;
    int ownChanges_ = 0;
    unsigned revision_ = 0;
    bool dropping_ = false;
    std::optional<ProgramSelection> programSelection_;
    mutable StagedLoad loader_{*this, model_, ownChanges_};
};

}  // namespace platform::qt
