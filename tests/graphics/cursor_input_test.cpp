// The graphic cursor: snapped keyboard moves, steps, mouse steering and
// clicks, view keys inside the cursor, the crosshair and its exclusive-or
// shape, and the position box.
#include "graphics/cursor_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "graphics/cursor_shape.h"
#include "graphics/cursor_status.h"
#include "graphics/redraw.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "view_screen.h"

namespace {

using kelmira::test_support::ViewScreen;

struct Input {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  unsigned char key = 0;
};

// Each test starts in plan view with RotationAxis 3. CursorInput starts from the working plane's
// cursorPoint, which PutCursor sets and which the input leaves where it ended.
class Cursor : public ViewScreen {
 protected:
  void SetUp() override {
    ViewScreen::SetUp();
    View().RotationAxis = 3;
    PlanView();
  }

  static void PutCursor(float x, float y, float z) { View().workingPlane.cursorPoint = {x, y, z}; }

  // Queues the script of keys and mouse events, runs one CursorInput and requires the whole script
  // to be read. A key the input left unread fails here instead of being taken by the next Run.
  static Input Run(std::string_view script) {
    Keys(script);
    Input in;
    graphics::CursorInput(in.x, in.y, in.z, in.key);
    EXPECT_TRUE(AllKeysRead());
    return in;
  }

  // Plan point shown at client pixel (px, py) of window 1 at scale 1.
  static float PlanX(int px) { return static_cast<float>(px - 2 - 398); }
  // Screen rows grow downwards and plan Y grows upwards, hence the subtraction: PlanY(300) = 258 −
  // 298 = −40, and PlanX(500) = 500 − 400 = 100.
  static float PlanY(int py) { return static_cast<float>(258 - (py - 2)); }
};

TEST_F(Cursor, KeyboardMovesSnapToTheStep) {
  struct Case {
    graphics::Point3 start;
    const char* keys;
    graphics::Point3 end;
  };
  // With the default step of 10, a move first rounds the coordinate to the nearest multiple and
  // then steps it. From (13, 27), Right gives 20 and Left gives 0 (13 rounds to 10); Up gives 40
  // and Down gives 20 (27 rounds to 30). Shift-Up and Shift-Down move Z the same way, and End puts
  // Z back to 0.
  const Case cases[] = {
      {{13, 27, 0}, "{Right}q", {20, 27, 0}},
      {{13, 27, 0}, "{Left}q", {0, 27, 0}},
      {{13, 27, 0}, "{Up}q", {13, 40, 0}},
      {{13, 27, 0}, "{Down}q", {13, 20, 0}},
      {{13, 27, 0}, "{Right}{Right}{Up}q", {30, 40, 0}},
      {{0, 0, 3}, "{Shift-Up}{Shift-Up}q", {0, 0, 20}},
      {{0, 0, 3}, "{Shift-Up}{Shift-Up}{End}q", {0, 0, 0}},
      {{0, 0, 0}, "{Shift-Down}q", {0, 0, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PutCursor(c.start.x, c.start.y, c.start.z);
    const Input in = Run(c.keys);
    EXPECT_EQ(in.key, 'q');
    EXPECT_FLOAT_EQ(in.x, c.end.x);
    EXPECT_FLOAT_EQ(in.y, c.end.y);
    EXPECT_FLOAT_EQ(in.z, c.end.z);
  }
}

TEST_F(Cursor, NextInputStartsWhereTheLastEnded) {
  PutCursor(13, 0, 0);
  Run("{Right}q");
  // The second input starts from 20, where the first one left the cursor, so one Right gives 30.
  // Enter ends it with key 13, and the working plane keeps 30.
  const Input in = Run("{Right}{Enter}");
  EXPECT_EQ(in.key, 13);
  EXPECT_FLOAT_EQ(in.x, 30.0f);
  EXPECT_FLOAT_EQ(View().workingPlane.cursorPoint.x, 30.0f);
}

TEST_F(Cursor, MovesThatWouldLeaveTheWindowAreRefused) {
  // x = 400 is pixel 798 of the 800-pixel window; 410 would be 808.
  PutCursor(400, 0, 0);
  // Both Rights are refused at the edge, so only Left moves the cursor, from 400 to 390.
  const Input in = Run("{Right}{Right}{Left}q");
  EXPECT_FLOAT_EQ(in.x, 390.0f);
}

TEST_F(Cursor, PointOutsideTheWindowStartsAtTheCentre) {
  PutCursor(5000, 0, 0);
  // Without a move the start point comes back unsnapped: 2 and −2 are not multiples of the step.
  const Input in = Run("q");
  EXPECT_FLOAT_EQ(in.x, 2.0f);  // pixel (400, 260) of the inset rectangle
  EXPECT_FLOAT_EQ(in.y, -2.0f);
}

TEST_F(Cursor, PlusAndMinusScaleAllStepsByFour) {
  graphics::SetCursorPlanSteps(10.0f, 14.0f);
  // Each '+' multiplies every step by four: 10 · 4³ = 640, and 14 · 64 = 896 for Z. One '-' gives
  // 640 / 4 = 160, and '=' followed by '_' leaves 160.
  Run("+++q");
  EXPECT_FLOAT_EQ(graphics::TheCursorState().CursorStep, 640.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepY, 640.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepZ, 14.0f * 64.0f);
  Run("-q");
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepX, 160.0f);
  Run("=_q");
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepX, 160.0f);
}

TEST_F(Cursor, StepMenuSetsTheStepAndZeroKeepsIt) {
  struct Case {
    const char* keys;
    float step;
  };
  // The cases share one cursor state and run in order. Menu choice '0' and a bare 'q' keep the
  // step the case before left, '9' takes a typed value ended by Enter, and every choice sets the Z
  // step too.
  const Case cases[] = {
      {"X8q", 100.0f}, {"x3q", 0.1f}, {"X0q", 0.1f}, {"X912.5{Enter}q", 12.5f}, {"Xqq", 12.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Run(c.keys);
    EXPECT_FLOAT_EQ(graphics::TheCursorState().CursorStep, c.step);
    EXPECT_FLOAT_EQ(graphics::TheCursorState().stepZ, c.step);
  }
}

TEST_F(Cursor, StepsAreNeverSetToZeroOrBelow) {
  // Zero and negative steps are ignored, which leaves the default 10. SetCursorPlanSteps also
  // ignores a zero plan step but still takes the Z step of 14.
  graphics::SetCursorStep(0.0f);
  graphics::SetCursorStep(-5.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepX, 10.0f);
  graphics::SetCursorPlanSteps(0.0f, 14.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepX, 10.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepZ, 14.0f);
  graphics::SetCursorPlanSteps(25.0f, 18.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepY, 25.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepZ, 18.0f);
}

TEST_F(Cursor, CursorFollowsTheMouse) {
  const Input in = Run("{Move 500 300}q");
  EXPECT_FLOAT_EQ(in.x, PlanX(500));
  EXPECT_FLOAT_EQ(in.y, PlanY(300));
}

TEST_F(Cursor, MouseIsClampedToTheWindow) {
  // The row is clamped to the window height 520, so y = 258 − 520 = −262; x follows the mouse
  // unchanged.
  const Input in = Run("{Move 300 580}q");  // over the menu panel
  EXPECT_FLOAT_EQ(in.x, PlanX(300));
  EXPECT_FLOAT_EQ(in.y, 258.0f - 520.0f);  // window pixel clamped to its height
}

TEST_F(Cursor, ClicksEndTheInputWhereTheyHappen) {
  // A right click ends the input as Enter does (key 13), and a left click as the space bar does;
  // each ends at the clicked point.
  Input in = Run("{RClick 600 100}");
  EXPECT_EQ(in.key, 13);
  EXPECT_FLOAT_EQ(in.x, PlanX(600));
  EXPECT_FLOAT_EQ(in.y, PlanY(100));
  in = Run("{Click 200 400}");
  EXPECT_EQ(in.key, ' ');
  EXPECT_FLOAT_EQ(in.x, PlanX(200));
  EXPECT_FLOAT_EQ(in.y, PlanY(400));
}

TEST_F(Cursor, SlashStopsTheMouseSteering) {
  // The position box's last line in the fixture's language, English.
  static const std::string switchOn = "/ - mouse on";
  static const std::string switchOff = "/ - mouse off";
  EXPECT_EQ(graphics::CursorStatusLines(0, 0, 0)[3], switchOff);
  // After '/', the mouse move is ignored and Right still steps x to 10. The box's last line then
  // offers to switch steering back on, which a second '/' does.
  const Input in = Run("/{Move 500 300}{Right}q");
  EXPECT_EQ(graphics::TheCursorState().mouseSteering, 0);
  EXPECT_FLOAT_EQ(in.x, 10.0f);  // the keyboard still moves it
  EXPECT_FLOAT_EQ(in.y, 0.0f);
  EXPECT_EQ(graphics::CursorStatusLines(0, 0, 0)[3], switchOn);
  Run("/q");
  EXPECT_EQ(graphics::TheCursorState().mouseSteering, 1);
}

TEST_F(Cursor, ArrowsMoveTheCursorWhateverTheArrowMode) {
  graphics::TheViewControl().ArrowMode = 0;
  // ArrowMode 0 changes nothing inside the cursor: the view centre and its turn about Z stay put.
  const Input in = Run("{Left}q");
  EXPECT_FLOAT_EQ(in.x, -10.0f);
  EXPECT_FLOAT_EQ(View().centreX, 0.0f);
  EXPECT_NEAR(TurnAboutZ(), 0.0, 1e-12);
}

TEST_F(Cursor, ViewKeysInsideTheCursorChangeTheViewAndGoOn) {
  PutCursor(100, 50, 0);
  // PgDn and Ctrl-N change the view without ending the input, so q ends it with the cursor still
  // at x = 100.
  Input in = Run("{PgDn}{Ctrl-N}q");
  EXPECT_EQ(in.key, 'q');
  EXPECT_FLOAT_EQ(View().scaleX, 1.5f);
  EXPECT_EQ(pictures, 2);
  EXPECT_FLOAT_EQ(in.x, 100.0f);

  // The wheel zooms by 1.5 about the cursor, which keeps its pixel.
  const graphics::Pixel3 before = graphics::WorldToPixel(100, 50, 0);
  in = Run("{WheelUp}q");
  EXPECT_FLOAT_EQ(View().scaleX, 1.0f);
  const graphics::Pixel3 after = graphics::WorldToPixel(100, 50, 0);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);

  // Ctrl+arrows shift the view by a quarter of the window.
  in = Run("{Ctrl-Right}q");
  // A quarter of the 800-pixel window is 200 pixels, and window 1's view takes the main view's new
  // centre.
  EXPECT_EQ(graphics::WorldToPixel(100, 50, 0).x, before.x + 200);
  EXPECT_FLOAT_EQ(View().windowViews[1].centreX, View().centreX);
}

TEST_F(Cursor, BracketKeysZoomAboutTheCursorAndEndTheInput) {
  PutCursor(-60, 40, 0);
  const graphics::Pixel3 before = graphics::WorldToPixel(-60, 40, 0);
  // Unlike PgDn, '(' ends the input and returns '(' as the key; ')' zooms back out and leaves the
  // cursor at −60.
  Input in = Run("(");
  EXPECT_EQ(in.key, '(');
  EXPECT_FLOAT_EQ(View().scaleX, 1.5f);
  EXPECT_EQ(graphics::WorldToPixel(-60, 40, 0).x, before.x);
  in = Run(")");
  EXPECT_EQ(in.key, ')');
  EXPECT_FLOAT_EQ(View().scaleX, 1.0f);
  EXPECT_FLOAT_EQ(in.x, -60.0f);
}

TEST_F(Cursor, CrosshairTurnsByFifteenAndOneDegrees) {
  struct Case {
    const char* keys;
    double degrees;
  };
  // The angle carries over from case to case. ',' gives 15°, '<' adds 1 to make 16, each '.' takes
  // off 15 to reach −14, and each '>' takes off 1 to reach −16.
  const Case cases[] = {{",q", 15.0}, {"<q", 16.0}, {"..q", -14.0}, {">>q", -16.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Run(c.keys);
    EXPECT_NEAR(graphics::TheCursorState().CursorAngle * 180.0 / 3.14159265358979323846, c.degrees,
                1e-9);
  }
}

TEST_F(Cursor, ZoomWindowInsideTheCursorLeavesItAtTheSecondCorner) {
  // The zoom corners are the two clicks, 200 pixels apart across. Once q ends the input, the
  // kernel's crosshair is the shape again and the cursor state is inactive.
  const Input in = Run("Z{Click 100 100}{Click 300 200}q");
  EXPECT_EQ(in.key, 'q');
  EXPECT_FLOAT_EQ(View().scaleX, 200.0f / 793.0f);
  EXPECT_EQ(graphics::CursorShape, graphics::KernelCursorShape);
  EXPECT_FALSE(graphics::TheCursorState().active);
  EXPECT_NEAR(in.x, PlanX(300), 1e-3);
  EXPECT_NEAR(in.y, PlanY(200), 1e-3);
}

TEST_F(Cursor, InputLeavesThePictureAsItFoundIt) {
  graphics::Redraw();
  const std::vector<std::uint32_t> before = ScreenCopy();
  // The crosshair is drawn and erased by exclusive-or as it moves and turns, so after q every
  // compared pixel is as the redraw left it.
  Run("{Move 500 300},{Right}{Up}{Shift-Up}{Shift-Up}q");
  const std::vector<std::uint32_t> after = ScreenCopy();
  int changed = 0;
  for (int y = 0; y < kAreaHeight - 2; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
      changed += before[i] != after[i] ? 1 : 0;
    }
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(Cursor, KernelShapeIsADashedCrossAndARepeatErasesIt) {
  graphics::ClipToWindow();
  const std::vector<std::uint32_t> before = ScreenCopy();
  graphics::KernelCursorShape(0, 0, 0);  // no input runs: nothing
  EXPECT_TRUE(ScreenCopy() == before);

  graphics::TheCursorState().active = true;
  graphics::KernelCursorShape(100, -50, 0);
  // Arms along the plan's X and Y through window pixel (498, 308).
  int horizontal = 0;
  int vertical = 0;
  // Plan point (100, −50) is client pixel (500, 310) by PlanX and PlanY. Over 780 columns and 500
  // rows, every second pixel lit gives about 390 and 250.
  for (int x = 10; x < 790; ++x) horizontal += ScreenPixel(x, 310) == PaletteColour(15) ? 1 : 0;
  for (int y = 10; y < 510; ++y) vertical += ScreenPixel(500, y) == PaletteColour(15) ? 1 : 0;
  EXPECT_NEAR(horizontal, 390, 10);  // every second pixel
  EXPECT_NEAR(vertical, 250, 10);
  graphics::KernelCursorShape(100, -50, 0);
  EXPECT_TRUE(ScreenCopy() == before);
  graphics::TheCursorState().active = false;
}

TEST_F(Cursor, PositionBoxShowsPlaneAndWorldCoordinates) {
  // A plane depth of 100 adds to Z only, so Zr 3 is world Z 103. In plan view X and Y equal their
  // plane values.
  graphics::SetPlaneDepth(100.0f);
  const auto lines = graphics::CursorStatusLines(1.5f, -2.0f, 3.0f);
  EXPECT_EQ(lines[0], "Xr   1.500 X   1.500");
  EXPECT_EQ(lines[1], "Yr  -2.000 Y  -2.000");
  EXPECT_EQ(lines[2], "Zr   3.000 Z 103.000");
}

}  // namespace
