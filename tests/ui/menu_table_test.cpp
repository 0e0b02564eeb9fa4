// Table-driven menus: which rows show items, hot keys that open a row without
// the menu, what happens after an action, numbers read anew, edited numbers
// reaching the action, and keys no row takes handed back.
#include "ui/menu_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "headless_panel.h"
#include "ui/menu_items.h"
#include "ui/menu_keys.h"
#include "ui/menu_state.h"

namespace {

using kelmira::test_support::HeadlessPanel;

// What the rows' actions saw, and how often the menu waited for a key.
struct Trace {
  static inline std::vector<std::string> events;
  static inline int shown = 0;
  static inline float counter = 0.0f;

  static unsigned char CountingReader() {
    ++shown;
    events.push_back("menu");
    return ui::DefaultMenuKeyReader();
  }
  static void Reset() {
    events.clear();
    shown = 0;
    counter = 0.0f;
  }
};

ui::MenuNext Count(unsigned char& key) {
  Trace::events.push_back(std::string("count ") + static_cast<char>(key));
  Trace::counter += 1.0f;
  return ui::MenuNext::kShowAgain;
}

// A submenu that reads one key and leaves with it.
void OneKeySubmenu(unsigned char& key) {
  Trace::events.push_back("sub");
  key = ui::DefaultMenuKeyReader();
}

ui::MenuNext Leave(unsigned char& key) {
  Trace::events.push_back("leave");
  key = '~';
  return ui::MenuNext::kLeave;
}

ui::MenuNext TakeEdited(unsigned char& key) {
  Trace::events.push_back("edited " + std::to_string(ui::GetMenuValueInt(key - '0')));
  return ui::MenuNext::kShowAgain;
}

void FillByState(int index) {
  ui::SetMenuItem(index, Trace::counter > 0.0f ? "After;After;After" : "Before;Before;Before");
}

float Counter() { return Trace::counter; }

const ui::MenuTitle kTitle{.text = "Title;Title;Tytul", .number = Counter};

// Items 1, 2, 3 and 5 are shown; "4" has no row, "6" a row without item.
const std::array<ui::MenuRow, 6> kRows = {{
    {.key = '1', .hotKey = 'C', .text = "Count;Count;Licz", .action = Count},
    {.key = '2', .hotKey = 26, .text = "Sub;Sub;Pod", .action = ui::OpenSubmenu<OneKeySubmenu>},
    {.key = '3',
     .text = "Edit;Edit;Edytuj",
     .action = TakeEdited,
     .number = Counter,
     .width = 4,
     .editable = true},
    {.key = '5', .action = Count, .fill = FillByState},
    {.key = '6', .action = Count},
    {.key = 'L', .action = Leave},
}};

class MenuTable : public HeadlessPanel {
 protected:
  void SetUp() override {
    StartScreen(1024, 768);
    Trace::Reset();
    ui::SetMenuKeyReader(Trace::CountingReader);
  }
  void TearDown() override {
    ui::SetMenuKeyReader(nullptr);
    HeadlessPanel::TearDown();
  }

  static unsigned char Run(unsigned char key) {
    ui::RunMenu(kTitle, kRows, key);
    return key;
  }
  using Events = std::vector<std::string>;
};

TEST_F(MenuTable, ShownItemsAndRowLookup) {
  // The count is the highest digit of a row that shows an item: "6" shows
  // none, and a digit key without a row finds nothing.
  EXPECT_EQ(ui::MenuItemCount(kRows), 5);
  EXPECT_EQ(ui::MenuItemCount(std::span<const ui::MenuRow>{}), 0);
  const struct {
    unsigned char key;
    const ui::MenuRow* row;
  } cases[] = {
      {'1', &kRows[0]}, {'C', &kRows[0]}, {'c', &kRows[0]}, {26, &kRows[1]}, {'6', &kRows[4]},
      {'4', nullptr},   {'x', nullptr},   {0, nullptr},     {'l', nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::FindMenuRow(kRows, c.key), c.row) << int(c.key);
  EXPECT_TRUE(ui::IsMenuHotKey(kRows, 'c'));
  EXPECT_FALSE(ui::IsMenuHotKey(kRows, '1'));  // a digit is not a hot key

  ui::FillMenuItems(kTitle, kRows);
  const ui::MenuState& state = ui::TheMenuState();
  EXPECT_EQ(state.items[0].text, "Title");
  EXPECT_EQ(state.items[0].valueText, "    0");
  EXPECT_EQ(state.items[1].text, "Count");
  EXPECT_EQ(state.items[3].editable, 1);
  EXPECT_EQ(state.items[5].text, "Before");
}

TEST_F(MenuTable, HotKeyHandedInOpensItsRowWithoutTheMenu) {
  Keys("{Esc}");
  EXPECT_EQ(Run('c'), 27);
  EXPECT_EQ(Trace::events, (Events{"count c", "menu"}));

  // A digit handed in is not acted on: the menu is shown and asks.
  Trace::Reset();
  Keys("{Esc}");
  EXPECT_EQ(Run('1'), 27);
  EXPECT_EQ(Trace::events, (Events{"menu"}));
  EXPECT_TRUE(AllKeysRead());
}

TEST_F(MenuTable, WhatFollowsAnAction) {
  const struct {
    const char* script;
    unsigned char result;
    std::vector<std::string> events;
  } cases[] = {
      // Show again: the menu waits anew after the action.
      {"1{Esc}", 27, {"menu", "count 1", "menu"}},
      // The key a submenu left: a hot key opens its row at once ...
      {"2C{Esc}", 27, {"menu", "sub", "count C", "menu"}},
      {"2{Ctrl-Z}{Esc}{Esc}", 27, {"menu", "sub", "sub", "menu"}},
      // ... any other key shows the menu again.
      {"2x{Esc}", 27, {"menu", "sub", "menu"}},
      // Leave: the menu ends with the key the action set.
      {"L", '~', {"menu", "leave"}},
      // A digit beyond the items is ignored, but not the digit of a row that
      // shows no item.
      {"9{Esc}", 27, {"menu", "menu"}},
      {"6{Esc}", 27, {"menu", "count 6", "menu"}},
      // A key no row takes ends the menu at once.
      {"x", 'x', {"menu"}},
  };
  for (const auto& c : cases) {
    Trace::Reset();
    Keys(c.script);
    EXPECT_EQ(Run(']'), c.result) << c.script;
    EXPECT_EQ(Trace::events, c.events) << c.script;
    EXPECT_TRUE(AllKeysRead()) << c.script;
  }
}

TEST_F(MenuTable, ItemsAreFilledAnewBeforeEveryShowing) {
  // The count action changes the title's number and the text item 5 fills
  // itself with; the next showing has both.
  Keys("5{Esc}");
  EXPECT_EQ(Run(']'), 27);
  const ui::MenuState& state = ui::TheMenuState();
  EXPECT_EQ(state.items[0].valueText, "    1");
  EXPECT_EQ(state.items[5].text, "After");
  EXPECT_EQ(Trace::shown, 2);
}

TEST_F(MenuTable, EditedNumberReachesTheActionAndACancelKeepsTheMenu) {
  Keys("342{Enter}3{Esc}{Esc}");
  EXPECT_EQ(Run(']'), 27);
  // The cancelled edit calls no action; the menu waits again.
  EXPECT_EQ(Trace::events, (Events{"menu", "edited 42", "menu", "menu"}));
  EXPECT_TRUE(AllKeysRead());
}

}  // namespace
