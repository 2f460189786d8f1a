#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "note/NoteFile.h"
#include "platform/Services.h"
#include "platform/TextBox.h"

namespace mainwindow {

// After a change the copy is written once the typing pauses this long...
inline constexpr std::int64_t kRecoveryPause = 1000;
// ...and, while the typing goes on without a pause, at the latest this long after the first
// change it does not hold yet.
inline constexpr std::int64_t kRecoveryLongestWait = 10000;
// A copy larger than this is not a note this program wrote (the largest note, in UTF-8, with
// its record); it is set aside, not loaded.
inline constexpr std::uint64_t kLargestRecoveryCopy = note::kLargestNote + 4096;

// The hidden file beside the note that holds the copy: ".papirel.txt.recovery" for
// "papirel.txt".
platform::Text RecoveryPathFor(const platform::Text& notePath, char16_t separator);

// Where the text that the note file lacks is kept once the program has done what it could.
struct UnsavedText {
    enum class Place {
        NoteFile,      // nothing is missing: the note file holds the text
        RecoveryCopy,  // the copy beside the note, which the next start brings back
        Fallback,      // a dated file in one of the user's own folders, which the user is told of
        Nowhere,       // nothing could be written: the text is only in the window
    };
    Place place = Place::NoteFile;
    platform::Text path;
};

// A copy of the note that the note file has not taken yet, written in the background soon
// after each change, so that a crash, a kill or a power cut loses at most the last seconds of
// typing. The copy exists only while the note file lacks the text: a write of the note file
// removes it, so a copy found at start-up comes from a run that did not end cleanly.
class RecoveryCopy {
public:
    RecoveryCopy(platform::Services services, platform::TextBox& note, note::NoteFile& noteFile);

    // The note's path is known: the copy lives beside it from now on. `fallbackFolders` take the
    // text at the end when the note's folder takes nothing, tried in their order.
    void Attach(const platform::Text& notePath, std::vector<platform::Text> fallbackFolders);

    // At start-up, before the note file is read: a copy left behind is put in the box in place
    // of the note file's text, whose flag becomes "True"; the note file is not touched. False
    // when there is none, or when it is empty, unreadable, damaged or too large: such a copy
    // is renamed aside, never deleted, and the note file is read as usual. False too when the
    // note file changed since the copy's text was typed over it: the copy's text is kept beside
    // the note under a dated name, the user is told where, and the note file is read.
    bool Restore();

    // After each change of the note.
    void NoteChanged();

    // At the end: waits for the background writes; the copy goes when the note file holds the
    // text, and otherwise holds the text that the note file could not take. When the copy cannot
    // be written either, the text goes under a dated name into the first fallback folder that
    // takes it. Each failure is logged; the result says where the text is.
    UnsavedText Close();

private:
    void WriteCopy();
    platform::TextEncoding CopyEncoding(const platform::Text& text) const;
    std::optional<platform::Text> WriteFallback(const platform::Text& text);
    void NoteWritten();
    void SetAside();
    void KeepBesideTheNote(const platform::Bytes& text);
    bool Unsaved() const;

    platform::Services services_;
    platform::TextBox& note_;
    note::NoteFile& noteFile_;
    platform::Text path_;
    platform::Text notePath_;
    std::vector<platform::Text> fallbackFolders_;
    std::unique_ptr<platform::Timer> timer_;
    std::optional<std::int64_t> unsavedSince_;
    // False once a copy found at start-up could neither be used nor set aside: it stays as it
    // is, untouched by this run.
    bool mayWrite_ = true;
};

}  // namespace mainwindow
