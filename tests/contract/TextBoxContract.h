/*
 * Checks that every text box answers the same steps alike, each step noted as a yes or no line
 * through Answers, so that a failure names its step. `changes` is read by reference, so each step
 * sees the change events raised so far. TextBoxSteps runs text, selection, replacement and look
 * steps on one box, in one order, each relying on the state the last one left. CheckStartingLook
 * needs a box whose look TextBoxSteps has not yet changed.
 */
#pragma once

#include <string>
#include <vector>

#include "Answers.h"
#include "platform/TextBox.h"

namespace contract {

// Steps that any text box must answer alike; each line is one answer.
inline std::vector<std::string> TextBoxSteps(platform::TextBox& box, const int& changes) {
    Answers answers;
    const auto note = [&answers](const std::string& what, bool ok) { answers.Note(what, ok); };
    using namespace std::string_literals;
    // Holds CR LF, a lone LF, a lone CR, accented letters and a character outside the basic plane,
    // which takes two UTF-16 units, so the length counts units rather than characters.
    const platform::Text mixed = u"l1\r\nl2\nl3\rl4 \u00E9t\u00E9 \U0001F384\t"s;
    box.SetText(mixed);
    note("round trip", box.GetText() == mixed);
    note("length counts units", box.TextLength() == static_cast<std::int32_t>(mixed.size()));
    note("caret at start", box.SelStart() == 0 && box.SelLength() == 0);
    // The counter must be 0 on entry: this one SetText is the only change so far.
    note("one change", changes == 1);
    box.SetText(mixed);
    note("same text no change", changes == 1);

    box.SetSelStart(4);
    box.SetSelLength(2);
    // "l1\r\n" fills units 0 to 3, so start 4 and length 2 land on "l2" only because the CR LF
    // pair counts as two.
    note("pair counts two", box.SelText() == u"l2");
    box.SetSelStart(3);
    note("start collapses", box.SelStart() == 3 && box.SelLength() == 0);
    box.SetSelStart(-5);
    note("start clamped low", box.SelStart() == 0);
    box.SetSelStart(10000);
    note("start clamped high", box.SelStart() == box.TextLength());
    box.SetSelStart(2);
    box.SetSelLength(10000);
    note("length clamped",
         box.SelStart() == 2 && box.SelStart() + box.SelLength() == box.TextLength());

    box.SetText(u"abcdef");
    // Taken after "abcdef" is set, so that set's change is not counted in it.
    const int before = changes;
    box.SetSelStart(1);
    box.SetSelLength(3);
    box.SetSelText(u"XY");
    // Units 1 to 3, "bcd", become "XY", and the caret lands at 1 + 2 = 3.
    note("replaced", box.GetText() == u"aXYef");
    note("caret after", box.SelStart() == 3 && box.SelLength() == 0);
    note("replace is a change", changes == before + 1);
    box.SetSelText(u"");
    note("empty insert no change", changes == before + 1 && box.GetText() == u"aXYef");
    box.SetSelStart(5);
    box.SetSelText(u"\r\n");
    note("insert at end", box.GetText() == u"aXYef\r\n" && box.SelStart() == 7);

    box.SetTag(u"r\u00E9sum\u00E9");
    note("tag", box.Tag() == u"r\u00E9sum\u00E9");
    // The refused sizes leave the starting 8.25 in place.
    note("size refused", !box.SetFontSize(0) && !box.SetFontSize(1639) && box.FontSize() == 8.25);
    note("size taken", box.SetFontSize(12.5) && box.FontSize() == 12.5);
    note("unknown font refused",
         !box.SetFontName(u"No Such Font Anywhere") && box.FontName() == u"Arial");
    note("bold", box.SetFontBold(true) && box.FontBold());
    box.SetBackColor({255, 255, 0});
    note("back colour", box.BackColor() == platform::Rgb{255, 255, 0});
    // Only the replacement and the inserted line break count since `before`; the tag, font and
    // colour add none.
    note("no change from looks", changes == before + 2);
    return answers.Lines();
}

// Every step answers yes; `changes` counts the box's change events.
inline void CheckTextBoxSteps(platform::TextBox& box, const int& changes) {
    ExpectAllYes(TextBoxSteps(box, changes));
}

// A text box starts with the look it has at design time: black Arial of 8.25 points, regular,
// on white.
inline void CheckStartingLook(const platform::TextBox& box) {
    // The braces sit in parentheses because the macro would split its arguments at their commas.
    EXPECT_EQ(box.BackColor(), (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(box.ForeColor(), (platform::Rgb{0, 0, 0}));
    EXPECT_EQ(box.FontName(), u"Arial");
    EXPECT_EQ(box.FontSize(), 8.25);
    EXPECT_FALSE(box.FontBold());
    EXPECT_FALSE(box.FontItalic());
}

}  // namespace contract
