// Geometry of the menu's button panel and finding the button under a click.
#include "ui/button_panel.h"

#include <gtest/gtest.h>

#include "base/code_pages.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"

namespace {

class ButtonPanel : public testing::Test {
 protected:
  void SetUp() override {
    ui::ResetMenuState();
    // 1024 × 768: L 13, R 25, P 104, C 306, panel top 664, pad cells 34.
    ui::TheMenuState().layout = ui::ComputeMenuLayout(1024, 768);
    ui::BuildMenuButtons();
  }
  void TearDown() override { ui::ResetMenuState(); }
  const ui::MenuButton& Button(int i) {
    return ui::TheMenuState().buttons[static_cast<std::size_t>(i)];
  }
};

TEST_F(ButtonPanel, RectanglesKeysAndLabels) {
  struct Case {
    int index, left, top, right, bottom;
    unsigned char key, extendedKey;
    const char* label;
  };
  const Case cases[] = {
      {0, 0, 663, 612, 689, 13, 0, ""},   // title strip: 0 … 2C, -1 … R
      {1, 0, 689, 306, 715, '1', 0, ""},  // rows R … 2R+1, 2R+1 … 3R+2, 3R+2 … 4R+3
      {2, 0, 715, 306, 741, '2', 0, ""},
      {3, 0, 741, 306, 767, '3', 0, ""},
      {4, 306, 689, 612, 715, '4', 0, ""},
      {9, 612, 741, 918, 767, '9', 0, ""},
      {10, 612, 663, 688, 689, '/', 0, "/-кнопки "},  // q = C div 4 = 76
      {11, 688, 663, 764, 689, ';', 0, ";-цвет фона "},
      {12, 764, 663, 840, 689, 'X', 0, "X-сетка "},
      {13, 840, 663, 916, 689, '?', 0, "?-Help "},
      {14, 918, 664, 952, 698, 'B', 0, " B "},   // pad: w = P div 3 = 34 from 3C
      {15, 952, 664, 986, 698, 0, 72, ""},       // Up
      {16, 986, 664, 1020, 698, 0, 73, " Up "},  // Page Up
      {17, 918, 698, 952, 732, 0, 75, ""},       // Left
      {18, 952, 698, 986, 732, 'R', 0, " R "},
      {19, 986, 698, 1020, 732, 0, 77, ""},  // Right
      {20, 918, 732, 952, 766, 'Z', 0, " Z "},
      {21, 952, 732, 986, 766, 0, 80, ""},       // Down
      {22, 986, 732, 1020, 766, 0, 81, " Dn "},  // Page Down
  };
  EXPECT_EQ(ui::TheMenuState().buttonCount, 23);
  for (const Case& c : cases) {
    const ui::MenuButton& b = Button(c.index);
    SCOPED_TRACE(c.index);
    EXPECT_EQ(b.left, c.left);
    EXPECT_EQ(b.top, c.top);
    EXPECT_EQ(b.right, c.right);
    EXPECT_EQ(b.bottom, c.bottom);
    EXPECT_EQ(b.key, c.key);
    EXPECT_EQ(b.extendedKey, c.extendedKey);
    EXPECT_EQ(b.label, base::ToCp866(c.label));
  }
}

TEST_F(ButtonPanel, ClickFindsTheLastButtonHoldingThePoint) {
  struct Case {
    int x, y, button;
  };
  const Case cases[] = {
      {100, 750, 3},                   // inside item 3
      {0, 741, 3},                     // left and top edges belong to the box
      {305, 766, 3},   {306, 750, 6},  // the right edge belongs to the next box
      {100, 767, -1},                  // below the last row
      {10, 670, 0},                    // title strip
      {10, 689, 1},                    // the title's bottom edge is item 1's top
      {700, 670, 11},                  // ";" button
      {916, 670, -1},                  // between the function buttons and the pad
      {960, 710, 18},                  // " R "
      {960, 745, 21},                  // Down
      {500, 300, -1},                  // drawing area
      {1021, 700, -1},                 // right of the pad
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::FindMenuButton(c.x, c.y), c.button) << c.x << "," << c.y;
  }
}

TEST_F(ButtonPanel, FollowsTheLayoutAt1600) {
  // 1600 × 900: L 16, R 31, P 128, C 490, top 772, pad cells 42.
  ui::TheMenuState().layout = ui::ComputeMenuLayout(1600, 900);
  ui::BuildMenuButtons();
  EXPECT_EQ(Button(0).right, 980);
  EXPECT_EQ(Button(0).bottom, 803);
  EXPECT_EQ(Button(9).left, 980);
  EXPECT_EQ(Button(9).bottom, 899);  // 772 + 4R + 3
  EXPECT_EQ(Button(22).left, 1470 + 84);
  EXPECT_EQ(Button(22).bottom, 772 + 126);
  EXPECT_EQ(ui::FindMenuButton(1470 + 50, 772 + 50), 18);
}

}  // namespace
