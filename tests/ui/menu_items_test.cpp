// Menu item texts, value formatting and alignment, and reading values back.
#include "ui/menu_items.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"

namespace {

class MenuItems : public testing::Test {
 protected:
  void SetUp() override {
    ui::ResetMenuState();
    savedLanguage_ = base::Language();
    base::Language() = base::kEnglish;
    // 1024 × 768: column 306 px, characters 12 px, so a box holds 25 characters.
    ui::TheMenuState().layout = ui::ComputeMenuLayout(1024, 768);
  }
  void TearDown() override {
    base::Language() = savedLanguage_;
    ui::ResetMenuState();
  }
  const ui::MenuItem& Item(int i) { return ui::TheMenuState().items[static_cast<std::size_t>(i)]; }

 private:
  int savedLanguage_ = 0;
};

TEST_F(MenuItems, SetMenuItemTakesLanguageFieldAndClearsValue) {
  ui::SetMenuEditItem(4, "Длина;Length;D~lugo~s~c", 12.0f, 6, 1);
  ui::SetMenuItem(4, base::ToCp866("Стена;Wall;~Sciana"));
  EXPECT_EQ(Item(4).text, "Wall");
  EXPECT_EQ(Item(4).valueText, "");
  EXPECT_EQ(Item(4).editable, 0);

  base::Language() = base::kPolish;
  ui::SetMenuItem(4, "Stena;Wall;~Sciana");
  EXPECT_EQ(Item(4).text, "~Sciana");  // the escape is kept; the font draws it

  ui::SetMenuItem(0, std::string(90, 'x'));
  EXPECT_EQ(Item(0).text, std::string(80, 'x'));
}

TEST_F(MenuItems, ValueIsRoundedAndRightAlignedInTheBox) {
  struct Case {
    const char* text;
    float value;
    int width, decimals;
    const char* number;  // the formatted value at the end of the value text
  };
  const Case cases[] = {
      {"Width", 2.5f, 4, 0, "   2"},  // halves go to the even neighbour
      {"Width", 3.5f, 4, 0, "   4"},
      {"Width", -2.5f, 4, 0, "  -2"},
      {"Height", 12.345f, 7, 2, "  12.35"},
      {"Height", 1234567.0f, 3, 0, "1234567"},  // wider than asked: takes its room
  };
  for (const Case& c : cases) {
    ui::SetMenuValueItem(2, c.text, c.value, c.width, c.decimals);
    const std::string& value = Item(2).valueText;
    SCOPED_TRACE(c.text);
    ASSERT_GE(value.size(), std::string(c.number).size());
    EXPECT_EQ(value.substr(value.size() - std::string(c.number).size()), c.number);
    // 306 div 12 = 25 cells: text + blanks + number + 3 fill the box.
    const int blanks = 25 - static_cast<int>(std::string(c.text).size()) -
                       static_cast<int>(std::string(c.number).size()) - 3;
    EXPECT_EQ(value,
              std::string(static_cast<std::size_t>(blanks > 1 ? blanks : 1), ' ') + c.number);
  }
}

TEST_F(MenuItems, TitleAndLongTextsKeepOneBlankBeforeTheNumber) {
  ui::SetMenuValueItem(0, "Scale", 100.0f, 5, 0);
  EXPECT_EQ(Item(0).valueText, std::string(" ") + "  100");
  ui::SetMenuValueItem(1, std::string(24, 'a'), 7.0f, 3, 0);
  EXPECT_EQ(Item(1).valueText, "   7");  // 25 - 24 - 3 - 3 < 1 blank
  // A text as long as the box and a number that fills its width.
  ui::SetMenuValueItem(7, "Longest use of a blank", 600.0f, 4, 1);
  EXPECT_EQ(Item(7).valueText, " 600.0");
  ui::SetMenuValueItem(1, "Text", 7.0f, 0, 0);
  EXPECT_EQ(Item(1).valueText, "");  // width 0: no value shown
}

TEST_F(MenuItems, AlignmentFollowsTheLayout) {
  // 1600 × 900: column 490 px, characters 16 px: 30 cells.
  ui::TheMenuState().layout = ui::ComputeMenuLayout(1600, 900);
  ui::SetMenuValueItem(3, "Step", 10.0f, 4, 0);
  EXPECT_EQ(Item(3).valueText, std::string(30 - 4 - 4 - 3, ' ') + "  10");
}

// After a language change the items are filled again from what they were
// filled with: the new language's text, the number laid out for it, the
// editable value kept.
TEST_F(MenuItems, RelabelShowsTheItemsInTheNewLanguage) {
  ui::SetMenuValueItem(0, base::ToCp866("Деревянный дом. Бревен;Log house. Logs;Dom z bali. Bali"),
                       92.0f, 4, 0);
  ui::SetMenuItem(1, base::ToCp866("Стена;Wall;~Sciana"));
  ui::SetMenuEditItem(2, base::ToCp866("Длина;Length;D~lugo~s~c bala"), 12.5f, 6, 1);
  base::Language() = base::kRussian;
  ui::RelabelMenuItems();
  EXPECT_EQ(base::Cp866ToUtf8(Item(0).text), "Деревянный дом. Бревен");
  EXPECT_EQ(Item(0).valueText, "   92");
  EXPECT_EQ(base::Cp866ToUtf8(Item(1).text), "Стена");
  EXPECT_EQ(Item(1).valueText, "");
  EXPECT_EQ(base::Cp866ToUtf8(Item(2).text), "Длина");
  EXPECT_EQ(Item(2).valueText, std::string(25 - 5 - 6 - 3, ' ') + "  12.5");
  EXPECT_EQ(Item(2).editable, 1);
  EXPECT_FLOAT_EQ(ui::GetMenuValue(2), 12.5f);
  base::Language() = base::kPolish;
  ui::RelabelMenuItems();
  EXPECT_EQ(Item(2).text, "D~lugo~s~c bala");
  EXPECT_EQ(Item(2).valueText, std::string(25 - 15 - 6 - 3, ' ') + "  12.5");
}

TEST_F(MenuItems, EditItemKeepsValueForReading) {
  ui::SetMenuEditItem(5, "Angle", 2.5f, 6, 1);
  EXPECT_EQ(Item(5).editable, 1);
  EXPECT_FLOAT_EQ(ui::GetMenuValue(5), 2.5f);
  EXPECT_EQ(ui::GetMenuValueInt(5), 2);
  ui::SetMenuEditItem(5, "Angle", 3.5f, 6, 1);
  EXPECT_EQ(ui::GetMenuValueInt(5), 4);
  ui::SetMenuEditItem(5, "Angle", -7.6f, 6, 1);
  EXPECT_EQ(ui::GetMenuValueInt(5), -8);
  ui::SetMenuEditItem(5, "Angle", 3e30f, 6, 1);
  EXPECT_EQ(ui::GetMenuValueInt(5), 2147483647);  // held in range, no wrap-around
}

TEST(MenuItemsDeathTest, IndexOutsideTheTableAborts) {
  EXPECT_DEATH(ui::SetMenuItem(10, "x"), "menu item 10");
}

}  // namespace
