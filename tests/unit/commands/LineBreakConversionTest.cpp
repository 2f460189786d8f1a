/*
 * Tests the Shift+F1 conversion that replaces each CR LF pair in the note by <BR> and the Ctrl+F1
 * undo that brings back the text held from before it. ConvertStepByStep is a slow reference that
 * rewrites the box after each pair and rescans; the exhaustive test compares ConvertLineBreaks
 * with it on every short text over a, CR and LF, requiring the same text, Tag and undo text but at
 * most one write. The fixture tests then check the keys, the undo slot state.Global.UndoText that
 * blocks a second conversion while it is held, and what gets saved.
 */
#include <gtest/gtest.h>

#include "commands/LineBreakConversion.h"
#include "platform/memory/MemoryTextBox.h"
#include "support/KeyboardFixture.h"

namespace {

using namespace commands;
using platform::Text;
using platform::memory::MemoryTextBox;

// A note box whose change event marks it, as the main window's does.
struct MarkedBox {
    // The tag is set before onChange is wired so only the conversion's writes mark the box, and
    // textWrites is reset so the count leaves out the setup write.
    MarkedBox(const Text& text) {
        box.SetText(text);
        box.SetTag(u"False");
        box.onChange = [this] { box.SetTag(u"True"); };
        box.textWrites = 0;
    }
    MemoryTextBox box;
    Text undo;
};

// The conversion as it reads step by step: one pair at a time, the box written after each,
// the scan starting over on what the box then holds.
void ConvertStepByStep(platform::TextBox& box, Text& undo) {
    // An empty note or an undo text still held stops the conversion before anything is stored.
    if (box.GetText().empty() || !undo.empty()) {
        return;
    }
    // The text is stored before any change, so undo gives back exactly what the box held.
    undo = box.GetText();
    for (bool replaced = true; replaced;) {
        replaced = false;
        Text t = box.GetText();
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] == u'\r' && t[i + 1] == u'\n') {
                // Each pair becomes four characters; the scan restarts from 0 on the new text
                // because everything after i has moved by two.
                t = t.substr(0, i) + u"<BR>" + t.substr(i + 2);
                box.SetText(t);
                replaced = true;
                // break ends this scan so the outer loop reads the box afresh; the loop stops on a
                // pass that finds no pair, as in "a\r\r\nb" becoming "a\r<BR>b".
                break;
            }
        }
    }
}

// Every text of up to seven characters over a letter, a carriage return and a line feed.
std::vector<Text> AllShortTexts() {
    // Texts of length n are made by appending each of the three characters to those of length n-1,
    // giving 1 + 3 + ... + 3^7 = 3280 texts.
    std::vector<Text> texts{Text()};
    for (std::size_t from = 0, length = 0; length < 7; ++length) {
        // from..to is the span added in the previous round, so each round extends only the longest
        // texts.
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i) {
            for (char16_t c : {u'a', u'\r', u'\n'}) {
                texts.push_back(texts[i] + c);
            }
        }
        from = to;
    }
    return texts;
}

TEST(LineBreakConversion, EndsExactlyWhereTheStepByStepConversionEndsWithOneWriteAtMost) {
    for (const Text& text : AllShortTexts()) {
        SCOPED_TRACE(testing::Message()
                     << "text of " << text.size() << " characters: " << platform::ToAscii(text));
        MarkedBox stepped(text);
        MarkedBox converted(text);
        ConvertStepByStep(stepped.box, stepped.undo);
        ConvertLineBreaks(converted.box, converted.undo);
        EXPECT_EQ(converted.box.GetText(), stepped.box.GetText());
        EXPECT_EQ(converted.box.Tag(), stepped.box.Tag());
        EXPECT_EQ(converted.undo, stepped.undo);
        // The reference writes once per pair; the real conversion must reach the same result with
        // one write, or none when the reference made none.
        EXPECT_EQ(converted.box.textWrites, stepped.box.textWrites == 0 ? 0 : 1);
    }
}

struct ConversionCase {
    const char* name;
    std::string note;
    Text converted;
    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
};

class Conversion : public testing::TestWithParam<ConversionCase>,
                   protected testsupport::KeyboardFixture {};

TEST_P(Conversion, ShiftF1ConvertsAndCtrlF1GivesBackTheTextOfBefore) {
    const ConversionCase& c = GetParam();
    Load(c.note);
    const Text before = note.GetText();
    // A note with no CR LF pair is not written or marked, but its text is still stored as the undo
    // text.
    const bool changes = c.converted != before;
    const int writesAtStart = note.textWrites;

    Press(kKeyF1, kShift);
    EXPECT_EQ(note.GetText(), c.converted);
    EXPECT_EQ(state.Global.UndoText, before);
    EXPECT_EQ(note.textWrites - writesAtStart, changes ? 1 : 0);
    EXPECT_EQ(note.Tag(), changes ? u"True" : u"False");

    Press(kKeyF1, kCtrl);
    EXPECT_EQ(note.GetText(), before);
    EXPECT_EQ(state.Global.UndoText, u"");
}

// CrBeforeCrLf leaves the first CR alone; a lone LF and an LF followed by CR are not pairs.
INSTANTIATE_TEST_SUITE_P(
    Notes, Conversion,
    testing::Values(ConversionCase{"OneBreak", "ab\r\ncd", u"ab<BR>cd"},
                    ConversionCase{"TwoBreaksInARow", "a\r\n\r\nb", u"a<BR><BR>b"},
                    ConversionCase{"LeadingAndTrailingBreaks", "\r\nab\r\n", u"<BR>ab<BR>"},
                    ConversionCase{"OnlyABreak", "\r\n", u"<BR>"},
                    ConversionCase{"CrBeforeCrLf", "a\r\r\nb", u"a\r<BR>b"},
                    ConversionCase{"LoneLineFeed", "a\nb", u"a\nb"},
                    ConversionCase{"LineFeedThenCr", "a\n\rb", u"a\n\rb"},
                    ConversionCase{"OneLine", "une ligne", u"une ligne"}),
    [](const auto& info) { return info.param.name; });

class ConversionStates : public testing::Test, protected testsupport::KeyboardFixture {};

TEST_F(ConversionStates, EmptyNoteHoldsNothingAndUndoDoesNothing) {
    Start();
    Press(kKeyF1, kShift);
    // The empty note stores nothing, so the next Ctrl+F1 finds no undo text and writes nothing;
    // the Tag keeps its initial empty value.
    EXPECT_EQ(state.Global.UndoText, u"");
    Press(kKeyF1, kCtrl);
    EXPECT_EQ(note.textWrites, 0);
    EXPECT_EQ(note.Tag(), u"");
}

TEST_F(ConversionStates, HeldUndoBlocksTheNextConversionUntilUndone) {
    Load("une ligne");
    Press(kKeyF1, kShift);
    // The caret goes to the end so the typed line follows the text.
    note.SetSelStart(note.TextLength());
    note.Type(u"\r\nsuite");
    // The held undo text blocks this conversion, so the new CR LF stays.
    Press(kKeyF1, kShift);
    EXPECT_EQ(note.GetText(), u"une ligne\r\nsuite");
    EXPECT_EQ(state.Global.UndoText, u"une ligne");

    Press(kKeyF1, kCtrl);
    EXPECT_EQ(note.GetText(), u"une ligne");
    // Undo emptied the slot, so converting again stores the text anew.
    Press(kKeyF1, kShift);
    EXPECT_EQ(state.Global.UndoText, u"une ligne");
}

TEST_F(ConversionStates, UndoDropsWhatWasTypedSinceAndASecondUndoDoesNothing) {
    Load("ab\r\ncd");
    Press(kKeyF1, kShift);
    note.Type(u"tapé");
    Press(kKeyF1, kCtrl);
    EXPECT_EQ(note.GetText(), u"ab\r\ncd");
    const int writes = note.textWrites;
    // The first undo emptied the slot, so the second Ctrl+F1 makes no write.
    Press(kKeyF1, kCtrl);
    EXPECT_EQ(note.textWrites, writes);
    EXPECT_EQ(note.GetText(), u"ab\r\ncd");
}

TEST_F(ConversionStates, SavedNoteHoldsTheConvertedText) {
    Load("a\r\nb");
    Press(kKeyF1, kShift);
    // F3 saves because the conversion marked the note, and the file holds <BR> with no CR LF left.
    Press(kKeyF3);
    EXPECT_EQ(File(kNotePath), "a<BR>b");
}

TEST(HtmlLineBreaks, NothingWhenTheTextHoldsNoPair) {
    // nullopt rather than the unchanged text signals nothing to replace, matching the key tests
    // where such a note gets no write.
    EXPECT_EQ(WithHtmlLineBreaks(u"a\rb\nc"), std::nullopt);
    EXPECT_EQ(WithHtmlLineBreaks(u""), std::nullopt);
    // The trailing lone CR stays as it is.
    EXPECT_EQ(WithHtmlLineBreaks(u"\r\n\r"), Text(u"<BR>\r"));
}

}  // namespace
