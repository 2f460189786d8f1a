#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>

#include "platform/Text.h"
#include "platform/TextCodec.h"

class QPlainTextEdit;

namespace platform::qt {

class BreakDocument;

// Puts a long text into a text box in steps, so that the window shows the start of a big note
// at once: the first step goes in when the text is written, the rest a step at a time once the
// box has been painted, between the events of the loop.
//
// A partly loaded text is never seen or changed: whatever reads or writes the box's text calls
// Complete() first, and so does every key, input-method, mouse, wheel and drag event aimed at the
// box, its viewport or its scroll bar, before the box handles it. While an assistive technology
// is listening, the text goes in whole, since it reads the document directly.
//
// The steps after the first are the box's own doing: they run inside `quietDepth`, which the box
// counts as its own changes, and outside the undo history.
//
// A text still in its file's bytes is decoded a step at a time as it goes in, so that only the
// first step's characters are decoded before the window shows.
class StagedLoad : public QObject {
public:
    // Characters put in by the first step and by each later one; a step ends at a line break
    // when one comes soon after its size, and never between the CR and LF of a pair or the two
    // halves of a surrogate pair. The first step is cut to a screenful of the box's font when
    // that is smaller.
    struct Steps {
        std::size_t first;
        std::size_t later;
    };
    static constexpr Steps kDefaultSteps{64 * 1024, 1024 * 1024};

    StagedLoad(QPlainTextEdit& box, BreakDocument& model, int& quietDepth);

    // Replaces the whole text (undo history cleared): at once when it is short, else its first
    // step now and the rest later, kept in `text`'s own storage.
    void ReplaceAll(Text text);
    // The same for a text still to be decoded; the bytes are kept, not the decoded rest.
    void ReplaceAll(EncodedText text);
    // Puts in whatever is still waiting.
    void Complete();
    bool Pending() const { return next_ < rest_.size() || !undecoded_.AtEnd(); }

    void SetSteps(Steps steps) { steps_ = steps; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Step();
    // Where the step of about `size` characters from `next_` ends in `rest_`, once as much of
    // the text is decoded as StepEnd looks at.
    std::size_t DecodeStep(std::size_t size);
    void Append(std::size_t end);
    // Lets go of the text once all of it is in.
    void Finish();
    void Watch(QObject* target);

    QPlainTextEdit& box_;
    BreakDocument& model_;
    int& quietDepth_;
    Steps steps_ = kDefaultSteps;
    // Decoded characters from `next_` on wait in `rest_`, the characters after them in
    // `undecoded_`.
    Text rest_;
    std::size_t next_ = 0;
    EncodedText undecoded_;
    QTimer stepTimer_;
    QTimer latestStart_;
};

// Where a step of about `size` characters from `from` ends in `text`: just after a line break
// found within a step's size beyond `from + size`, else at `from + size` moved back off a
// CR LF pair or a surrogate pair; never before `from + 1` nor beyond the text.
std::size_t StepEnd(TextView text, std::size_t from, std::size_t size);

}  // namespace platform::qt
