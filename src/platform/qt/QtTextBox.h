#pragma once

#include "platform/TextBox.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/exacttext/ExactTextEdit.h"

namespace platform::qt {

// The program's text box over an ExactTextEdit, placed in twips as every other control. The
// widget raises the change and mouse-down events as its signals; whoever builds the window
// wires them. The widget belongs to its parent and must outlive the adapter, as a window's
// child widgets outlive the window's members.
class QtTextBox : public QtControl, public TextBox {
public:
    explicit QtTextBox(ExactTextEdit& edit);

    // For whoever builds the window: to lay the widget out, wire its signals, send it events.
    ExactTextEdit* Widget() const { return &edit_; }

    Text GetText() const override;
    void SetText(const Text& text) override;
    void TakeText(Text&& text) override;
    void TakeEncodedText(EncodedText&& text) override;
    std::int32_t TextLength() const override;
    void ReadText(const std::function<bool(TextView)>& reader) const override;

    std::int32_t SelStart() const override;
    void SetSelStart(std::int32_t offset) override;
    std::int32_t SelLength() const override;
    void SetSelLength(std::int32_t length) override;
    Text SelText() const override;
    void SetSelText(const Text& text) override;

    Text Tag() const override { return tag_; }
    void SetTag(const Text& tag) override { tag_ = tag; }

    // The name the box was given, as the font database spells it, even where another face draws it.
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
    void SetStandardContextMenu(bool shown) override;
    void Refresh() override;

private:
    ExactTextEdit& edit_;
    Text tag_;
};

}  // namespace platform::qt
