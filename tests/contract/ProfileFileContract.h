#pragma once

#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/FolderContract.h"
#include "platform/ProfileFile.h"

namespace contract {

// The settings file read and written through a platform's files: `writable` a folder the
// user may write, `unwritable` an existing one the user may not, both empty at the start.
struct ProfileFileDriver {
    platform::FileSystem& files;
    platform::Text writable;
    platform::Text unwritable;
    char16_t separator;
    std::function<void(const platform::Text& path)> makeReadOnly;
};

// A settings file made by hand, or by another system's copy of the program: line feeds alone
// and CR LF, a comment, a section the program does not know, quotes, an empty value, a value
// in the single-byte code page.
inline const platform::Bytes kHandMadeSettings =
    "; r\xE9glages\n[Inconnue]\r\nx = 'y'\n[fiche]\r\nPolice=\"Comic Sans MS\"\r\n"
    "Fiche_Caption=\x93Mes notes\x94\r\nC_Ital=\r\n\r\n[Fin]\r\nz=1";

// Each answer is one character (see Answer); groups of steps are parted by a blank.
inline std::string ProfileFileSteps(const ProfileFileDriver& driver) {
    platform::FileSystem& files = driver.files;
    // Through the file as the program holds it: each write is flushed at once, so that every
    // step meets the disk.
    platform::HeldProfileFile profile(files);
    const auto write = [&profile](platform::TextView section, platform::TextView key,
                                  platform::TextView value, const platform::Text& path) {
        const platform::FileDone held = profile.WriteString(section, key, value, path);
        return held ? profile.Flush() : held;
    };
    const auto in = [&driver](const platform::Text& folder, const platform::Text& name) {
        return folder + driver.separator + name;
    };
    const auto answer = [](const auto& outcome) { return Answer(outcome); };
    const auto read = [&profile](const platform::Text& path, platform::TextView section,
                                 platform::TextView key) {
        return profile.GetString(section, key, u"d\u00E9faut", 255, path);
    };
    std::string line;

    // No file: the default, and no file made by reading.
    const platform::Text absent = in(driver.writable, u"absent.ini");
    line += answer(read(absent, u"fiche", u"Police") == u"d\u00E9faut");
    line += answer(files.IsOrdinaryFile(absent));
    line += ' ';

    // The first write makes the file, under a name beyond ASCII too.
    const platform::Text made = in(driver.writable, u"r\u00E9glages \U0001F384.ini");
    line += answer(write(u"fiche", u"Police", u"Arial", made));
    line += answer(files.ReadAll(made) == platform::Bytes("[fiche]\r\nPolice=Arial\r\n"));
    line += answer(read(made, u"FICHE", u"police") == u"Arial");
    line += ' ';

    // A hand-made file reads as the profile routines read it, and a write changes its one
    // line: every other byte stays.
    const platform::Text hand = in(driver.writable, u"papirel.ini");
    line += answer(files.WriteAll(hand, kHandMadeSettings));
    line += answer(read(hand, u"fiche", u"Police") == u"Comic Sans MS");
    line += answer(read(hand, u"fiche", u"Fiche_Caption") == u"\u201CMes notes\u201D");
    line += answer(read(hand, u"fiche", u"C_Ital").empty());
    line += answer(read(hand, u"inconnue", u"X") == u"y");
    line += answer(read(hand, u"Fin", u"z") == u"1");
    line += answer(read(hand, u"fiche", u"absente") == u"d\u00E9faut");
    line += answer(write(u"fiche", u"C_Ital", u"1", hand));
    platform::Bytes expected = kHandMadeSettings;
    expected.replace(expected.find("C_Ital=\r\n"), 9, "C_Ital=1\r\n");
    line += answer(files.ReadAll(hand) == expected);
    // After an unended last line, the file's first line ending, here a line feed.
    line += answer(write(u"Fin", u"neuf", u"\u00E9t\u00E9", hand));
    line += answer(files.ReadAll(hand) == expected + "\nneuf=\xE9t\xE9\n");
    line += ' ';

    // Refusals leave everything as it was.
    line += answer(read(driver.writable, u"fiche", u"Police") == u"d\u00E9faut");
    line += answer(write(u"fiche", u"Police", u"Arial", driver.writable));
    const platform::Text refused = in(driver.unwritable, u"papirel.ini");
    line += answer(write(u"fiche", u"Police", u"Arial", refused));
    line += answer(files.IsOrdinaryFile(refused));
    line += answer(
        write(u"fiche", u"Police", u"Arial", in(in(driver.writable, u"absent"), u"papirel.ini")));
    driver.makeReadOnly(hand);
    line += answer(write(u"fiche", u"Police", u"Arial", hand));
    line += answer(files.ReadAll(hand) == expected + "\nneuf=\xE9t\xE9\n");
    line += answer(read(hand, u"fiche", u"C_Ital") == u"1");
    return line;
}

inline const std::string kProfileFileStepsExpected = "10 111 11111111111 1FD0ND11";

}  // namespace contract
