#pragma once

#include <functional>
#include <set>

#include "platform/TextBox.h"
#include "platform/memory/MemoryControls.h"

namespace platform::memory {

// A text box that holds its text as given and counts every write, with the font rules of
// the real one: sizes from 1 to 1638 points and only the names in `installedFonts`.
// Like the real one, it refuses bold or italic while its font has no such style (the fonts
// named in `fontsWithoutBold` and `fontsWithoutItalic`); tests can also make it refuse a style
// whatever the font.
class MemoryTextBox : public MemoryControl, public TextBox {
public:
    MemoryTextBox();

    Text GetText() const override { return text_; }
    void ReadText(const std::function<bool(TextView)>& reader) const override { reader(text_); }
    void SetText(const Text& text) override;
    std::int32_t TextLength() const override { return static_cast<std::int32_t>(text_.size()); }

    std::int32_t SelStart() const override { return selStart_; }
    void SetSelStart(std::int32_t offset) override;
    std::int32_t SelLength() const override { return selLength_; }
    void SetSelLength(std::int32_t length) override;
    Text SelText() const override;
    void SetSelText(const Text& text) override;

    Text Tag() const override { return tag_; }
    void SetTag(const Text& tag) override { tag_ = tag; }

    Text FontName() const override { return fontName_; }
    bool SetFontName(const Text& name) override;
    double FontSize() const override { return fontSize_; }
    bool SetFontSize(double points) override;
    bool FontBold() const override { return bold_; }
    bool SetFontBold(bool bold) override;
    bool FontItalic() const override { return italic_; }
    bool SetFontItalic(bool italic) override;

    Rgb ForeColor() const override { return foreColor_; }
    void SetForeColor(Rgb color) override { foreColor_ = color; }
    Rgb BackColor() const override { return backColor_; }
    void SetBackColor(Rgb color) override { backColor_ = color; }

    void SetFocus() override { focused = true; }
    bool HasFocus() const override { return focused; }
    void SetStandardContextMenu(bool shown) override { standardContextMenu = shown; }
    void Refresh() override { ++refreshes; }

    // Typing as a user would: replaces the selection and raises the change event.
    void Type(const Text& text) { SetSelText(text); }

    std::function<void()> onChange;
    std::set<Text> installedFonts;
    std::set<Text> fontsWithoutBold;
    std::set<Text> fontsWithoutItalic;
    bool refuseBold = false;
    bool refuseItalic = false;
    bool focused = false;
    bool standardContextMenu = true;
    int textWrites = 0;
    int refreshes = 0;

private:
    void ReplaceText(Text text);

    Text text_;
    std::int32_t selStart_ = 0;
    std::int32_t selLength_ = 0;
    Text tag_;
    Text fontName_ = u"Arial";
    double fontSize_ = 8.25;
    bool bold_ = false;
    bool italic_ = false;
    Rgb foreColor_{0, 0, 0};
    Rgb backColor_{255, 255, 255};
};

}  // namespace platform::memory
