#include "mainwindow/RecoveryCopy.h"

#include <algorithm>
#include <new>
#include <string>

#include "helpers/DatedName.h"
#include "helpers/Folders.h"
#include "helpers/ReportFailure.h"
#include "mainwindow/RecoveryRecord.h"

namespace mainwindow {

namespace {

using platform::Text;

constexpr int kMostNamesAside = 100;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Bytes that announce UTF-8 and are not: something else wrote or damaged them.
bool Damaged(const platform::Bytes& bytes, const platform::DecodedText& decoded) {
    return bytes.starts_with(kUtf8Mark) && decoded.encoding != platform::TextEncoding::Utf8WithBom;
}

// A copy's text, in its bytes and decoded, and the record of the note file it was typed over.
struct ReadBack {
    RecordedCopy bytes;
    platform::DecodedText decoded;
};

std::optional<ReadBack> ReadCopy(platform::FileSystem& files, const Text& path) {
    try {
        // Only the user's own file: a copy planted by someone else is not the user's text.
        platform::FileResult<platform::Bytes> bytes = files.ReadPrivateFile(path);
        if (!bytes) {
            return std::nullopt;
        }
        RecordedCopy copy = SplitRecord(std::move(*bytes));
        if (copy.text.empty()) {
            return std::nullopt;
        }
        platform::DecodedText decoded = platform::DecodeText(copy.text);
        if (Damaged(copy.text, decoded)) {
            return std::nullopt;
        }
        return ReadBack{std::move(copy), std::move(decoded)};
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // more than this machine can hold
    }
}

}  // namespace

Text RecoveryPathFor(const Text& notePath, char16_t separator) {
    const Text folder = helpers::FolderOf(notePath, separator);
    return folder + u"." + notePath.substr(folder.size()) + u".recovery";
}

RecoveryCopy::RecoveryCopy(platform::Services services, platform::TextBox& note,
                           note::NoteFile& noteFile)
    : services_(services), note_(note), noteFile_(noteFile) {}

void RecoveryCopy::Attach(const Text& notePath, std::vector<Text> fallbackFolders) {
    notePath_ = notePath;
    fallbackFolders_ = std::move(fallbackFolders);
    path_ = RecoveryPathFor(notePath, services_.app.PathSeparator());
    timer_ = services_.clock.MakeTimer([this] { WriteCopy(); });
    noteFile_.OnWritten([this] { NoteWritten(); });
}

bool RecoveryCopy::Restore() {
    const std::optional<std::uint64_t> size = services_.files.Size(path_);
    if (!size) {
        return false;
    }
    const bool tooLarge = *size > kLargestRecoveryCopy;
    const auto copy = tooLarge ? std::nullopt : ReadCopy(services_.files, path_);
    if (!copy) {
        // Told to the log only: the note file is read as usual, and the copy stays aside.
        services_.log.FileFailure(
            platform::FileAttempt{platform::FileOperation::Read, path_}.Refused(
                platform::FileFault::Other,
                tooLarge ? u"larger than the 256 MiB a note may hold: set aside"
                         : u"damaged, empty, unreadable or not the user's own: set aside"));
        SetAside();
        return false;
    }
    const std::optional<platform::FileStamp> noteNow = services_.files.Stamp(notePath_);
    if (copy->bytes.record && NoteChangedSince(*copy->bytes.record, noteNow)) {
        KeepBesideTheNote(copy->bytes.text);
        return false;
    }
    platform::DecodedText recovered = copy->decoded;
    if (recovered.text.empty()) {
        recovered.encoding = platform::TextEncoding::Windows1252;  // the mark was only a marker
    }
    noteFile_.LoadRecovered(recovered, noteNow);
    return true;
}

// The note file changed after the copy's text was typed over it (another editor, a copy from
// another machine): neither wins in silence. The note is read as it is, and the copy's text is
// kept beside it under a dated name that the user is told of.
void RecoveryCopy::KeepBesideTheNote(const platform::Bytes& text) {
    const platform::FileResult<Text> kept =
        helpers::WriteUnderDatedName(services_.files, notePath_, services_.os.LocalTime(), text);
    const Text changed =
        u"La note a changé depuis la dernière session : le texte qui n'y avait "
        u"pas été enregistré ";
    if (services_.log.Succeeded(kept)) {
        static_cast<void>(services_.log.Succeeded(services_.files.Remove(path_)));
        helpers::ReportFailure(services_, changed + u"a été placé dans le fichier " + *kept + u".");
        return;
    }
    // The copy stays as it is, untouched by this run, and the next start asks again.
    mayWrite_ = false;
    helpers::ReportFailure(services_, changed + u"est resté dans le fichier " + path_ + u".");
}

void RecoveryCopy::SetAside() {
    for (int attempt = 1; attempt <= kMostNamesAside; ++attempt) {
        const Text aside =
            path_ + u".damaged" +
            (attempt == 1 ? Text() : u"-" + platform::Ascii(std::to_string(attempt)));
        const platform::FileDone renamed = services_.files.RenameWithoutReplacing(path_, aside);
        if (renamed) {
            return;
        }
        if (!services_.files.Size(aside)) {
            // The name was free: the folder refuses the rename itself, and this run goes without
            // a recovery copy, which nobody is told of but the log.
            services_.log.FileFailure(renamed.Error());
            break;
        }
    }
    mayWrite_ = false;
}

void RecoveryCopy::NoteChanged() {
    if (!timer_ || !mayWrite_) {
        return;
    }
    const std::int64_t now = services_.clock.Now();
    if (!unsavedSince_) {
        unsavedSince_ = now;
    }
    const std::int64_t due = std::min(now + kRecoveryPause, *unsavedSince_ + kRecoveryLongestWait);
    timer_->Start(due - now);
}

bool RecoveryCopy::Unsaved() const {
    return note_.Tag() == note::kModified;
}

void RecoveryCopy::WriteCopy() {
    unsavedSince_.reset();
    // A text just loaded, or saved since the change, is in the note file already.
    if (!Unsaved()) {
        return;
    }
    Text text = note_.GetText();
    const platform::TextEncoding encoding = CopyEncoding(text);
    services_.writer.Write(path_, std::move(text), encoding, RecordBytes({noteFile_.KnownStamp()}));
}

platform::TextEncoding RecoveryCopy::CopyEncoding(const Text& text) const {
    // An empty note is kept as the bare UTF-8 mark, since an empty copy counts as damaged.
    return text.empty() ? platform::TextEncoding::Utf8WithBom : noteFile_.Encoding();
}

void RecoveryCopy::NoteWritten() {
    if (!mayWrite_) {
        return;
    }
    unsavedSince_.reset();
    timer_->Stop();
    services_.writer.Remove(path_);
}

UnsavedText RecoveryCopy::Close() {
    using Place = UnsavedText::Place;
    if (!timer_) {
        return {};
    }
    timer_->Stop();
    unsavedSince_.reset();
    // The copy written last must be this one, not a background write that was still waiting.
    services_.writer.Finish();
    if (!Unsaved()) {
        return {};
    }
    const Text text = note_.GetText();
    if (mayWrite_ && services_.writer.WriteNow(path_, text, CopyEncoding(text),
                                               RecordBytes({noteFile_.KnownStamp()}))) {
        return {Place::RecoveryCopy, path_};
    }
    if (auto kept = WriteFallback(text)) {
        return {Place::Fallback, std::move(*kept)};
    }
    return {Place::Nowhere, Text()};
}

// The note's own name, dated, in the first of the user's folders that takes it: a visible file
// the user is told of, and that no later run touches.
std::optional<Text> RecoveryCopy::WriteFallback(const Text& text) {
    const char16_t separator = services_.app.PathSeparator();
    const Text noteName = notePath_.substr(helpers::FolderOf(notePath_, separator).size());
    const platform::Bytes bytes = platform::EncodeText(text, noteFile_.Encoding());
    const platform::DateTime now = services_.os.LocalTime();
    platform::FileSystem& files = services_.files;
    for (const Text& folder : fallbackFolders_) {
        const platform::FileDone made = files.CreateFolders(folder);
        if (!services_.log.Succeeded(made)) {
            continue;
        }
        platform::FileResult<Text> kept =
            helpers::WriteUnderDatedName(files, folder + noteName, now, bytes);
        if (services_.log.Succeeded(kept)) {
            return std::move(*kept);
        }
    }
    return std::nullopt;
}

}  // namespace mainwindow
