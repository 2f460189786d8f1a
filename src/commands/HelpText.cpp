/*
 * Builds the F1 help text. It appends each command line with a break, a blank line, then the
 * credit with its date, and a final line of blanks that has no break after it.
 */
#include "commands/HelpText.h"

#include <array>

#include "helpers/Credit.h"

namespace commands {

namespace {

// One help line per command, shown in this order; F10 has no line, as it has no row in the command
// map.
constexpr std::array<platform::TextView, 19> kCommandLines = {
    u"F1 Affiche Aide.",
    u"Maj + F1 fin de ligne au format HTML.",
    u"Ctrl + F1 annule dernière opération 'Maj + F1'.",
    u"F2 Insère la date à la position du curseur.",
    u"Ctrl + F2 Ouvre l'éditeur BBcode.",
    u"F3 Sauvegarde de sécurité du texte.",
    u"Maj + F3 Chercher une expression.",
    u"Ctrl + F3 Poursuivre la recherche.",
    u"Ctrl + F4 Coller texte.",
    u"Ctrl + Maj + F4 Vider le presse-papier.",
    u"F4 Change la couleur du fond.",
    u"F5 Change la couleur du texte.",
    u"Ctrl + F5 Sélectionner tout.",
    u"F6 Caractères gras/non gras.",
    u"F7 Caractères italiques/non italiques.",
    u"F8 Caractères plus petits.",
    u"F9 Caractères plus grands.",
    u"F11 Change la police de caractères. ",
    u"F12 Fenêtre normale/toujours visible.",
};

// The same suffix the about box writes after the credit.
constexpr platform::TextView kCreditDate = u" - septembre 2013";
constexpr platform::TextView kLastLine = u"     ";

}  // namespace

platform::Text BuildHelpText(platform::TextView crLf) {
    platform::Text text;
    for (platform::TextView line : kCommandLines) {
        text += line;
        text += crLf;
    }
    // An empty line sets the credit apart from the commands.
    text += crLf;
    text += helpers::BuildCredit();
    text += kCreditDate;
    text += crLf;
    // The last line ends without a break.
    text += kLastLine;
    return text;
}

}  // namespace commands
