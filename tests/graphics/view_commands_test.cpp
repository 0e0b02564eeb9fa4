// Saved and standard views (V, Ctrl-V), the zoom window (Z), the redraw
// pipeline and the window frame.
#include "graphics/view_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics/cursor_shape.h"
#include "graphics/redraw.h"
#include "graphics/view_keys.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "graphics/zoom_window.h"
#include "view_screen.h"

namespace {

using graphics::ReadViewKey;
using kelmira::test_support::ViewScreen;

class ViewCommands : public ViewScreen {
 protected:
  void SetUp() override {
    ViewScreen::SetUp();
    View().RotationAxis = 3;
    PlanView();
  }

  static void ReadAll(std::string_view script) {
    Keys(script);
    while (!AllKeysRead()) ReadViewKey();
  }

  static void ExpectOrientation(const graphics::Matrix3f& expected) {
    for (int r = 0; r < 3; ++r) {
      EXPECT_NEAR(View().ViewMatrix[r].x, expected[r].x, 1e-6) << "row " << r;
      EXPECT_NEAR(View().ViewMatrix[r].y, expected[r].y, 1e-6) << "row " << r;
      EXPECT_NEAR(View().ViewMatrix[r].z, expected[r].z, 1e-6) << "row " << r;
    }
  }
};

TEST_F(ViewCommands, SavedViewIsRecalledWithScaleCentreAndOrientation) {
  ReadAll("{Left}{PgDn}.{Right}");
  const float scale = View().scaleX;
  const float centreX = View().centreX;
  const double turn = TurnAboutZ();
  ReadAll("{Ctrl-V}3");
  EXPECT_FLOAT_EQ(View().savedViews[3].scaleX, scale);
  EXPECT_FLOAT_EQ(View().windowViews[3].scaleX, scale);  // window 3's view as well

  ReadAll(",{Left}{Left}{PgUp}{PgUp}{Down}");
  ASSERT_NE(View().scaleX, scale);
  const int before = pictures;
  ReadAll("V3");
  EXPECT_FLOAT_EQ(View().scaleX, scale);
  EXPECT_FLOAT_EQ(View().centreX, centreX);
  EXPECT_NEAR(TurnAboutZ(), turn, 1e-5);
  EXPECT_NEAR(View().ViewMatrix[2].z, 1.0, 1e-6);  // the tilt is gone too
  EXPECT_GT(pictures, before);
  // The recalled view is also the window's and the last redraw's.
  EXPECT_FLOAT_EQ(View().windowViews[1].scaleX, scale);
}

TEST_F(ViewCommands, SavingUnderEightOrNineLeavesTheWindowSlotsAlone) {
  ReadAll("{PgDn}");
  ReadAll("{Ctrl-V}9");
  EXPECT_FLOAT_EQ(View().savedViews[9].scaleX, 1.5f);
  for (int k = 2; k <= 7; ++k) EXPECT_FLOAT_EQ(View().windowViews[k].scaleX, 1.0f);
}

TEST_F(ViewCommands, ZeroRecallsAStandardViewKeepingTheScale) {
  ReadAll("{PgDn}");
  ReadAll("V07");
  ExpectOrientation(graphics::StandardView(7));
  EXPECT_FLOAT_EQ(View().scaleX, 1.5f);
}

TEST_F(ViewCommands, OtherKeysInTheViewMenusChangeNothing) {
  ReadAll("{Left}");
  const double turn = TurnAboutZ();
  ReadAll("Vq");
  EXPECT_NEAR(TurnAboutZ(), turn, 1e-6);
  ReadAll("V0x");
  EXPECT_NEAR(TurnAboutZ(), turn, 1e-6);
  ReadAll("{Ctrl-V}0");
  for (int k = 1; k <= 9; ++k) EXPECT_FLOAT_EQ(View().savedViews[k].scaleX, 1.0f);
}

TEST_F(ViewCommands, RecallingTurnsThePlaneWhenItFollowsViews) {
  graphics::TheViewControl().planeFollowsViews = 1;
  ReadAll("V02");
  EXPECT_DOUBLE_EQ(View().workingPlane.e3.x, -1.0);
  graphics::TheViewControl().planeFollowsViews = 0;
  ReadAll("V01");
  EXPECT_DOUBLE_EQ(View().workingPlane.e3.x, -1.0);
}

TEST_F(ViewCommands, ZoomWindowFitsTheRectangleBetweenTwoClicks) {
  // Clicks at client (100, 100) and (300, 200): window pixels (98, 98) and
  // (298, 198) of the plan at scale 1 centred on the origin (398, 258).
  Keys("Z{Click 100 100}{Click 300 200}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_TRUE(AllKeysRead());
  // 200 × 100 units into 793 × 513 pixels: the width decides.
  EXPECT_FLOAT_EQ(View().scaleX, 200.0f / 793.0f);
  EXPECT_FLOAT_EQ(View().scaleY, 200.0f / 793.0f);
  EXPECT_FLOAT_EQ(View().centreX, -200.0f);
  EXPECT_FLOAT_EQ(View().centreY, 110.0f);
  EXPECT_EQ(graphics::CursorShape, graphics::KernelCursorShape);
  EXPECT_FLOAT_EQ(View().windowViews[1].scaleX, View().scaleX);
}

TEST_F(ViewCommands, ZoomWindowCornersMayComeInAnyOrder) {
  Keys("z{Click 300 200}{Click 100 100}");
  ReadViewKey();
  EXPECT_FLOAT_EQ(View().centreX, -200.0f);
  EXPECT_FLOAT_EQ(View().centreY, 110.0f);
}

TEST_F(ViewCommands, ZoomWindowIsCancelledAtEitherCorner) {
  for (const char* keys :
       {"Z{Esc}", "Z{Click 100 100}[", "Z]", "Z{Click 100 100}{RClick 300 200}"}) {
    SCOPED_TRACE(keys);
    Keys(keys);
    ReadViewKey();
    EXPECT_TRUE(AllKeysRead());
    EXPECT_FLOAT_EQ(View().scaleX, 1.0f);
    EXPECT_FLOAT_EQ(View().centreX, 0.0f);
    EXPECT_EQ(graphics::CursorShape, graphics::KernelCursorShape);
  }
}

TEST_F(ViewCommands, ZoomWindowCornersCanBeSetWithTheKeyboard) {
  // From the kept cursor point (the origin) ten steps of 10 right and five up.
  std::string keys = "Z ";
  for (int i = 0; i < 10; ++i) keys += "{Right}";
  for (int i = 0; i < 5; ++i) keys += "{Up}";
  Keys(keys + " ");
  ReadViewKey();
  EXPECT_FLOAT_EQ(View().centreX, 50.0f);
  EXPECT_FLOAT_EQ(View().centreY, 25.0f);
  EXPECT_FLOAT_EQ(View().scaleX, 100.0f / 793.0f);
}

TEST_F(ViewCommands, RedrawDrawsThePictureSavesSlotZeroAndDecorates) {
  graphics::RotateView(2, 0.5, std::sqrt(0.75));  // 30° about the vertical, not yet saved
  graphics::Redraw();
  EXPECT_EQ(pictures, 1);
  EXPECT_FLOAT_EQ(View().savedViews[0].orientation[0].y,
                  static_cast<float>(View().ViewMatrix[0].y));
  // The triad's X axis leaves pixel (50, height − 50) of the window's inset
  // rectangle in colour 11, 35 pixels right and 20 down over its 40 pixels.
  const int x = 2 + 50;
  const int y = 2 + View().viewport.height - 50;
  EXPECT_EQ(ScreenPixel(x + 7, y + 4), PaletteColour(11));
}

TEST_F(ViewCommands, WindowFrameAndMark) {
  graphics::DrawWindowFrame();
  const int w = View().viewport.width;
  const int h = View().viewport.height;
  EXPECT_EQ(ScreenPixel(w / 3, 1), PaletteColour(7));
  EXPECT_EQ(ScreenPixel(w - 1, h / 3), PaletteColour(7));
  EXPECT_EQ(ScreenPixel(w / 3, h - 3), PaletteColour(7));
  EXPECT_EQ(ScreenPixel(3, h / 2), PaletteColour(7));  // tick
  EXPECT_EQ(ScreenPixel(3, 3), PaletteColour(15));     // the mark's filled box
  EXPECT_EQ(ScreenPixel(9, 10), PaletteColour(15));
  EXPECT_EQ(ScreenPixel(w / 2, h / 3), PaletteColour(0));
  // Selecting another window erases the mark.
  graphics::SelectWindow(2);
  EXPECT_EQ(ScreenPixel(5, 6), PaletteColour(0));
}

TEST_F(ViewCommands, FullRepaintClearsTheWholeClient) {
  platform::SetViewPort(0, 0, kWidth - 1, kHeight - 1);
  platform::SetColor(14);
  platform::Line(0, kHeight - 1, kWidth - 1, kHeight - 1);  // over the panel
  ASSERT_EQ(ScreenPixel(400, kHeight - 1), PaletteColour(14));
  ReadAll("r");
  EXPECT_EQ(ScreenPixel(400, kHeight - 1), PaletteColour(0));
  EXPECT_EQ(pictures, 1);
}

TEST_F(ViewCommands, CtrlBFitsEveryWindowInItsOwnOrientation) {
  ReadAll("$");
  ReadAll("{Ctrl-B}");
  EXPECT_EQ(View().currentWindow, 4);
  for (int k = 4; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const graphics::Matrix3f& slot = View().windowViews[k].orientation;
    const graphics::Matrix3f& standard = graphics::StandardView(k - 3);
    EXPECT_FLOAT_EQ(slot[2].x, standard[2].x);
    EXPECT_FLOAT_EQ(slot[2].y, standard[2].y);
  }
  // The plan in window 4 (398 × 258) fits the 400 × 300 rectangle by height.
  EXPECT_FLOAT_EQ(View().windowViews[4].scaleX, 300.0f / 251.0f);
}

}  // namespace

namespace {

// The keys of the command table, written out independently: a lost Cyrillic
// twin of a letter, or a command that stops or starts working inside the
// cursor, shows here.
TEST(ViewCommandKeys, WhichKeysAreCommandsAndWhichAlsoWorkInTheCursor) {
  // Ctrl-B, Ctrl-D, Ctrl-E, Tab, Ctrl-K, Ctrl-N, Ctrl-Q, Ctrl-R, Ctrl-V,
  // Ctrl-Y, the layouts, "%", and B, R, V, Z with their Cyrillic letters (code
  // page 866).
  const std::string cursorKeys =
      "\x02\x04\x05\t\x0B\x0E\x11\x12\x16\x19!@$%BbRrVvZz\x88\xA8\x8A\xAA\x8C\xAC\x9F\xEF";
  // Only in menus: E and G with their Cyrillic letters, turn and shift
  // steps, "/", the dialogs and Ctrl-Z.
  const std::string menuOnlyKeys = "EeGg\x93\xE3\x8F\xAF,<.>/;?\x1A";
  for (int key = 0; key < 256; ++key) {
    const char c = static_cast<char>(key);
    const bool inCursor = key != 0 && cursorKeys.find(c) != std::string::npos;
    const bool command = inCursor || (key != 0 && menuOnlyKeys.find(c) != std::string::npos);
    EXPECT_EQ(graphics::IsViewCommand(static_cast<unsigned char>(key)), command) << key;
    EXPECT_EQ(graphics::IsCursorViewCommand(static_cast<unsigned char>(key)), inCursor) << key;
  }
}

}  // namespace
