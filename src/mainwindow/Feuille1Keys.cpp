/*
 * Runs the command mapped to a key, then remembers the settings.
 */
#include "commands/CommandMap.h"
#include "mainwindow/Feuille1.h"

namespace mainwindow {

void Feuille1::Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift) {
    commands::RunKeyCommand(*this, KeyCode, Shift);
    // This runs after every key, whether or not a command ran.
    RememberSettings();
}

}  // namespace mainwindow
