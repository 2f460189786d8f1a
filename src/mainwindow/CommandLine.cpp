/*
 * Turns the arguments after the program's name into an answer. No arguments opens the window; a
 * lone --version or --help fills standard output with status 0. Anything else fills standard error
 * with a message naming one argument, with status 2.
 */
#include "mainwindow/CommandLine.h"

#include <utility>

namespace mainwindow {

namespace {

constexpr int kUsageError = 2;

constexpr std::string_view kHelp =
    "Utilisation : papirel [--help | --version]\n"
    "\n"
    "Papirel garde une seule note sous la main, menée au clavier par les touches F1 à F12.\n"
    "Sans argument, il ouvre la fenêtre de la note ; F1 y affiche la liste des touches.\n"
    "\n"
    "Options :\n"
    "  --help       affiche cette aide et s'arrête\n"
    "  --version    affiche la version et s'arrête\n"
    "\n"
    "Fichiers :\n"
    "  papirel.txt  la note\n"
    "  papirel.ini  les réglages (section [fiche])\n"
    "Ils se trouvent à côté du programme quand son dossier est accessible en écriture ou\n"
    "les contient déjà (copie portable). Sinon, la note est dans $XDG_DATA_HOME/papirel/\n"
    "(par défaut ~/.local/share/papirel/) et les réglages dans $XDG_CONFIG_HOME/papirel/\n"
    "(par défaut ~/.config/papirel/).\n";

// Output only, no window and status 0.
CommandLineAnswer Printed(std::string text) {
    return CommandLineAnswer{false, std::move(text), std::string(), 0};
}

}  // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments,
                                  std::string_view version) {
    if (arguments.empty()) {
        // With no arguments the window opens and nothing is printed.
        return CommandLineAnswer{true, std::string(), std::string(), 0};
    }
    // Each option counts only when it stands alone, so --help --version is refused.
    if (arguments.size() == 1 && arguments.front() == "--version") {
        return Printed("papirel " + std::string(version) + "\n");
    }
    if (arguments.size() == 1 && arguments.front() == "--help") {
        return Printed(std::string(kHelp));
    }
    // If the first argument is a known option at this point, there are at least two arguments, so
    // the second exists and is named: --help -x names -x, and -x --help also names -x.
    const std::string& unknown = arguments.front() == "--version" || arguments.front() == "--help"
                                     ? arguments[1]
                                     : arguments.front();
    return CommandLineAnswer{false, std::string(),
                             "papirel : argument non reconnu « " + unknown +
                                 " »\nEssayez « papirel --help » pour plus d'informations.\n",
                             kUsageError};
}

}  // namespace mainwindow
