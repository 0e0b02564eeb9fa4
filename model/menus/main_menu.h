// The main menu, top of the menu tree: the log count, the nine command
// groups and the letter hot keys that jump between groups from inside any
// submenu; and the program's main loop around it.
#pragma once

#include <span>
#include <string>

#include "ui/menu_table.h"

namespace model {

// In/out key, the main key: on entry the key the previous call ended with, on
// return the key that ended this one (with ProgramState::exitChosen set when
// the file menu's exit answer ended the program). A direct key
// (Ctrl-Z, I, O, Q, W, Y in either case) opens its group without showing the
// menu; every submenu returns here with the key that left it.
void MainMenu(unsigned char& key);

// The main menu's rows (item, hot key, text, action), for tests.
std::span<const ui::MenuRow> MainMenuRows();

// Key "0" of the main menu: each key read is shown on the message line as
// KeyDisplayText until Esc.
void ShowKeyDisplay();

// The key's character, a blank and its code right-aligned in three digits.
std::string KeyDisplayText(unsigned char key);

// Calls MainMenu with the main key until the file menu's exit answer ends the
// program; after any other key, a typed "~" included, the main key becomes
// "]" and the menu is shown again.
void RunMainLoop();

}  // namespace model
