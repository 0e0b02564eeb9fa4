// The table-driven menu loop; see menu_table.h.
#include "ui/menu_table.h"

#include "ui/menu_items.h"
#include "ui/menu_select.h"

namespace ui {

namespace {

// Folds only the ASCII capitals 'A' … 'Z' to lower case, so 'Q' becomes 'q'. Code page 866 letters
// and every other byte pass through unchanged, which means only Latin hot keys match in either
// case.
unsigned char LowerLatin(unsigned char key) {
  return key >= 'A' && key <= 'Z' ? static_cast<unsigned char>(key - 'A' + 'a') : key;
}

bool IsHotKeyOf(const MenuRow& row, unsigned char key) {
  // A hotKey of 0 means the row has none. The test keeps an incoming key 0 from matching such a
  // row through LowerLatin(0) == LowerLatin(0).
  return row.hotKey != 0 && LowerLatin(row.hotKey) == LowerLatin(key);
}

// The item a row shows, 1 … 9, or 0 when it shows none.
int ItemIndex(const MenuRow& row) {
  // A row counts as shown only when it has text or a fill function. A row with nothing but a
  // number shows no item.
  const bool shown = !row.text.empty() || row.fill != nullptr;
  // A row with text and key '7' gives 7. Key '0' or 'x' gives 0 even when the row has text.
  return shown && row.key >= '1' && row.key <= '9' ? row.key - '0' : 0;
}

// Fill takes precedence over everything else. A row without a number gets a plain item; otherwise
// `editable` picks an edit item or a value item. The number is read anew on each call.
void FillItem(int index, const MenuRow& row) {
  if (row.fill != nullptr) {
    row.fill(index);
  } else if (row.number == nullptr) {
    SetMenuItem(index, row.text);
  } else if (row.editable) {
    SetMenuEditItem(index, row.text, row.number(), row.width, row.decimals);
  } else {
    SetMenuValueItem(index, row.text, row.number(), row.width, row.decimals);
  }
}

}  // namespace

// The first match in table order wins. The digit key is compared exactly, while the hot key
// ignores Latin case; row key 0 is skipped, so an incoming 0 never matches it.
const MenuRow* FindMenuRow(std::span<const MenuRow> rows, unsigned char key) {
  for (const MenuRow& row : rows) {
    if ((row.key != 0 && row.key == key) || IsHotKeyOf(row, key)) return &row;
  }
  return nullptr;
}

bool IsMenuHotKey(std::span<const MenuRow> rows, unsigned char key) {
  for (const MenuRow& row : rows) {
    if (IsHotKeyOf(row, key)) return true;
  }
  return false;
}

// Rows that show no item are counted too. With items 1 … 3 shown and a hidden row '5',
// MenuItemCount gives 3 and this gives 5, so the digit 5 can still be chosen.
int LastMenuDigit(std::span<const MenuRow> rows) {
  int last = 0;
  for (const MenuRow& row : rows) {
    if (row.key >= '1' && row.key <= '9' && row.key - '0' > last) last = row.key - '0';
  }
  return last;
}

int MenuItemCount(std::span<const MenuRow> rows) {
  int count = 0;
  for (const MenuRow& row : rows) {
    // This keeps the highest index, not a count: rows showing items 1 and 4 give 4.
    if (ItemIndex(row) > count) count = ItemIndex(row);
  }
  return count;
}

void FillMenuItems(const MenuTitle& title, std::span<const MenuRow> rows) {
  // The title goes through the same FillItem as item 0, so a title fill or number works like a
  // row's.
  FillItem(0, title);
  for (const MenuRow& row : rows) {
    if (const int index = ItemIndex(row); index != 0) FillItem(index, row);
  }
}

void RunMenu(const MenuTitle& title, std::span<const MenuRow> rows, unsigned char& key) {
  bool choose = !IsMenuHotKey(rows, key);
  for (;;) {
    if (choose) {
      FillMenuItems(title, rows);
      MenuSelect(MenuItemCount(rows), key, LastMenuDigit(rows));
    }
    const MenuRow* row = FindMenuRow(rows, key);
    // The key that no row takes stays in `key` for the caller.
    if (row == nullptr) return;
    // A row without an action shows the menu again.
    const MenuNext next = row->action != nullptr ? row->action(key) : MenuNext::kShowAgain;
    if (next == MenuNext::kLeave) return;
    // With kTakeKey and a key the action left that is a hot key, the next pass finds that row
    // without showing the menu. Example: a submenu returns with 'p' and a row has hotKey 'P'.
    // kShowAgain, or kTakeKey with any other key, fills and shows the menu again.
    choose = next == MenuNext::kShowAgain || !IsMenuHotKey(rows, key);
  }
}

}  // namespace ui
