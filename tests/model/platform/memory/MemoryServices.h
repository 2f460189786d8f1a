#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/Services.h"
#include "platform/memory/MemoryBackgroundWriter.h"
#include "platform/memory/MemoryClock.h"
#include "platform/memory/MemoryInstanceLock.h"

namespace platform::memory {

class MemoryApplication : public Application {
public:
    Text Path() const override { return path; }
    Text ExeName() const override { return exeName; }
    Text Title() const override { return title; }
    void SetTitle(const Text& newTitle) override { title = newTitle; }
    char16_t PathSeparator() const override { return separator; }
    void End() override { ++ends; }

    Text path = u"/opt/notes";
    Text exeName = u"papirel";
    Text title = u"papirel";
    char16_t separator = u'/';
    int ends = 0;
};

// A screen of 1024 by 768 pixels at 96 pixels per inch unless a test says otherwise, with
// no panel: its work area is the whole screen. A test that attaches, removes or moves screens
// changes `workAreas`, the primary screen's first.
class MemoryScreen : public Screen {
public:
    double Width() const override { return width; }
    double Height() const override { return height; }
    std::vector<Place> WorkAreas(const Window& /*window*/) const override { return workAreas; }
    void SetMousePointer(MousePointer pointer) override { pointers.push_back(pointer); }

    double width = 15360;
    double height = 11520;
    std::vector<Place> workAreas{{0, 0, 15360, 11520}};
    std::vector<MousePointer> pointers;
};

// Holds text, a picture (anything that is not text) or nothing.
class MemoryClipboard : public Clipboard {
public:
    bool HasText() const override { return text.has_value(); }
    Text GetText() const override { return text.value_or(Text()); }
    void SetText(const Text& newText) override {
        text = newText;
        picture = false;
    }
    void Clear() override {
        text.reset();
        picture = false;
    }
    void SetPicture() {
        text.reset();
        picture = true;
    }

    std::optional<Text> text;
    bool picture = false;
};

struct ShownMessage {
    Text prompt;
    MessageStyle style;
    std::optional<Text> title;
};

class MemoryMessageBoxes : public MessageBoxes {
public:
    void Show(const Text& prompt, MessageStyle style,
              const std::optional<Text>& title = std::nullopt) override;

    std::vector<ShownMessage> shown;
    // Runs while a box is open, as if the user looked before pressing OK.
    std::function<void(const ShownMessage&)> whileOpen;
};

class MemoryKeySender : public KeySender {
public:
    void Send(const Text& keys) override { sent.push_back(keys); }
    std::vector<Text> sent;
};

// The test decides what the user chooses: nothing set means the user cancels.
class MemoryFontChooser : public FontChooser {
public:
    bool Choose(FontChoice& font, int flags) override;

    std::optional<FontChoice> answer;
    std::vector<FontChoice> offered;
    std::vector<int> flagsSeen;
    std::function<void()> whileOpen;
};

// Files in memory. Every folder exists unless it is listed in `missingFolders`, which nothing
// can be written into until CreateFolders makes it; a file whose name starts with a dot is
// hidden from the look-up, as on Linux. Folders are named without their closing separator.
// Refusals give the reasons a Linux system gives an ordinary user: its errno codes and their
// descriptions.
class MemoryFileSystem : public FileSystem {
public:
    FileResult<Bytes> ReadAll(const Text& path) override;
    FileDone WriteAll(const Text& path, const Bytes& bytes) override;
    // Refuses the paths in `links` and `othersFiles`, as the real systems refuse a link and a
    // file of another owner.
    FileResult<Bytes> ReadPrivateFile(const Text& path) override;
    // Replaces a read-only file, a link or another's file too, as a rename over it does.
    FileDone WritePrivateFile(const Text& path, const Bytes& bytes) override;
    bool IsOrdinaryFile(const Text& path) override;
    std::optional<std::uint64_t> Size(const Text& path) override;
    // The file number stands for the bytes and the time for the count of writes, so that a
    // test that puts other bytes in place changes the stamp as another program would.
    std::optional<FileStamp> Stamp(const Text& path) override;
    FileDone Remove(const Text& path) override;
    FileDone RenameWithoutReplacing(const Text& from, const Text& to) override;
    // The files of the folder named ".papirel-" and more, but another user's or a link.
    void RemoveLeftovers(const Text& folder) override;
    bool IsWritableFolder(const Text& folder) override;
    // A missing folder is made when the nearest folder above it that exists is writable; the
    // folders made join `directories` and leave `missingFolders`.
    FileDone CreateFolders(const Text& folder) override;

    std::map<Text, Bytes> files;
    // Sizes that files claim instead of their bytes' count, for files too large to hold.
    std::map<Text, std::uint64_t> claimedSizes;
    std::set<Text> directories;
    std::set<Text> missingFolders;
    // Faults a test plants: files that may not be read, folders and files that may not be
    // written (permission denied), folders on a full disk (no space left) and on a read-only
    // mount (read-only file system), where nothing can be written or removed.
    std::set<Text> unreadable;
    std::set<Text> readOnlyFolders;
    std::set<Text> readOnlyFiles;
    std::set<Text> fullFolders;
    std::set<Text> readOnlyMounts;
    std::map<Text, int> writes;
    // Files whose reading takes more memory than there is: ReadAll throws std::bad_alloc.
    std::set<Text> exhausting;
    // Files that are links, and files that belong to another user.
    std::set<Text> links;
    std::set<Text> othersFiles;
};

// Keeps what the program logs, for the tests to read.
class MemoryLog : public Log {
public:
    void FileFailure(const FileError& error) override;

    std::vector<FileError> fileFailures;
    // Each failure as the real log writes it.
    std::vector<Text> lines;
};

// The environment a test sets up: variables and the account's home folder.
class MemoryEnvironment : public Environment {
public:
    std::optional<Text> Variable(const Text& name) const override;
    Text AccountHomeFolder() const override { return accountHome; }
    std::optional<Text> ApplicationDataFolder() const override { return applicationData; }

    std::map<Text, Text> variables{{u"HOME", u"/home/marie"}};
    Text accountHome = u"/home/marie";
    // Nothing, as on a system of the XDG rules; a folder plays Windows.
    std::optional<Text> applicationData;
};

class MemoryOperatingSystem : public OperatingSystem {
public:
    void InitCommonControls() override { ++initialisations; }
    std::uint32_t GetVersion() override { return version; }
    int ShellExecute(Window& owner, const Text& operation, const Text& file, int showMode) override;
    Date Today() override { return today; }
    DateTime LocalTime() override { return localTime; }
    Text DateSeparator() override { return dateSeparator; }
    Text UpperCase(Text text) override;
    Text LowerCase(const Text& text) override;

    int initialisations = 0;
    std::uint32_t version = 6 | (1 << 8);
    Date today{13, 12, 2026};
    DateTime localTime{{13, 12, 2026}, 14, 30, 5};
    Text dateSeparator = u"/";
    int shellResult = 42;
    struct ShellCall {
        Text operation;
        Text file;
        int showMode;
    };
    std::vector<ShellCall> shellCalls;
};

// One of each service, ready to hand to the windows as a Services bundle.
struct MemoryPlatform {
    MemoryApplication app;
    MemoryScreen screen;
    MemoryClipboard clipboard;
    MemoryMessageBoxes messages;
    MemoryKeySender keys;
    MemoryFontChooser fonts;
    MemoryFileSystem files;
    MemoryOperatingSystem os;
    MemoryClock clock;
    // Before the writer, which logs into it until it is gone.
    MemoryLog log;
    MemoryBackgroundWriter writer{files, log};
    MemoryInstanceLock instances;

    MemoryEnvironment environment;

    Services services() {
        return Services{app, screen, clipboard, messages,  keys,        fonts, files,
                        os,  clock,  writer,    instances, environment, log};
    }
};

}  // namespace platform::memory
