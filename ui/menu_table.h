// Menus written as const tables: a row per item with its digit, hot key,
// text, number and action, and the one loop that fills the items from the
// rows, lets the user choose and carries out the chosen row.
#pragma once

#include <span>
#include <string>

namespace ui {

// What the menu does after a row's action.
enum class MenuNext {
  kShowAgain,  // fill and show the menu again
  kTakeKey,    // act on the key the action left: a hot key opens its row at
               // once, any other key shows the menu again
  kLeave,      // end the menu and hand the key to its caller
};

// A row's action. `key` is the key that chose the row; a submenu leaves in it
// the key that made it return.
using MenuAction = MenuNext (*)(unsigned char& key);
// The number an item shows, read anew each time the menu is filled.
using MenuNumber = float (*)();
// Fills item `index` itself, for an item whose text or form follows the
// state; the row's text, number and edit flag are then unused.
using MenuFill = void (*)(int index);

struct MenuRow {
  // "1" … "9": the digit of the item the row shows. A row without text or
  // fill shows no item and only takes its key (also "0" or another key).
  unsigned char key = 0;
  // A second key for the row (0: none); a letter stands for either case. A
  // hot key handed to the menu opens the row without showing the menu.
  unsigned char hotKey = 0;
  std::string text{};           // trilingual, code page 866
  MenuAction action = nullptr;  // none: the menu is shown again
  MenuNumber number = nullptr;  // shown after the text, `width` characters
  int width = 4;
  int decimals = 0;
  bool editable = false;  // the number is edited in place when chosen
  MenuFill fill = nullptr;
};

// The title: its text, and a number when `number` is set; key and action are
// unused.
using MenuTitle = MenuRow;

// Adapters for the common actions: a submenu that takes the key variable and
// returns with the key that left it, and a command that takes no key and
// after which the menu is shown again.
template <void (*Submenu)(unsigned char&)>
MenuNext OpenSubmenu(unsigned char& key) {
  Submenu(key);
  return MenuNext::kTakeKey;
}

template <void (*Command)()>
MenuNext RunCommand(unsigned char&) {
  Command();
  return MenuNext::kShowAgain;
}

// The row `key` chooses, by its key or hot key; nullptr when none does.
const MenuRow* FindMenuRow(std::span<const MenuRow> rows, unsigned char key);

// True when `key` is the hot key of one of the rows.
bool IsMenuHotKey(std::span<const MenuRow> rows, unsigned char key);

// The number of items the menu shows: the highest digit of a row that shows
// an item.
int MenuItemCount(std::span<const MenuRow> rows);

// The highest digit 1 … 9 a row takes, shown as an item or not; 0 for none.
int LastMenuDigit(std::span<const MenuRow> rows);

// Fills item 0 from the title and items 1 … 9 from the rows that show one.
void FillMenuItems(const MenuTitle& title, std::span<const MenuRow> rows);

// The menu loop. On entry a hot key opens its row at once; otherwise the
// items are filled and the user chooses (also the digit of a row that shows
// no item). A key no row takes ends the menu and
// is returned in `key`; after a row's action the menu goes on as its MenuNext
// says.
void RunMenu(const MenuTitle& title, std::span<const MenuRow> rows, unsigned char& key);

}  // namespace ui
