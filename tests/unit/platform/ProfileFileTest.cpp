/*
 * Tests ProfileFile, which reads or writes one key of an INI-style file on each GetString or
 * WriteString call, against an in-memory file system. Reads must match section and key names
 * regardless of case and blanks, take the first match, and strip one pair of matching outer
 * quotes. They also decode by the text codec's detection and cut to the buffer. Writes must change
 * only the line they touch, add keys and sections in fixed places, and keep the file's encoding
 * when they can. They must leave the file as it was when they fail or refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ProfileFile.h"
#include "platform/memory/MemoryServices.h"

namespace {

using platform::Bytes;
using platform::FileFault;
using platform::ProfileFile;
using platform::Text;
using platform::TextView;

// The UTF-8 encoding of U+FEFF; files that start with it decode as UTF-8 and writes keep it.
const Bytes kMark = "\xEF\xBB\xBF";

class ProfileFileTest : public ::testing::Test {
protected:
    // The default value is one no case stores, so a missing key shows as u"défaut"; 255 is the
    // buffer size most tests read with.
    Text Read(TextView section, TextView key, TextView defaultValue = u"défaut",
              std::size_t bufferSize = 255) {
        return profile.GetString(section, key, defaultValue, bufferSize, path);
    }

    // Writes one value into a file that holds `before`, and gives what the file holds after.
    Bytes WriteInto(const Bytes& before, TextView section, TextView key, TextView value) {
        // Overwrites the whole file first, so each write starts from the given bytes whatever
        // earlier cases left.
        files.files[path] = before;
        EXPECT_TRUE(profile.WriteString(section, key, value, path));
        return files.files[path];
    }

    // Declared before profile, which is built from it; members are constructed in declaration
    // order.
    platform::memory::MemoryFileSystem files;
    ProfileFile profile{files};
    const Text path = u"/opt/notes/papirel.ini";
};

struct ReadCase {
    const char* name;
    Bytes file;
    Text section;
    Text key;
    Text expected;
};

TEST_F(ProfileFileTest, ReadsTheFirstKeyOfTheFirstSectionOrTheDefault) {
    // Sections end at the next bracket line, and only the first section of a name is searched.
    // Lines before any section, lines without =, and lines whose first non-blank character is ;
    // are skipped. Text after the closing bracket is ignored, and a section line without one still
    // counts.
    const std::vector<ReadCase> cases = {
        {"key of another case", "[fiche]\r\nC_Ital=1\r\n", u"fiche", u"C_ital", u"1"},
        {"section of another case", "[FICHE]\r\nc_ital=1", u"Fiche", u"C_Ital", u"1"},
        {"latin-1 letters fold too",
         "[\xC9"
         "dition]\r\nCl\xE9=v\r\n",
         u"édition", u"CLÉ", u"v"},
        {"empty value is not the default", "[fiche]\r\nC_Ital=\r\n", u"fiche", u"C_Ital", u""},
        {"blank value is empty", "[fiche]\r\nC_Ital= \t\r\n", u"fiche", u"C_Ital", u""},
        {"blanks around names and value", " [ fiche ] \r\n  Police\t=  Arial Black  \r\n", u"fiche",
         u"Police", u"Arial Black"},
        {"value holding =", "[fiche]\nk=a=b\n", u"fiche", u"k", u"a=b"},
        {"absent key", "[fiche]\r\nC_Gras=1\r\n", u"fiche", u"C_Ital", u"défaut"},
        {"absent section", "[autre]\r\nC_Ital=1\r\n", u"fiche", u"C_Ital", u"défaut"},
        {"key before any section", "C_Ital=1\r\n[fiche]\r\n", u"fiche", u"C_Ital", u"défaut"},
        {"key of the next section", "[fiche]\r\n[autre]\r\nk=1\r\n", u"fiche", u"k", u"défaut"},
        {"first of two keys", "[fiche]\r\nk=1\r\nk=2\r\n", u"fiche", u"k", u"1"},
        {"only the first of two sections", "[fiche]\r\na=1\r\n[fiche]\r\nk=2\r\n", u"fiche", u"k",
         u"défaut"},
        {"comment line", "[fiche]\r\n ;k=1\r\nk=2\r\n", u"fiche", u"k", u"2"},
        {"lines without =", "[fiche]\r\nk\r\nrien\r\nk=3", u"fiche", u"k", u"3"},
        {"line feeds only", "[fiche]\nk=1\n", u"fiche", u"k", u"1"},
        {"carriage returns only", "[fiche]\rk=1\r", u"fiche", u"k", u"1"},
        {"unterminated section name", "[fiche\r\nk=1\r\n", u"fiche", u"k", u"1"},
        {"text after the bracket", "[fiche] ; la fiche\r\nk=1\r\n", u"fiche", u"k", u"1"},
        {"utf-8 with mark", kMark + "[fiche]\r\nPolice=\xC3\x86rial \xE2\x86\x92\r\n", u"fiche",
         u"Police", u"Ærial →"},
        {"code page value",
         "[fiche]\r\nFiche_Caption=\x93"
         "Papirel\x94\r\n",
         u"fiche", u"Fiche_Caption", u"“Papirel”"},
        {"one pair of outer quotes", "[fiche]\r\nPolice=\"Comic Sans MS\"\r\n", u"fiche", u"Police",
         u"Comic Sans MS"},
        {"single quotes", "[fiche]\r\nPolice= 'Arial' \r\n", u"fiche", u"Police", u"Arial"},
        {"only the outer pair", "[fiche]\r\nk=\"\"a\"\"\r\n", u"fiche", u"k", u"\"a\""},
        {"empty between quotes", "[fiche]\r\nk=\"\"\r\n", u"fiche", u"k", u""},
        {"quotes that do not match", "[fiche]\r\nk=\"a'\r\n", u"fiche", u"k", u"\"a'"},
        {"a lone quote", "[fiche]\r\nk=\"\r\n", u"fiche", u"k", u"\""},
        {"quotes inside only", "[fiche]\r\nk=a \"b\" c\r\n", u"fiche", u"k", u"a \"b\" c"},
        {"nul bytes", Bytes("[fiche]\r\nk=a\0b\r\n", 16), u"fiche", u"k", Text(u"a\0b", 3)},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's name, since all cases share one test.
        SCOPED_TRACE(c.name);
        files.files[path] = c.file;
        EXPECT_EQ(Read(c.section, c.key), c.expected);
    }
    // Reading never writes the file, whatever it holds.
    EXPECT_TRUE(files.writes.empty());
}

TEST_F(ProfileFileTest, AbsentOrUnreadableFileGivesTheDefaultAndIsNotCreated) {
    EXPECT_EQ(Read(u"fiche", u"Police", u"Arial"), u"Arial");
    // Reading a missing file must not create it.
    EXPECT_FALSE(files.files.contains(path));

    files.files[path] = "[fiche]\r\nPolice=Courier\r\n";
    files.unreadable.insert(path);
    EXPECT_EQ(Read(u"fiche", u"Police", u"Arial"), u"Arial");
    EXPECT_TRUE(files.writes.empty());
}

// The result is cut to bufferSize minus one units, leaving room for a terminating null: with 255,
// 300 x's give 254, and sizes 1 and 0 both give an empty text.
TEST_F(ProfileFileTest, ResultIsCutToTheBufferLessItsNull) {
    const Text value(300, u'x');
    files.files[path] = "[fiche]\r\nk=" + Bytes(300, 'x') + "\r\n";
    EXPECT_EQ(Read(u"fiche", u"k"), value.substr(0, 254));
    // The default is cut the same way as a value found in the file.
    EXPECT_EQ(Read(u"fiche", u"absent", value), value.substr(0, 254));
    EXPECT_EQ(Read(u"fiche", u"k", u"", 1), u"");
    EXPECT_EQ(Read(u"fiche", u"k", u"", 0), u"");

    files.files[path] = kMark + "[fiche]\r\nk=a\xF0\x9F\x98\x80\r\n";
    // A size of 3 leaves room for two units, "a" and the pair's high half; the lone half is
    // dropped, so only "a" remains. A size of 4 fits the whole pair.
    EXPECT_EQ(Read(u"fiche", u"k", u"", 3), u"a") << "half of a surrogate pair is not kept";
    EXPECT_EQ(Read(u"fiche", u"k", u"", 4), u"a\U0001F600");
}

struct WriteCase {
    const char* name;
    Bytes before;
    Bytes after;
};

TEST_F(ProfileFileTest, WritesInPlaceOrAtTheEndOfTheSectionOrOfTheFile) {
    // A found key keeps its name, indentation and blanks around = but loses anything after its
    // value, while every other line stays byte for byte. A new key goes after the section's last
    // key line, before any comment or blank line. A missing section goes at the end of the file.
    // New lines take the ending of the line they follow, or \r\n when there is none.
    const std::vector<WriteCase> cases = {
        {"new file", "", "[fiche]\r\nC_Ital=1\r\n"},
        {"replaced in place, other lines byte for byte",
         "; en-t\xEAte\r\n[fiche]\n  c_ital = 0 ; vieux\r\nPolice=Arial\r\r\n[autre]\r\nx=\x81",
         "; en-t\xEAte\r\n[fiche]\n  c_ital = 1\r\nPolice=Arial\r\r\n[autre]\r\nx=\x81"},
        {"replaced on an unended last line", "[fiche]\r\nC_Ital=0", "[fiche]\r\nC_Ital=1"},
        {"only the first of two keys", "[fiche]\r\nC_Ital=0\r\nC_Ital=0\r\n",
         "[fiche]\r\nC_Ital=1\r\nC_Ital=0\r\n"},
        {"after the last key, before the gap",
         "[fiche]\r\na=1\r\n; pour autre\r\n\r\n[autre]\r\nb=2\r\n",
         "[fiche]\r\na=1\r\nC_Ital=1\r\n; pour autre\r\n\r\n[autre]\r\nb=2\r\n"},
        {"section without keys", "[fiche]\n\n[autre]\n", "[fiche]\nC_Ital=1\n\n[autre]\n"},
        {"after an unended last key", "[fiche]\r\na=1", "[fiche]\r\na=1\r\nC_Ital=1\r\n"},
        {"first of two sections", "[fiche]\r\n[FICHE]\r\nC_Ital=0\r\n",
         "[fiche]\r\nC_Ital=1\r\n[FICHE]\r\nC_Ital=0\r\n"},
        {"new section at the end", "[autre]\nb=2\n", "[autre]\nb=2\n[fiche]\nC_Ital=1\n"},
        {"new section after an unended line", "[autre]\rb=2", "[autre]\rb=2\r[fiche]\rC_Ital=1\r"},
        {"new section after keys of no section", "b=2", "b=2\r\n[fiche]\r\nC_Ital=1\r\n"},
        {"a new key takes the ending of the line it follows, keeping the empty line after it",
         "x\r[fiche]\na=1\n\n[autre]\n", "x\r[fiche]\na=1\nC_Ital=1\n\n[autre]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WriteInto(c.before, u"fiche", u"C_Ital", u"1"), c.after);
    }
}

TEST_F(ProfileFileTest, CreatesTheFileOnFirstWriteAndReadsBackWhatItWrote) {
    ASSERT_TRUE(profile.WriteString(u"fiche", u"C_Ital", u"1", path));
    // " fiche " trims to fiche, so the key joins the section the first write made.
    ASSERT_TRUE(profile.WriteString(u" fiche ", u"Police", u"Times New Roman", path));
    // C_ital matches C_Ital and replaces its value in place; the stored name keeps its first
    // spelling.
    ASSERT_TRUE(profile.WriteString(u"fiche", u"C_ital", u"0", path));
    EXPECT_EQ(files.files[path], "[fiche]\r\nC_Ital=0\r\nPolice=Times New Roman\r\n");
    EXPECT_EQ(Read(u"FICHE", u"c_ital"), u"0");
    EXPECT_EQ(Read(u"fiche", u"Police"), u"Times New Roman");
}

TEST_F(ProfileFileTest, KeepsTheFileEncodingUnlessAValueNeedsMore) {
    // The added value fits the code page, so the file stays code page and gains no mark.
    EXPECT_EQ(WriteInto("[fiche]\r\nPolice=\xC9l\xE9gante\r\n", u"fiche", u"Fiche_Caption", u"Été"),
              "[fiche]\r\nPolice=\xC9l\xE9gante\r\nFiche_Caption=\xC9t\xE9\r\n");
    // A file with the mark keeps it even when the new value alone would fit the code page.
    EXPECT_EQ(WriteInto(kMark + "[fiche]\r\nPolice=\xC3\x89\r\n", u"fiche", u"Police", u"A"),
              kMark + "[fiche]\r\nPolice=A\r\n");
    // Ā has no code-page byte, so the whole file is rewritten as UTF-8 with the mark, and the
    // earlier value is re-encoded too. The two reads after show that both values survive.
    EXPECT_EQ(WriteInto("[fiche]\r\nPolice=\xC9\r\n", u"fiche", u"Fiche_Caption", u"Ā"),
              kMark + "[fiche]\r\nPolice=\xC3\x89\r\nFiche_Caption=\xC4\x80\r\n");
    EXPECT_EQ(Read(u"fiche", u"Fiche_Caption"), u"Ā");
    EXPECT_EQ(Read(u"fiche", u"Police"), u"É");
}

TEST_F(ProfileFileTest, FailedWriteReturnsFalseAndLeavesTheFileWhole) {
    const Bytes before = "[fiche]\r\nC_Ital=0\r\n";
    files.files[path] = before;
    files.readOnlyFiles.insert(path);
    // Fault gives the reason: a read-only file and a read-only folder are both Denied.
    EXPECT_EQ(profile.WriteString(u"fiche", u"C_Ital", u"1", path).Fault(), FileFault::Denied);
    files.readOnlyFiles.clear();

    files.readOnlyFolders.insert(u"/opt/notes");
    EXPECT_EQ(profile.WriteString(u"fiche", u"C_Ital", u"1", path).Fault(), FileFault::Denied);
    files.readOnlyFolders.clear();

    // The file is writable here; only the read is refused.
    files.unreadable.insert(path);
    const auto refused = profile.WriteString(u"fiche", u"C_Ital", u"1", path);
    ASSERT_FALSE(refused) << "rewriting a file it cannot read would drop its other keys";
    EXPECT_EQ(refused.Error().operation, platform::FileOperation::Read);
    EXPECT_EQ(files.files[path], before);
    EXPECT_TRUE(files.writes.empty());
}

// Each refused write would otherwise break the file's layout. A line break in a value would start
// new lines, and the first one would even add an [autre] section. An = in a key, or a key that is
// empty, blank or starts with ; or [, would not read back as that key. A ] or \r in a section
// name, or an empty name, would break the section line.
TEST_F(ProfileFileTest, RefusesNamesAndValuesTheFileCannotHoldOnOneLine) {
    const Bytes before = "[fiche]\r\nC_Ital=0\r\n";
    files.files[path] = before;
    struct Refused {
        Text section;
        Text key;
        Text value;
    };
    const std::vector<Refused> refused = {
        {u"fiche", u"C_Ital", u"1\r\n[autre]\r\nk=2"},
        {u"fiche", u"C_Ital", u"1\n"},
        {u"fiche", u"a=b", u"1"},
        {u"fiche", u"", u"1"},
        {u"fiche", u"  ", u"1"},
        {u"fiche", u";k", u"1"},
        {u"fiche", u"[k", u"1"},
        {u"fi]che", u"k", u"1"},
        {u"fi\rche", u"k", u"1"},
        {u"", u"k", u"1"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(profile.WriteString(r.section, r.key, r.value, path));
    }
    // Every refusal comes before any write: the bytes are unchanged and no write is counted.
    EXPECT_EQ(files.files[path], before);
    EXPECT_TRUE(files.writes.empty());
}

TEST_F(ProfileFileTest, GarbageFilesNeitherCrashNorLoseTheirBytes) {
    // The 256 byte values in order, used twice in a row below.
    Bytes everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    // The garbage includes a run of NULs, every byte value, one-megabyte lines with and without an
    // opening bracket, stray brackets and = lines, and mixed line endings. The section read and
    // written below is absent from all of them.
    const std::vector<Bytes> garbage = {
        Bytes(1000, '\0'),
        everyByte + everyByte,
        Bytes(1 << 20, 'x'),
        "[" + Bytes(1 << 20, 'y'),
        "[fiche]\r\nk=" + Bytes(1 << 20, 'z') + "\r\n",
        "[unterminated\r\n[\r\n[]\r\n=\r\n==\r\n]\r\n;",
        "\r\r\n\n\r",
        "\xEF\xBB\xBF\xFF\xFE",
    };
    for (const auto& bytes : garbage) {
        SCOPED_TRACE(bytes.substr(0, 16));
        files.files[path] = bytes;
        EXPECT_EQ(Read(u"papirel", u"k"), u"défaut");
        const Bytes after = WriteInto(bytes, u"papirel", u"k", u"1");
        // The missing section is appended, so the old bytes must still come first, unchanged,
        // whatever they were.
        EXPECT_EQ(after.substr(0, bytes.size()), bytes);
        EXPECT_EQ(Read(u"papirel", u"k"), u"1");
    }
}

}  // namespace
