#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mainwindow {

// What the command line asks for. Only `--version` and `--help` are known; they print and
// end without a window and without touching the files. Anything else is refused with a short
// French message on the error stream and the status 2 of a usage error.
struct CommandLineAnswer {
    bool openWindow = false;
    std::string standardOutput;
    std::string standardError;
    int exitStatus = 0;
};

// `arguments` are those after the program's name, as the system passed them.
CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments,
                                  std::string_view version);

}  // namespace mainwindow
