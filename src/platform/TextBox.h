#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Text.h"
#include "platform/TextCodec.h"

namespace platform {

// A text box. Offsets count characters of Text() from 0; a carriage return and line feed
// pair counts two. Every change of the text, typed or written by the program, raises the
// box's change event, which the owner of the box wires to its handler.
// Font setters return false when the font cannot take the value, leaving the old one.
class TextBox : public virtual Control {
public:
    virtual Text GetText() const = 0;
    virtual void SetText(const Text& text) = 0;
    // SetText for a text its caller has done with, which the box may keep instead of copying:
    // a big note read at start-up is tens of megabytes.
    virtual void TakeText(Text&& text) { SetText(text); }
    // TakeText for a text still in its file's bytes, which the box may decode as it goes in
    // rather than all of it before the window shows.
    virtual void TakeEncodedText(EncodedText&& text) {
        Text decoded;
        text.DecodeRest(decoded);
        TakeText(std::move(decoded));
    }
    virtual std::int32_t TextLength() const = 0;
    // Hands the text to `reader` piece after piece, in order, for as long as it returns true,
    // so that a pass over a big note need not copy all of it first. A piece lives only for the
    // call that hands it over, and the reader must leave the box alone meanwhile.
    virtual void ReadText(const std::function<bool(TextView)>& reader) const { reader(GetText()); }

    virtual std::int32_t SelStart() const = 0;
    virtual void SetSelStart(std::int32_t offset) = 0;
    virtual std::int32_t SelLength() const = 0;
    virtual void SetSelLength(std::int32_t length) = 0;
    virtual Text SelText() const = 0;
    // Replaces the selection, or inserts at the caret when nothing is selected.
    virtual void SetSelText(const Text& text) = 0;

    virtual Text Tag() const = 0;
    virtual void SetTag(const Text& tag) = 0;

    virtual Text FontName() const = 0;
    virtual bool SetFontName(const Text& name) = 0;
    virtual double FontSize() const = 0;
    virtual bool SetFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual bool SetFontBold(bool bold) = 0;
    virtual bool FontItalic() const = 0;
    virtual bool SetFontItalic(bool italic) = 0;

    virtual Rgb ForeColor() const = 0;
    virtual void SetForeColor(Rgb color) = 0;
    virtual Rgb BackColor() const = 0;
    virtual void SetBackColor(Rgb color) = 0;

    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void Refresh() = 0;
    // Whether a right click opens the toolkit's own context menu (cut, copy, paste...).
    virtual void SetStandardContextMenu(bool shown) = 0;
};

}  // namespace platform
