// The pen thickness screen: the thickness table edited in the colour chooser,
// the stroke spacing asked after it, and the status of that entry.
#include "ui/pen_thickness_screen.h"

#include <gtest/gtest.h>

#include "graphics/pens.h"
#include "tests/ui/headless_panel.h"

namespace {

using kelmira::test_support::HeadlessPanel;

class PenThicknessScreen : public HeadlessPanel {
 protected:
  void SetUp() override {
    StartScreen(640, 480);
    graphics::ResetDrawingSettings();
  }
  void TearDown() override {
    graphics::ResetDrawingSettings();
    HeadlessPanel::TearDown();
  }
};

TEST_F(PenThicknessScreen, EditsTheTableAndTheSpacing) {
  graphics::PenThicknessScreen = ui::PenThicknessScreen;
  // The selection starts on colour 15 (the device colour): Up makes its 3 a
  // 4; colour 14 goes from 1 to 0.
  Keys("{Up}{Left}{Down}{Enter}0.5{Enter}");
  int status = 0;
  graphics::PenThicknessDialog(status);
  EXPECT_EQ(status, 1);
  const graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  EXPECT_EQ(s.PenThickness[15], 4);
  EXPECT_EQ(s.PenThickness[14], 0);
  EXPECT_EQ(s.PenThickness[8], 3);
  EXPECT_FLOAT_EQ(s.strokeSpacing, 0.5f);
  EXPECT_TRUE(AllKeysRead());
}

TEST_F(PenThicknessScreen, ACancelledSpacingKeepsTheOldOne) {
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  Keys("{Esc}{Esc}");
  EXPECT_EQ(ui::PenThicknessScreen(s.deviceColour, s.PenThickness, s.strokeSpacing), -1);
  EXPECT_FLOAT_EQ(s.strokeSpacing, 0.25f);
  Keys("{Enter}{Enter}");
  EXPECT_EQ(ui::PenThicknessScreen(s.deviceColour, s.PenThickness, s.strokeSpacing), 0);
  EXPECT_FLOAT_EQ(s.strokeSpacing, 0.25f);
  EXPECT_TRUE(AllKeysRead());
}

}  // namespace
