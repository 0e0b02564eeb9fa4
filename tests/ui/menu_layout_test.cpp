// Panel layout numbers derived from the client size.
#include "ui/menu_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuLayout, NumbersForCommonScreens) {
  struct Case {
    int width, height;
    int lineHeight, rowHeight, panelHeight, columnWidth, charWidth, panelTop;
  };
  const Case cases[] = {
      // L = H div 50 - 2, R = 2L - 1, P = 8L, C = (W - P) div 3, top = H - P
      {1024, 768, 13, 25, 104, 306, 12, 664},   {1600, 900, 16, 31, 128, 490, 16, 772},
      {1600, 1200, 22, 43, 176, 474, 16, 1024}, {1280, 800, 14, 27, 112, 389, 14, 688},
      {800, 600, 10, 19, 80, 240, 7, 520},      {640, 480, 7, 13, 56, 194, 7, 424},
      {300, 200, 7, 13, 56, 81, 7, 144},  // small windows keep L at 7
  };
  for (const Case& c : cases) {
    const ui::MenuLayout layout = ui::ComputeMenuLayout(c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(layout.lineHeight, c.lineHeight);
    EXPECT_EQ(layout.buttonRowHeight, c.rowHeight);
    EXPECT_EQ(layout.panelHeight, c.panelHeight);
    EXPECT_EQ(layout.columnWidth, c.columnWidth);
    EXPECT_EQ(layout.charWidth, c.charWidth);
    EXPECT_EQ(layout.panelTop, c.panelTop);
  }
}

TEST(MenuLayout, CharacterWidthSteps) {
  const int widths[][2] = {{800, 7},   {801, 10},  {1000, 10}, {1001, 12}, {1200, 12},
                           {1201, 14}, {1500, 14}, {1501, 16}, {2560, 16}};
  for (const auto& w : widths) {
    EXPECT_EQ(ui::ComputeMenuLayout(w[0], 768).charWidth, w[1]) << w[0];
  }
}

}  // namespace
