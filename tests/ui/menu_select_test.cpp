// Menu selection on the headless screen: key rules, value editing from the
// menu, and clicks on the button panel.
#include "ui/menu_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphics_kernel.h"
#include "graphics/view_control.h"
#include "graphics/view_hooks.h"
#include "headless_panel.h"
#include "ui/button_panel.h"
#include "ui/menu_items.h"
#include "ui/menu_keys.h"

namespace {

using kelmira::test_support::HeadlessPanel;

// A key reader that notes, for each key it hands out, whether the menu had been
// drawn since the previous key: it scribbles a dot into the panel after each
// read, and only a fresh drawing of the menu removes it again.
struct WatchingReader {
  static inline std::vector<unsigned char> keys;
  static inline std::size_t next = 0;
  static inline std::vector<bool> freshMenu;
  static inline int dotX = 0, dotY = 0;

  static unsigned char Read() {
    if (next >= keys.size()) {
      ADD_FAILURE() << "menu asked for more keys than given";
      return '0';
    }
    platform::SetViewPort(0, 0, platform::GetMaxX() - 1, platform::GetMaxY() - 1);
    freshMenu.push_back(
        platform::Raster()
            .screen.pixels[static_cast<std::size_t>(dotY) * platform::GetMaxX() + dotX] == 0);
    platform::SetColor(14);
    platform::Line(dotX, dotY, dotX, dotY);
    return keys[next++];
  }
  static void Start(std::vector<unsigned char> k, int x, int y) {
    keys = std::move(k);
    next = 0;
    freshMenu.clear();
    dotX = x;
    dotY = y;
  }
};

class MenuSelect : public HeadlessPanel {
 protected:
  void SetUp() override {
    StartScreen(1024, 768);
    ui::SetMenuItem(0, "Menu;Menu;Menu");
    for (int k = 1; k <= 5; ++k) ui::SetMenuItem(k, "Item " + std::to_string(k));
  }
};

TEST_F(MenuSelect, DigitBeyondTheItemsRedrawsAndWaits) {
  // A dot in an empty part of item box 8 (not shown in a menu of five items).
  WatchingReader::Start({'7', '0'}, 900, 750);
  ui::SetMenuKeyReader(WatchingReader::Read);
  unsigned char key = 0;
  ui::MenuSelect(5, key);
  EXPECT_EQ(key, '0');
  EXPECT_EQ(WatchingReader::next, 2u);
  EXPECT_EQ(WatchingReader::freshMenu, (std::vector<bool>{true, true}));  // "7" redrew
}

// A digit no item shows but the menu takes ends the selection; one beyond it
// is still ignored.
TEST_F(MenuSelect, DigitsTakenBeyondTheItemsEndTheSelection) {
  WatchingReader::Start({'7', '6'}, 900, 750);
  ui::SetMenuKeyReader(WatchingReader::Read);
  unsigned char key = 0;
  ui::MenuSelect(5, key, 6);
  EXPECT_EQ(key, '6');
  EXPECT_EQ(WatchingReader::next, 2u);
}

TEST_F(MenuSelect, KeyRules) {
  struct Case {
    std::vector<unsigned char> keys;
    unsigned char result;
    std::vector<bool> fresh;  // menu drawn again before each key
  };
  const Case cases[] = {
      {{'3'}, '3', {true}},
      {{'0'}, '0', {true}},
      {{'9', '5'}, '5', {true, true}},
      {{'a'}, 'a', {true}},                    // letters go to the caller
      {{8, 'Q'}, 'Q', {true, true}},           // a handled view key: the menu is drawn again
      {{0, 0, 27}, 27, {true, false, false}},  // a handled extended key: just read on
      {{' '}, ' ', {true}},
  };
  for (const Case& c : cases) {
    WatchingReader::Start(c.keys, 900, 750);
    ui::SetMenuKeyReader(WatchingReader::Read);
    unsigned char key = 0;
    ui::MenuSelect(5, key);
    EXPECT_EQ(key, c.result);
    EXPECT_EQ(WatchingReader::next, c.keys.size());
    EXPECT_EQ(WatchingReader::freshMenu, c.fresh) << int(c.result);
  }
}

TEST_F(MenuSelect, EditingAnItemStoresTheNumberAndCancellingKeepsIt) {
  ui::SetMenuEditItem(2, "Length", 12.5f, 6, 1);
  ui::SetMenuKeyReader(nullptr);  // the default reader: the platform key stream

  // Cancelled entry: the menu stays up with the old value; "0" ends it.
  Keys("234{Esc}0");
  unsigned char key = 0;
  ui::MenuSelect(5, key);
  EXPECT_EQ(key, '0');
  EXPECT_FLOAT_EQ(ui::GetMenuValue(2), 12.5f);
  EXPECT_TRUE(AllKeysRead());

  Keys("27.5{Enter}");
  ui::MenuSelect(5, key);
  EXPECT_EQ(key, '2');
  EXPECT_FLOAT_EQ(ui::GetMenuValue(2), 7.5f);

  Keys("2{Enter}");  // nothing typed: the value stays, the item is still chosen
  ui::MenuSelect(5, key);
  EXPECT_EQ(key, '2');
  EXPECT_FLOAT_EQ(ui::GetMenuValue(2), 7.5f);

  Keys("2[3");  // "[" refuses like Escape
  ui::MenuSelect(5, key);
  EXPECT_EQ(key, '3');
  EXPECT_FLOAT_EQ(ui::GetMenuValue(2), 7.5f);
  EXPECT_TRUE(AllKeysRead());
}

TEST_F(MenuSelect, ClicksOnTheButtonPanel) {
  // 1024 × 768: panel top 664, item rows from 689, columns 306, pad from x 918.
  struct Case {
    const char* script;
    unsigned char key;
  };
  const Case cases[] = {
      {"{Click 100 750}", '3'},                  // box of item 3
      {"{Click 100 670}", 13},                   // title strip: Enter
      {"{Click 500 300}", ' '},                  // drawing area: a blank
      {"{Click 960 710}", 'R'},                  // " R " of the pad
      {"{Click 700 670}", ';'},                  // ";-цвет фона "
      {"{Click 900 750}0", '0'},                 // item 9 of a five-item menu: ignored
      {"{Click 960 680}{Click 960 745}4", '4'},  // arrow buttons read as extended keys
      {"{RClick 100 750}", 13},                  // a right click is Enter wherever it is
      {"{Move 100 750} ", '3'},                  // a typed blank over a box counts as a click there
  };
  for (const Case& c : cases) {
    Keys(c.script);
    unsigned char key = 0;
    ui::MenuSelect(5, key);
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_TRUE(AllKeysRead()) << c.script;
  }
}

TEST_F(MenuSelect, ArrowButtonGivesTheSameBytesAsTheArrowKey) {
  ui::BuildMenuButtons();
  Keys("{Click 960 680}{Click 1000 745}{Left}");  // Up, Page Down, then the keyboard's Left
  const unsigned char expected[] = {0, 72, 0, 81, 0, 75};
  for (unsigned char byte : expected) EXPECT_EQ(ui::ReadButtonKey(), byte);
  EXPECT_TRUE(AllKeysRead());
}

TEST_F(MenuSelect, DrawsOnlyTheItemsOfTheCurrentMenu) {
  for (int k = 1; k <= 9; ++k) ui::SetMenuItem(k, "Item " + std::to_string(k));
  const ui::MenuLayout& layout = ui::TheMenuState().layout;
  Keys("0");
  unsigned char key = 0;
  ui::MenuSelect(9, key);
  const int boxTop = layout.panelTop + 3 * layout.buttonRowHeight + 3;  // third row
  const int inkNine = InkIn(614, boxTop + 2, 900, boxTop + layout.buttonRowHeight - 2);
  EXPECT_GT(inkNine, 0);
  Keys("0");
  ui::MenuSelect(5, key);
  EXPECT_EQ(InkIn(614, boxTop + 2, 900, boxTop + layout.buttonRowHeight - 2), 0);
  EXPECT_EQ(ui::TheMenuState().itemCount, 5);
}

// With view control plugged in, the pad's " R " repaints the picture inside the
// menu and the menu waits on; an arrow button turns the view.
TEST_F(MenuSelect, ViewButtonsWorkThroughViewControl) {
  graphics::ResetGraphicsKernel();
  graphics::InitViewControl();
  static int pictures = 0;
  pictures = 0;
  graphics::WID_RIS = [] { ++pictures; };
  Keys("{Click 960 710}0");
  unsigned char key = 0;
  ui::MenuSelect(5, key);
  EXPECT_EQ(key, '0');
  EXPECT_EQ(pictures, 1);

  Keys("{Click 960 680}4");
  ui::MenuSelect(5, key);
  EXPECT_EQ(key, '4');
  EXPECT_EQ(pictures, 2);  // the view turned and was drawn again
  EXPECT_TRUE(AllKeysRead());
  graphics::ResetGraphicsKernel();
}

}  // namespace
