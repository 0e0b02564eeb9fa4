// Choosing from the current menu: the key loop behind every command.
#pragma once

namespace ui {

// Shows the menu of items 0 … n (n = 0 … 9) and returns in `key` the key that
// ends the selection: "0", a digit 1 … n (an editable item has had its value
// edited), or any other character key for the caller to act on. Digits beyond
// n are ignored; a cancelled value edit keeps the menu up with the old value.
void MenuSelect(int n, unsigned char& key);

// The same for a menu that also takes the digits n + 1 … lastDigit, which no
// item shows: they end the selection like any other key the caller acts on.
void MenuSelect(int n, unsigned char& key, int lastDigit);

}  // namespace ui
