#pragma once

#include <QLineEdit>

#include "platform/TextBox.h"
#include "platform/qt/QtControl.h"

namespace platform::qt {

// A one-line text box. Its change event is QLineEdit's textChanged(), raised after every
// change of the text, typed or written by the program, and not for a write that leaves the
// text as it was. Its selection stays as it was, and stays visible, when it loses the focus.
class QtLineEdit : public QLineEdit, public QtControl, public TextBox {
    Q_OBJECT

public:
    explicit QtLineEdit(QWidget* parent = nullptr);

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

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    Text tag_;
};

}  // namespace platform::qt
