#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/FolderContract.h"

namespace contract {

// A file system with a folder that the user may write, `writable`, empty at the start, the
// system's separator, and a way to give a file the read-only mark as the system's own tools
// do it.
struct FileSystemDriver {
    platform::FileSystem& files;
    platform::Text writable;
    char16_t separator;
    std::function<void(const platform::Text& path)> makeReadOnly;
};

// The same steps on every file system, beside those of FolderSteps. Each answer is one
// character (see Answer), groups of steps are parted by a blank, so that every platform gives
// the very same line, the kinds of failures included.
inline std::string FileSystemSteps(const FileSystemDriver& driver) {
    platform::FileSystem& files = driver.files;
    const auto at = [&driver](const platform::Text& name) {
        return driver.writable + driver.separator + name;
    };
    const auto answer = [](const auto& outcome) { return Answer(outcome); };
    std::string line;

    // Every byte comes back, whatever it is; an empty file is a file.
    const platform::Bytes odd("l1\r\nl2\nl3\r\0\xFF\xFE\x80 \xC3\xA9", 18);
    line += answer(files.WriteAll(at(u"n.txt"), odd));
    line += answer(files.ReadAll(at(u"n.txt")) == platform::Bytes(odd));
    line += answer(files.Size(at(u"n.txt")) == std::optional<std::uint64_t>(18));
    line += answer(files.WriteAll(at(u"vide.txt"), ""));
    line += answer(files.ReadAll(at(u"vide.txt")) == platform::Bytes());
    line += answer(files.Size(at(u"vide.txt")) == std::optional<std::uint64_t>(0));
    line += answer(files.IsOrdinaryFile(at(u"vide.txt")));
    line += ' ';

    // Names beyond ASCII; names that hold no file.
    const platform::Text accented = u"r\u00E9sum\u00E9 \U0001F384.txt";
    line += answer(files.WriteAll(at(accented), "x"));
    line += answer(files.ReadAll(at(accented)) == platform::Bytes("x"));
    line += answer(files.IsOrdinaryFile(at(accented)));
    line += answer(files.WriteAll(at(platform::Text(u"a\0b", 3)), "x"));
    line += answer(files.ReadAll(at(platform::Text(u"a\0b", 3))));
    line += answer(files.IsOrdinaryFile(at(u"a")));
    line += answer(files.ReadAll(u""));
    line += answer(files.WriteAll(u"", "x"));
    line += ' ';

    // A folder is no file.
    line += answer(files.IsOrdinaryFile(driver.writable));
    line += answer(files.Size(driver.writable).has_value());
    line += answer(files.Stamp(driver.writable).has_value());
    line += answer(files.IsOrdinaryFile(at(u"absent")));
    line += answer(files.Size(at(u"absent")).has_value());
    line += answer(files.Stamp(at(u"absent")).has_value());
    line += ' ';

    // Another content, another stamp; the same file read again, the same stamp.
    const auto first = files.Stamp(at(u"n.txt"));
    line += answer(first.has_value() && first == files.Stamp(at(u"n.txt")));
    line += answer(files.WriteAll(at(u"n.txt"), "autre texte"));
    const auto second = files.Stamp(at(u"n.txt"));
    line += answer(second.has_value() && second != first && second->size == 11);
    line += ' ';

    // A rename never replaces; a removal is done once the file is gone.
    line += answer(files.RenameWithoutReplacing(at(u"vide.txt"), at(u"n.txt")));
    line += answer(files.ReadAll(at(u"n.txt")) == platform::Bytes("autre texte"));
    line += answer(files.RenameWithoutReplacing(at(u"vide.txt"), at(u"plein.txt")));
    line += answer(files.IsOrdinaryFile(at(u"vide.txt")));
    line += answer(files.IsOrdinaryFile(at(u"plein.txt")));
    line += answer(files.Remove(at(u"plein.txt")));
    line += answer(files.IsOrdinaryFile(at(u"plein.txt")));
    line += answer(files.Remove(at(u"plein.txt")));
    line += answer(files.Remove(driver.writable));
    line += ' ';

    // A read-only file is read, not written; the program's own files are replaced whatever
    // the mark, as a rename over them replaces them.
    driver.makeReadOnly(at(u"n.txt"));
    line += answer(files.ReadAll(at(u"n.txt")) == platform::Bytes("autre texte"));
    line += answer(files.WriteAll(at(u"n.txt"), "x"));
    line += answer(files.ReadAll(at(u"n.txt")) == platform::Bytes("autre texte"));
    line += answer(files.WritePrivateFile(at(u"priv.ini"), "priv\xE9"));
    line += answer(files.ReadPrivateFile(at(u"priv.ini")) == platform::Bytes("priv\xE9"));
    line += answer(files.IsOrdinaryFile(at(u"priv.ini")));
    driver.makeReadOnly(at(u"priv.ini"));
    line += answer(files.WritePrivateFile(at(u"priv.ini"), "neuf"));
    line += answer(files.ReadPrivateFile(at(u"priv.ini")) == platform::Bytes("neuf"));
    line += answer(files.ReadPrivateFile(at(u"absent")));
    return line;
}

inline const std::string kFileSystemStepsExpected =
    "1111111 111BB0BB 000000 111 E1101101F 1D111111N";

}  // namespace contract
