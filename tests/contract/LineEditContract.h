#pragma once

#include <string>
#include <vector>

#include "Answers.h"
#include "platform/TextBox.h"

namespace contract {

// Steps that any one-line text box (the find dialog's search box) must answer alike; each
// line is one answer. `changes` counts the box's change events.
inline std::vector<std::string> LineEditSteps(platform::TextBox& box, const int& changes) {
    Answers answers;
    const auto note = [&answers](const std::string& what, bool ok) { answers.Note(what, ok); };
    using namespace std::string_literals;
    note("starts empty", box.GetText().empty() && box.TextLength() == 0);
    note("starts with the caret at 0", box.SelStart() == 0 && box.SelLength() == 0);
    box.SetText(u"");
    note("empty over empty no change", changes == 0);

    // A search text taken from the note's selection keeps its line breaks, so that it still
    // finds them.
    const platform::Text breaks = u"fin\r\nd\u00E9but\nsuite\r\U0001F384"s;
    box.SetText(breaks);
    note("line breaks kept", box.GetText() == breaks);
    note("length counts units", box.TextLength() == static_cast<std::int32_t>(breaks.size()));
    note("caret at start after set", box.SelStart() == 0 && box.SelLength() == 0);
    note("one change", changes == 1);
    box.SetText(breaks);
    note("same text no change", changes == 1);
    box.SetSelStart(3);
    box.SetSelLength(2);
    note("pair selected as two", box.SelText() == u"\r\n");

    box.SetText(u"un mot");
    box.SetSelStart(3);
    box.SetSelLength(99);
    note("length stops at the end", box.SelStart() == 3 && box.SelLength() == 3);
    note("selected text", box.SelText() == u"mot");
    box.SetSelStart(99);
    note("start clamped high", box.SelStart() == 6 && box.SelLength() == 0);
    box.SetSelStart(-1);
    note("start clamped low", box.SelStart() == 0 && box.SelLength() == 0);
    box.SetSelStart(3);
    box.SetSelLength(-2);
    note("negative length is none", box.SelStart() == 3 && box.SelLength() == 0);

    int before = changes;
    box.SetSelStart(3);
    box.SetSelLength(3);
    note("selecting no change", changes == before);
    box.SetSelText(u"autre");
    note("replaced", box.GetText() == u"un autre");
    note("caret after insert", box.SelStart() == 8 && box.SelLength() == 0);
    note("replace is one change", changes == before + 1);
    box.SetSelText(u"");
    note("empty insert no change", changes == before + 1 && box.GetText() == u"un autre");
    box.SetSelStart(3);
    box.SetSelLength(5);
    box.SetSelText(u"autre");
    note("same words over themselves no change",
         changes == before + 1 && box.SelStart() == 8 && box.SelLength() == 0);
    box.SetSelStart(0);
    box.SetSelText(u"\r\n");
    note("break inserted", box.GetText() == u"\r\nun autre" && box.SelStart() == 2);

    before = changes;
    box.SetText(u"");
    note("emptied", box.GetText().empty() && box.SelStart() == 0 && changes == before + 1);

    // No length limit of its own: the toolkits' defaults would cut at 32,767 characters.
    const platform::Text longText(40000, u'x');
    box.SetText(longText);
    box.SetSelStart(40000);
    box.SetSelText(u"y");
    note("no length limit", box.GetText() == longText + u"y" && box.TextLength() == 40001);
    return answers.Lines();
}

// Every step answers yes.
inline void CheckLineEditSteps(platform::TextBox& box, const int& changes) {
    ExpectAllYes(LineEditSteps(box, changes));
}

}  // namespace contract
