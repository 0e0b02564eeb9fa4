// The colour chooser: the keys that move, choose and give up, the pen
// numbers it edits, and the swatches it draws.
#include "ui/colour_chooser.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/headless_panel.h"
#include "ui/menu_state.h"

namespace {

using kelmira::test_support::HeadlessPanel;

class ColourChooser : public HeadlessPanel {
 protected:
  void SetUp() override { StartScreen(640, 480); }
};

TEST_F(ColourChooser, KeysMoveChooseAndGiveUp) {
  struct Case {
    int start;
    bool editPens;
    const char* keys;
    int result;
  };
  const Case cases[] = {
      {3, false, "{Right}{Right}{Enter}", 5},
      {3, false, "{Right}{Right}{Esc}", -1},  // given up after moving
      {3, true, "[", -1},
      {2, false, "{Left}{Left}{Left}{Left}]", 0},  // not below 0
      {15, false, "{Right}x{Enter}", 15},          // not above 15; other keys ignored
      {7, false, " ", 7},                          // a blank chooses without pens
      {7, false, "{PgDn}{Home}{Enter}", 7},
  };
  for (const Case& c : cases) {
    ui::PenTable pens{};
    Keys(c.keys);
    int colour = c.start;
    ui::ChooseColour("Colour", c.editPens, colour, pens);
    EXPECT_EQ(colour, c.result) << c.keys;
    EXPECT_TRUE(AllKeysRead()) << c.keys;
    EXPECT_EQ(pens, ui::PenTable{}) << c.keys;
  }
}

TEST_F(ColourChooser, UpDownAndTheBlankEditTheSelectedPenNumber) {
  struct Case {
    int start;
    const char* keys;
    int colour;
    int pen;  // the chosen colour's number afterwards
  };
  const Case cases[] = {
      {3, "{Up}{Enter}", 3, 2},           // from 1
      {4, "{Down}{Down}{Enter}", 4, -2},  // from 0: no lower bound
      {0, "{Right}{Right}{Up}{Up}{Up}{Enter}", 2, 4},
      {5, " 42{Enter}{Enter}", 5, 42},  // typed, then chosen after a redraw
      {5, " {Esc}{Enter}", 5, 0},       // entry cancelled: unchanged
  };
  for (const Case& c : cases) {
    ui::PenTable pens{};
    pens[3] = 1;
    pens[2] = 1;
    const ui::PenTable before = pens;
    Keys(c.keys);
    int colour = c.start;
    ui::ChooseColour("Pen", true, colour, pens);
    EXPECT_EQ(colour, c.colour) << c.keys;
    EXPECT_EQ(pens[static_cast<std::size_t>(c.colour)], c.pen) << c.keys;
    for (int i = 0; i < ui::kChooserColours; ++i) {
      if (i == c.colour) continue;
      EXPECT_EQ(pens[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << c.keys;
    }
    EXPECT_TRUE(AllKeysRead()) << c.keys;
  }
}

// Colours 0 … 7 are shown dashed on the odd rows only, 8 … 15 solid on every
// row, each in its column of width GetMaxX div 20 from x = 84.
TEST_F(ColourChooser, SwatchesDashedBelowEightSolidAbove) {
  Keys("{Esc}");
  int colour = 0;
  ui::PenTable pens{};
  ui::ChooseColour("Colour", false, colour, pens);
  const int top = ui::TheMenuState().layout.panelTop;
  const int column = 640 / 20;
  const auto inkOf = [&](int c, int row) {
    int ink = 0;
    for (int x = 84 + c * column + 2; x <= 84 + c * column + column - 2; ++x) {
      ink += ScreenPixel(x, top + row) ==
             platform::Raster().Palette[static_cast<std::size_t>(c)].pixel;
    }
    return ink;
  };
  EXPECT_GT(inkOf(1, 3), 0);
  EXPECT_EQ(inkOf(1, 4), 0);
  EXPECT_LT(inkOf(1, 3), column - 3);  // dashed: gaps
  EXPECT_EQ(inkOf(9, 4), column - 3);
  EXPECT_EQ(inkOf(12, 3), column - 3);
}

}  // namespace
