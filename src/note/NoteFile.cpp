/*
 * Moves the note between its file and the note box, and remembers the encoding and the file stamp
 * as the program last read or wrote them. ReadNoteFile fills the box and records the encoding and
 * stamp. Write first calls KeepTheirs, which compares the file's current stamp with the recorded
 * one and saves a copy of any other version. It then writes the file and records the encoding and
 * stamp again. LoadRecovered sets the same state from a recovery copy. The box's Tag carries the
 * modified flag through all of these.
 */
#include "note/NoteFile.h"

#include <new>
#include <utility>

#include "helpers/DatedName.h"
#include "helpers/Flags.h"
#include "helpers/Folders.h"
#include "helpers/ReportFailure.h"

namespace note {

std::int16_t FileExists(platform::FileSystem& files, const platform::Text& path) {
    // AsFlag turns the boolean into the -1 or 0 the header describes.
    return helpers::AsFlag(files.IsOrdinaryFile(path));
}

void NoteFile::ReadNoteFile(const platform::Text& path) {
    // Taken before the bytes: a change between the two then shows as a change later, never
    // hides one.
    const std::optional<platform::FileStamp> stampBefore = services_.files.Stamp(path);
    const platform::FileAttempt attempt{platform::FileOperation::Read, path};
    try {
        // The size test is made on the stamp, before any byte is read: a 300 MiB file is refused
        // without being read. A path that gives no stamp is still attempted with ReadAll.
        platform::FileResult<platform::Bytes> bytes =
            stampBefore && stampBefore->size > kLargestNote
                ? platform::FileResult<platform::Bytes>(TooLarge(attempt))
                : services_.files.ReadAll(path);
        // On failure the reason is logged here and the user is told. The box, `encoding_`,
        // `stamp_` and the flag all stay as they were.
        if (!services_.log.Succeeded(bytes)) {
            ReportFailure(u"Erreur lors de la tentative d'ouverture du fichier ", path);
            return;
        }
        platform::EncodedText encoded(std::move(*bytes));
        encoding_ = encoded.Encoding();
        note_.TakeEncodedText(std::move(encoded));
    } catch (const std::bad_alloc&) {
        // Running out of memory is logged as the same TooLarge fault that the size test gives.
        services_.log.FileFailure(
            attempt.Refused(platform::FileFault::TooLarge, u"more than the memory can hold"));
        ReportFailure(u"Erreur lors de la tentative d'ouverture du fichier ", path);
        return;
    }
    // The stamp is recorded only after a successful read. After a failed read `stamp_` keeps its
    // old value, nothing at first, so a later write treats the file as another program's and keeps
    // it.
    stamp_ = stampBefore;
    note_.SetTag(platform::Text(kUnmodified));
}

platform::FileError NoteFile::TooLarge(const platform::FileAttempt& attempt) {
    // 256 MiB is the 256 << 20 bytes of kLargestNote.
    return attempt.Refused(platform::FileFault::TooLarge,
                           u"larger than the 256 MiB a note may hold");
}

bool NoteFile::WriteNoteFile(const platform::Text& path) {
    std::optional<platform::Text> kept;
    const bool written = Write(path, kept);
    // Where the other version went is told even when the write below then fails.
    if (kept) {
        helpers::ReportFailure(services_,
                               u"La note a été modifiée par un autre programme : sa version a été "
                               u"placée dans le fichier " +
                                   *kept + u".");
    }
    if (!written) {
        ReportFailure(u"Erreur lors de la tentative de fermeture du fichier ", path);
        return false;
    }
    return true;
}

bool NoteFile::WriteNoteFileQuietly(const platform::Text& path) {
    std::optional<platform::Text> kept;
    return Write(path, kept);
}

// Another program wrote, replaced or made the note file since this one last read or wrote it
// (or this one never could read it): its version is kept under a dated name before ours
// replaces it. A version that cannot be kept, unreadable for one, stops the write. Nothing to
// keep when the file is gone.
platform::FileDone NoteFile::KeepTheirs(const platform::Text& path,
                                        std::optional<platform::Text>& kept) {
    const std::optional<platform::FileStamp> now = services_.files.Stamp(path);
    // The optionals are compared as a whole: a file that exists when none was recorded counts as
    // changed.
    if (!now || now == stamp_) {
        return {};
    }
    if (now->size > kLargestNote) {
        return TooLarge({platform::FileOperation::Write, path});
    }
    const platform::FileResult<platform::Bytes> theirs = services_.files.ReadAll(path);
    if (!theirs) {
        return theirs.Error();
    }
    const platform::FileResult<platform::Text> dated =
        helpers::WriteUnderDatedName(services_.files, path, services_.os.LocalTime(), *theirs);
    if (!dated) {
        return dated.Error();
    }
    kept = *dated;
    stamp_ = now;  // their version is safe: a retry does not keep it again
    return {};
}

bool NoteFile::Write(const platform::Text& path, std::optional<platform::Text>& kept) {
    // A failure to keep the other version stops everything before the note file is touched.
    const platform::FileDone theirsKept = KeepTheirs(path, kept);
    if (!services_.log.Succeeded(theirsKept)) {
        return false;
    }
    const platform::Text text = note_.GetText();
    const platform::TextEncoding encoding = platform::EffectiveEncoding(text, encoding_);
    const char16_t separator = services_.app.PathSeparator();
    // The folder is made first; Then runs the write only when that succeeded.
    const platform::FileDone written =
        helpers::MakeFolderOf(services_.files, path, separator).Then([&] {
            return services_.files.WriteAll(path, platform::EncodeText(text, encoding));
        });
    if (!services_.log.Succeeded(written)) {
        return false;
    }
    // The encoding and the stamp are taken only after a successful write. Reading the stamp back
    // makes this program's own write count as known, not as another program's change.
    encoding_ = encoding;
    stamp_ = services_.files.Stamp(path);
    note_.SetTag(platform::Text(kUnmodified));
    // The callback runs only after a successful write, after the flag is reset.
    written_();
    return true;
}

void NoteFile::LoadRecovered(const platform::DecodedText& recovered,
                             const std::optional<platform::FileStamp>& noteStamp) {
    encoding_ = recovered.encoding;
    // The given stamp becomes the known one, so the next save keeps no copy of a file that still
    // matches it.
    stamp_ = noteStamp;
    note_.SetText(recovered.text);
    note_.SetTag(platform::Text(kModified));
}

void NoteFile::ReportFailure(platform::TextView message, const platform::Text& path) {
    // The path and a closing full stop are appended to the message.
    helpers::ReportFailure(services_, platform::Text(message) + path + u".");
}

}  // namespace note
