/*
 * Checks ReadCommandLine, which turns the arguments and a version text into an answer: whether to
 * open the window, what to print on standard output and on standard error, and the exit status. No
 * arguments opens the window; a lone "--version" or "--help" prints and ends with status 0;
 * anything else ends with a usage error and status 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/CommandLine.h"

namespace {

using mainwindow::ReadCommandLine;

TEST(CommandLine, WithoutArgumentsTheWindowOpens) {
    // The second argument is the version printed by "--version".
    const auto answer = ReadCommandLine({}, "1.0");
    EXPECT_TRUE(answer.openWindow);
    EXPECT_EQ(answer.standardOutput, "");
    EXPECT_EQ(answer.standardError, "");
}

TEST(CommandLine, VersionAndHelpPrintAndEnd) {
    const auto version = ReadCommandLine({"--version"}, "1.0");
    EXPECT_FALSE(version.openWindow);
    EXPECT_EQ(version.standardOutput, "papirel 1.0\n");
    EXPECT_EQ(version.standardError, "");
    EXPECT_EQ(version.exitStatus, 0);

    const auto help = ReadCommandLine({"--help"}, "1.0");
    EXPECT_FALSE(help.openWindow);
    // rfind at position 0 only matches at the start, so the help must begin with the usage line.
    EXPECT_EQ(help.standardOutput.rfind("Utilisation : papirel [--help | --version]\n", 0), 0u);
    // The help must mention both options, both file names, both variables and both default
    // folders.
    for (const char* told : {"--version", "papirel.txt", "papirel.ini", "XDG_DATA_HOME",
                             "XDG_CONFIG_HOME", "~/.local/share/papirel/", "~/.config/papirel/"}) {
        EXPECT_NE(help.standardOutput.find(told), std::string::npos) << told;
    }
    EXPECT_EQ(help.standardError, "");
    EXPECT_EQ(help.exitStatus, 0);
}

TEST(CommandLine, AnythingElseIsAUsageErrorNamingTheArgument) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    // Each case names the argument the message should quote: a second argument is refused even
    // after a valid first one, an invalid first one is quoted before anything after it, matching
    // is case-sensitive, and an empty argument is quoted as empty.
    const std::vector<Case> cases = {
        {{"-h"}, "-h"},
        {{"--aide"}, "--aide"},
        {{"note.txt"}, "note.txt"},
        {{""}, ""},
        {{"--version", "--help"}, "--help"},
        {{"--help", "x"}, "x"},
        {{"x", "--version"}, "x"},
        {{"--VERSION"}, "--VERSION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // The trace names the case in any failure inside the loop.
        const auto answer = ReadCommandLine(c.arguments, "1.0");
        EXPECT_FALSE(answer.openWindow);
        EXPECT_EQ(answer.standardOutput, "");
        EXPECT_EQ(answer.standardError,
                  "papirel : argument non reconnu « " + c.named +
                      " »\nEssayez « papirel --help » pour plus d'informations.\n");
        EXPECT_EQ(answer.exitStatus, 2);
    }
}

}  // namespace
