#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Environment.h"
#include "platform/FileSystem.h"

namespace contract {

inline platform::Text Widen(const std::string& ascii) {
    return platform::Text(ascii.begin(), ascii.end());
}

// One character for an answer: '1' and '0' for yes and no, '1' for an operation done, and for
// one that failed a letter for the kind of failure, which every system must name alike.
inline char Answer(bool yes) {
    return yes ? '1' : '0';
}

template <typename T>
char Answer(const platform::FileResult<T>& result) {
    using platform::FileFault;
    if (result) {
        return '1';
    }
    switch (result.Error().fault) {
        case FileFault::NotFound:
            return 'N';
        case FileFault::Denied:
            return 'D';
        case FileFault::ReadOnlyFileSystem:
            return 'R';
        case FileFault::NoSpace:
            return 'S';
        case FileFault::TooLarge:
            return 'T';
        case FileFault::NotAFile:
            return 'F';
        case FileFault::BadName:
            return 'B';
        case FileFault::AlreadyExists:
            return 'E';
        case FileFault::Other:
            break;
    }
    return 'O';
}

// The same steps on every file system, below `root`, where "w" is a folder the user may
// write, "ro" one the user may not, "w/f" a file and nothing else exists. Each answer is one
// character, so that every platform must give the very same line, reasons of failures
// included. Paths are joined with the system's own separator.
inline std::string FolderSteps(platform::FileSystem& files, const std::string& root,
                               char separator = '/') {
    const auto at = [&root, separator](std::string path) {
        for (char& c : path) {
            c = c == '/' ? separator : c;
        }
        return Widen(root + separator + path);
    };
    const auto answer = [](const auto& outcome) { return Answer(outcome); };
    std::string line;
    line += answer(files.IsWritableFolder(at("w")));
    line += answer(files.IsWritableFolder(at("w/")));
    line += answer(files.IsWritableFolder(at("ro")));
    line += answer(files.IsWritableFolder(at("w/f")));
    line += answer(files.IsWritableFolder(at("w/gone")));
    line += ' ';
    line += answer(files.WriteAll(at("w/gone/a/b/n.txt"), "note"));
    line += answer(files.CreateFolders(at("w/gone/a/b/")));
    line += answer(files.IsWritableFolder(at("w/gone/a")));
    line += answer(files.WriteAll(at("w/gone/a/b/n.txt"), "note"));
    line += answer(files.CreateFolders(at("w/gone/a/b")));
    line += answer(files.ReadAll(at("w/gone/a/b/n.txt")) == platform::Bytes("note"));
    line += ' ';
    line += answer(files.CreateFolders(at("w")));
    line += answer(files.CreateFolders(at("ro/x")));
    line += answer(files.IsWritableFolder(at("ro/x")));
    line += answer(files.CreateFolders(at("w/f/x")));
    line += answer(files.CreateFolders(at("w/f")));
    line += ' ';
    line += answer(files.WriteAll(at("ro/n.txt"), "note"));
    line += answer(files.ReadAll(at("w/missing")));
    line += answer(files.ReadAll(at("w/f/x")));
    line += answer(files.ReadAll(at("w")));
    line += answer(files.WriteAll(at("w"), "note"));
    line += answer(files.WriteAll(at("w/f/x"), "note"));
    line += answer(files.Remove(at("w/missing")));
    line += answer(files.RenameWithoutReplacing(at("w/missing"), at("w/other")));
    line += answer(files.RenameWithoutReplacing(at("w/gone/a/b/n.txt"), at("w/f")));
    return line;
}

inline const std::string kFolderStepsExpected = "11000 N11111 1D0NE DNNFFN1NE";

// What every environment answers once PAPIREL_EMPTY is set to the empty text, PAPIREL_SET to
// "/données" and PAPIREL_UNSET is not set: unset, empty and set differ.
inline void ExpectVariables(const platform::Environment& environment) {
    EXPECT_EQ(environment.Variable(u"PAPIREL_UNSET"), std::nullopt);
    EXPECT_EQ(environment.Variable(u"PAPIREL_EMPTY"), platform::Text());
    EXPECT_EQ(environment.Variable(u"PAPIREL_SET"), platform::Text(u"/données"));
}

// Names that no system can hold a variable under.
inline void ExpectNoVariableNamed(const platform::Environment& environment) {
    EXPECT_EQ(environment.Variable(u""), std::nullopt);
    EXPECT_EQ(environment.Variable(u"PAPIREL_SET=x"), std::nullopt);
}

}  // namespace contract
