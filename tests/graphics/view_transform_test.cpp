// Projection, standard and saved views, rotations and zooms of the view.
#include <cmath>

#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "tests/graphics/kernel_fixture.h"

namespace {

using graphics::Pixel3;
using kelmira::test_support::KernelTest;

// Used to turn radians into degrees and to build the 15° steps.
constexpr double kPi = 3.14159265358979323846;

class ViewTransform : public KernelTest {};

// In the plan the depth axis is world Z, so z moves neither x nor y. Ten units right and up from
// the centre give origin + 10 and origin − 10 at one unit per pixel, since pixel y grows
// downwards.
TEST_F(ViewTransform, PlanViewPutsAnOffsetPointBesideTheWindowCentreWhateverItsHeight) {
  PlanView();
  graphics::ViewState& v = View();
  v.centreX = 123.0f;
  v.centreY = -40.0f;
  for (float z : {-500.0f, 0.0f, 7.5f, 10000.0f}) {
    const Pixel3 p = graphics::WorldToPixel(v.centreX + 10, v.centreY + 10, z);
    EXPECT_EQ(p.x, v.originX + 10) << z;
    EXPECT_EQ(p.y, v.originY - 10) << z;
  }
}

// Halves go to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2 and −1.5 → −2. Values just off a half
// round normally. Both the world and view projections must agree.
TEST_F(ViewTransform, PixelsRoundHalvesToTheEvenNeighbour) {
  PlanView();
  const int ox = View().originX;
  const struct {
    float x;
    int dx;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {0.49f, 0}, {0.51f, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(graphics::WorldToPixel(c.x, 0, 0).x, ox + c.dx) << c.x;
    EXPECT_EQ(graphics::ViewToPixel(c.x, 0).x, ox + c.dx) << c.x;
  }
}

// View 3 maps world X to the screen's right, Z to its up and −Y to depth. PixelToView inverts the
// x and y steps, giving back the view coordinates 30 and 60.
TEST_F(ViewTransform, DepthAndScalesFollowTheFormula) {
  graphics::ViewState& v = View();
  graphics::LoadStandardView(3);  // elevation: depth axis is −Y
  graphics::ApplyViewMatrix();
  v.scaleX = 2.0f;
  v.scaleY = 4.0f;
  v.scaleZ = 0.5f;
  v.centreX = 10.0f;
  v.centreY = 20.0f;
  v.centreZ = 1.0f;
  v.originZ = 7;
  const Pixel3 p = graphics::WorldToPixel(30.0f, -11.0f, 60.0f);
  EXPECT_EQ(p.x, v.originX + 10);  // (30 − 10) / 2
  EXPECT_EQ(p.y, v.originY - 10);  // (60 − 20) / 4
  EXPECT_EQ(p.z, 7 + 20);          // (11 − 1) / 0.5
  float vx = 0.0f;
  float vy = 0.0f;
  graphics::PixelToView(p.x, p.y, vx, vy);
  EXPECT_FLOAT_EQ(vx, 30.0f);
  EXPECT_FLOAT_EQ(vy, 60.0f);
}

// LoadStandardView writes only ViewMatrix. Pixels come from the projection copy, which changes at
// ApplyViewMatrix; after that, view 2 puts world X along depth, so x = 50 lands on the origin
// column.
TEST_F(ViewTransform, MatrixChangesTakeEffectOnlyWhenApplied) {
  PlanView();
  const Pixel3 before = graphics::WorldToPixel(50, 0, 0);
  graphics::LoadStandardView(2);  // world X becomes depth
  EXPECT_EQ(graphics::WorldToPixel(50, 0, 0).x, before.x);
  graphics::ApplyViewMatrix();
  EXPECT_EQ(graphics::WorldToPixel(50, 0, 0).x, View().originX);
}

TEST_F(ViewTransform, StandardViewsAreTheTabledOrientations) {
  // Row 1 of view 8 is (0.866025, 0.5, 0): world Z goes straight up the screen.
  graphics::LoadStandardView(8);
  EXPECT_DOUBLE_EQ(View().ViewMatrix[0].x, double{0.866025f});
  EXPECT_DOUBLE_EQ(View().ViewMatrix[1].z, double{0.866025f});
  EXPECT_DOUBLE_EQ(View().ViewMatrix[2].y, double{-0.75f});
  // The table holds floats, so each row is checked for unit length within 2e-6 rather than
  // exactly.
  for (int k = 1; k <= 9; ++k) {
    graphics::LoadStandardView(k);
    for (int r = 0; r < 3; ++r) {
      EXPECT_NEAR(graphics::Length(View().ViewMatrix[r]), 1.0, 2e-6)
          << "view " << k << " row " << r;
    }
  }
  const graphics::Matrix3 kept = View().ViewMatrix;
  // ViewMatrix is compared with the copy taken just before, after view 9 was loaded.
  graphics::LoadStandardView(10);  // not a view: nothing changes
  EXPECT_DOUBLE_EQ(View().ViewMatrix[0].x, kept[0].x);
}

TEST_F(ViewTransform, ZoomRectFitsTheRectangleWithSevenSparePixels) {
  graphics::ViewState& v = View();
  struct Case {
    int width, height;
    float x1, y1, x2, y2;
    float aspect;
    float scaleX, scaleY;
  };
  // The seven spare pixels leave 400 × 200. scaleY is always scaleX / aspect. With aspect 2 the
  // 400 × 400 case needs scaleY 400/200 = 2 from the height, hence scaleX 4. An empty rectangle
  // still gives scaleY 1, not 0.
  const Case cases[] = {
      {407, 207, 0, 0, 400, 100, 1.0f, 1.0f, 1.0f},  // width decides
      {407, 207, 0, 0, 100, 400, 1.0f, 2.0f, 2.0f},  // height decides
      {407, 207, 5, 5, 5, 5, 1.0f, 1.0f, 1.0f},      // empty rectangle
      {407, 207, 5, 5, 5, 5, 2.0f, 2.0f, 1.0f},      // empty: scaleX = aspect
      {407, 207, 0, 0, 400, 100, 2.0f, 1.0f, 0.5f},  // aspect: 2·0.5 < 1 fails
      {407, 207, 0, 0, 400, 400, 2.0f, 4.0f, 2.0f},
  };
  for (const Case& c : cases) {
    v.viewport.width = c.width;
    v.viewport.height = c.height;
    v.pixelAspect = c.aspect;
    graphics::ZoomRect(c.x1, c.y1, c.x2, c.y2);
    EXPECT_FLOAT_EQ(v.scaleX, c.scaleX) << c.x2 << " " << c.y2 << " aspect " << c.aspect;
    EXPECT_FLOAT_EQ(v.scaleY, c.scaleY) << c.x2 << " " << c.y2 << " aspect " << c.aspect;
    // scaleZ follows scaleX in every case.
    EXPECT_FLOAT_EQ(v.scaleZ, v.scaleX);
    EXPECT_FLOAT_EQ(v.centreX, (c.x1 + c.x2) / 2);
    EXPECT_FLOAT_EQ(v.centreY, (c.y1 + c.y2) / 2);
  }
}

TEST_F(ViewTransform, ZoomAboutKeepsThePointOnItsPixelAndStopsEnlargingAtTheLimit) {
  PlanView();
  graphics::ViewState& v = View();
  v.centreX = 40.0f;
  v.centreY = -25.0f;
  const Pixel3 before = graphics::WorldToPixel(100, 60, 0);
  // The factor divides the scale (1/1.25 = 0.8). The centre moves so that (100, 60) keeps its
  // pixel, while other points, such as the origin, move.
  ASSERT_TRUE(graphics::ZoomAbout(100, 60, 0, 1.25f));
  EXPECT_FLOAT_EQ(v.scaleX, 0.8f);
  EXPECT_FLOAT_EQ(v.scaleZ, 0.8f);
  const Pixel3 after = graphics::WorldToPixel(100, 60, 0);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_NE(graphics::WorldToPixel(0, 0, 0).x, before.x);

  // At the limit an enlarging zoom reports false and leaves the scale alone, but a reducing one
  // still works.
  v.scaleX = v.scaleY = graphics::kMinimumScale;
  EXPECT_FALSE(graphics::ZoomAbout(0, 0, 0, 1.4f));
  EXPECT_FLOAT_EQ(v.scaleX, graphics::kMinimumScale);
  EXPECT_TRUE(graphics::ZoomAbout(0, 0, 0, 1.0f / 1.4f));  // reducing has no limit
  EXPECT_GT(v.scaleX, graphics::kMinimumScale);
}

// Compares two matrices row by row, component by component, naming the row on failure.
void ExpectMatrixNear(const graphics::Matrix3& a, const graphics::Matrix3& b, double tolerance) {
  for (int r = 0; r < 3; ++r) {
    EXPECT_NEAR(a[r].x, b[r].x, tolerance) << "row " << r;
    EXPECT_NEAR(a[r].y, b[r].y, tolerance) << "row " << r;
    EXPECT_NEAR(a[r].z, b[r].z, tolerance) << "row " << r;
  }
}

// View 8 is turned about every axis, so each of the three axes in each of the four modes moves
// something. The first turn must shift the rows by more than 0.1 in all, and 24 turns must close
// within 1e-5.
TEST_F(ViewTransform, TwentyFourTurnsOfFifteenDegreesBringTheMatrixBack) {
  const double s = std::sin(15 * kPi / 180);
  const double c = std::cos(15 * kPi / 180);
  for (int axisMode = 0; axisMode <= 3; ++axisMode) {
    for (int k = 1; k <= 3; ++k) {
      graphics::LoadStandardView(8);
      graphics::ApplyViewMatrix();
      View().RotationAxis = axisMode;
      const graphics::Matrix3 start = View().ViewMatrix;
      graphics::RotateView(k, s, c);
      // One turn really turns something.
      double moved = 0;
      // Sum of the length of each row's change after one turn.
      for (int r = 0; r < 3; ++r) moved += graphics::Length(View().ViewMatrix[r] - start[r]);
      EXPECT_GT(moved, 0.1) << "mode " << axisMode << " k " << k;
      for (int i = 1; i < 24; ++i) graphics::RotateView(k, s, c);
      SCOPED_TRACE(testing::Message() << "mode " << axisMode << " k " << k);
      ExpectMatrixNear(View().ViewMatrix, start, 1e-5);
    }
  }
}

TEST_F(ViewTransform, WorldAxisModeSpinsAboutTheVerticalAndTiltsAboutTheScreenHorizontal) {
  const double s = std::sin(15 * kPi / 180);
  const double c = std::cos(15 * kPi / 180);
  graphics::LoadStandardView(8);
  graphics::ApplyViewMatrix();
  View().RotationAxis = 3;
  const graphics::Matrix3 start = View().ViewMatrix;
  graphics::RotateView(2, s, c);
  // Turning about world Z keeps each row's Z component: world Z stays put on
  // the screen, and the screen X axis turned by 15° in the ground plane.
  for (int r = 0; r < 3; ++r) EXPECT_NEAR(View().ViewMatrix[r].z, start[r].z, 1e-7);
  const double before = std::atan2(start[0].y, start[0].x);
  const double after = std::atan2(View().ViewMatrix[0].y, View().ViewMatrix[0].x);
  EXPECT_NEAR((after - before) * 180 / kPi, 15.0, 1e-4);
  // The projection copy followed.
  EXPECT_DOUBLE_EQ(View().projection[0].x, View().ViewMatrix[0].x);

  // Tilt: about the screen's horizontal, so screen X stays as it is.
  const graphics::Vec3 row1 = View().ViewMatrix[0];
  graphics::RotateView(1, s, c);
  EXPECT_NEAR(View().ViewMatrix[0].x, row1.x, 1e-6);
  EXPECT_NEAR(View().ViewMatrix[0].y, row1.y, 1e-6);
  EXPECT_NEAR(View().ViewMatrix[0].z, row1.z, 1e-6);
  EXPECT_GT(std::fabs(View().ViewMatrix[1].z - start[1].z), 0.1);
}

TEST_F(ViewTransform, ScreenAxisModeMultipliesTheTurnFromTheLeft) {
  const double s = 0.6;
  const double c = 0.8;
  // 0.6 and 0.8 are an exact sine–cosine pair (0.36 + 0.64 = 1), so the results compare with
  // DOUBLE_EQ. The fixture starts from the identity, so the first turn writes the rotation itself.
  View().RotationAxis = 0;
  graphics::RotateView(3, s, c);
  // m is a reference, so the checks after the second turn see the updated matrix.
  const graphics::Matrix3& m = View().ViewMatrix;
  EXPECT_DOUBLE_EQ(m[0].x, c);
  EXPECT_DOUBLE_EQ(m[0].y, -s);
  EXPECT_DOUBLE_EQ(m[1].x, s);
  EXPECT_DOUBLE_EQ(m[1].y, c);
  EXPECT_DOUBLE_EQ(m[2].z, 1.0);
  graphics::RotateView(1, s, c);  // rows 2 and 3 change, row 1 stays
  EXPECT_DOUBLE_EQ(m[0].x, c);
  EXPECT_DOUBLE_EQ(m[2].z, c);
  EXPECT_DOUBLE_EQ(m[1].z, -s);
}

// Slot 0 stores view 5's orientation only. Restoring it keeps scale 7 and centre −4, and it also
// updates the projection copy.
TEST_F(ViewTransform, SavedViewZeroKeepsOnlyTheOrientation) {
  graphics::ViewState& v = View();
  graphics::LoadStandardView(5);
  graphics::ApplyViewMatrix();
  v.scaleX = v.scaleY = 3.0f;
  v.centreX = 11.0f;
  graphics::SaveView(1, 0);
  graphics::LoadStandardView(1);
  graphics::ApplyViewMatrix();
  v.scaleX = v.scaleY = 7.0f;
  v.centreX = -4.0f;
  graphics::RestoreView(1, 0);
  EXPECT_FLOAT_EQ(v.scaleX, 7.0f);
  EXPECT_FLOAT_EQ(v.centreX, -4.0f);
  EXPECT_DOUBLE_EQ(v.ViewMatrix[0].z, double{0.5f});
  EXPECT_DOUBLE_EQ(v.projection[0].z, double{0.5f});  // applied
}

TEST_F(ViewTransform, SavedAndWindowSlotsRestoreScalesCentreAndOrientation) {
  graphics::ViewState& v = View();
  graphics::LoadStandardView(6);
  graphics::ApplyViewMatrix();
  v.scaleX = 2.0f;
  v.scaleY = 3.0f;
  v.centreX = 5.0f;
  v.centreY = 6.0f;
  graphics::SaveView(1, 9);
  graphics::SaveView(2, 3);
  graphics::LoadStandardView(1);
  graphics::ApplyViewMatrix();
  v.scaleX = v.scaleY = v.scaleZ = 1.0f;
  v.centreX = v.centreY = 0.0f;
  // Restoring slot 0 first puts another orientation in force, so the checks show the slot really
  // restored it. scaleZ is not saved but derived from scaleX: 2 / 8 = 0.25.
  for (int set : {1, 2}) {
    graphics::RestoreView(1, 0);  // something else first
    v.scaleX = v.scaleY = v.scaleZ = 1.0f;
    graphics::RestoreView(set, set == 1 ? 9 : 3);
    EXPECT_FLOAT_EQ(v.scaleX, 2.0f) << set;
    EXPECT_FLOAT_EQ(v.scaleY, 3.0f) << set;
    EXPECT_FLOAT_EQ(v.scaleZ, 0.25f) << set;  // scaleX / 8
    EXPECT_FLOAT_EQ(v.centreX, 5.0f) << set;
    EXPECT_FLOAT_EQ(v.centreY, 6.0f) << set;
    EXPECT_DOUBLE_EQ(v.ViewMatrix[1].x, double{-0.25f}) << set;
  }
}

// Set 1 holds saved slots 0–9 and set 2 holds window slots 1–7; anything else is refused. scaleX
// is set to 9 before the saves, so a slot that was written would show it.
TEST_F(ViewTransform, SlotNumbersOutOfRangeChangeNothing) {
  graphics::ViewState& v = View();
  const graphics::ViewState before = v;
  v.scaleX = 9.0f;
  graphics::SaveView(1, 10);
  graphics::SaveView(1, -1);
  graphics::SaveView(2, 0);
  graphics::SaveView(2, 8);
  graphics::SaveView(0, 1);  // standard views cannot be written
  graphics::SaveView(3, 1);
  for (int k = 1; k <= 9; ++k) EXPECT_FLOAT_EQ(v.savedViews[k].scaleX, 1.0f);
  for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(v.windowViews[k].scaleX, 1.0f);
  graphics::RestoreView(0, 0);
  graphics::RestoreView(0, 10);
  graphics::RestoreView(1, 10);
  graphics::RestoreView(2, 8);
  EXPECT_FLOAT_EQ(v.scaleX, 9.0f);
  EXPECT_DOUBLE_EQ(v.ViewMatrix[0].x, before.ViewMatrix[0].x);
  // Standard views restore the orientation only.
  graphics::RestoreView(0, 3);
  EXPECT_FLOAT_EQ(v.scaleX, 9.0f);
  EXPECT_DOUBLE_EQ(v.projection[1].z, 1.0);
}

// At start the identity is in force, window 6's slot has row 1 along world X, window 7's holds a
// turned view, and pixels are square.
TEST_F(ViewTransform, KernelStartsWithViewFourInWindowSevenAndTheIdentityInForce) {
  const graphics::ViewState& v = View();
  EXPECT_DOUBLE_EQ(v.ViewMatrix[0].x, 1.0);
  EXPECT_DOUBLE_EQ(v.projection[2].z, 1.0);
  EXPECT_FLOAT_EQ(v.windowViews[7].orientation[0].x, 0.707107f);
  EXPECT_FLOAT_EQ(v.windowViews[6].orientation[0].x, 1.0f);
  EXPECT_FLOAT_EQ(v.savedViews[0].orientation[1].y, 1.0f);
  EXPECT_FLOAT_EQ(v.pixelAspect, 1.0f);
}

class WindowLayout : public KernelTest {};

TEST_F(WindowLayout, WindowsDivideTheDrawingArea) {
  // Neighbouring windows leave a gap of two pixels: window 4 ends at 408 and window 5 starts at
  // 410. The upper windows also end two pixels above the lower ones. Windows 2 and 3 are one pixel
  // short of the area's height.
  const graphics::DrawingArea area{10, 20, 810, 520};  // W 800, H 500
  const struct {
    int k, left, top, width, height;
  } cases[] = {
      {1, 10, 20, 800, 500},   {2, 10, 20, 498, 499},  {3, 510, 20, 300, 499},
      {4, 10, 20, 398, 248},   {5, 410, 20, 400, 248}, {6, 10, 270, 398, 250},
      {7, 410, 270, 400, 250},
  };
  for (const auto& c : cases) {
    const graphics::Viewport p = graphics::WindowRectangle(c.k, area);
    EXPECT_EQ(p.left, c.left) << c.k;
    EXPECT_EQ(p.top, c.top) << c.k;
    EXPECT_EQ(p.width, c.width) << c.k;
    EXPECT_EQ(p.height, c.height) << c.k;
  }
}

TEST_F(WindowLayout, DrawingAreaLeavesRoomForThePanels) {
  // Without panels only the bottom 80 pixels are taken: 600 − 80 = 520. With them, the sides and
  // the top are reserved as well.
  const graphics::DrawingArea plain = graphics::ComputeDrawingArea(800, 600, 80, false);
  EXPECT_EQ(plain.left, 0);
  EXPECT_EQ(plain.top, 0);
  EXPECT_EQ(plain.right, 800);
  EXPECT_EQ(plain.bottom, 520);
  const graphics::DrawingArea panel = graphics::ComputeDrawingArea(800, 600, 80, true);
  EXPECT_EQ(panel.left, 100);
  EXPECT_EQ(panel.top, 43);
  EXPECT_EQ(panel.right, 734);
  EXPECT_EQ(panel.bottom, 520);
}

// Window 5 is given its own slot with scale 4, while the view in force has 1.5. Window 1 keeps
// 1.5, and window 5 loads 4.
TEST_F(WindowLayout, SelectWindowRestoresTheSlotOfEveryWindowButTheFirst) {
  graphics::ViewState& v = View();
  v.drawingArea = {0, 0, 200, 150};
  v.scaleX = 4.0f;
  graphics::SaveView(2, 5);
  graphics::SaveView(2, 1);
  v.scaleX = 1.5f;
  graphics::SelectWindow(1);
  EXPECT_FLOAT_EQ(v.scaleX, 1.5f);  // window 1 keeps the view in force
  EXPECT_EQ(v.currentWindow, 1);
  graphics::SelectWindow(5);
  EXPECT_FLOAT_EQ(v.scaleX, 4.0f);
  EXPECT_EQ(v.currentWindow, 5);
  EXPECT_EQ(v.viewport.left, 100);
  EXPECT_EQ(v.viewport.width, 100);
  EXPECT_EQ(v.viewport.height, 73);
  EXPECT_EQ(v.originX, 48);
  EXPECT_EQ(v.originY, 34);
  // The shift steps are a quarter of the window: 100 / 4 = 25 and 73 / 4 gives 18.
  EXPECT_EQ(v.shiftStep.ShiftX, 25);
  EXPECT_EQ(v.shiftStep.ShiftY, 18);
  // The device clips to the inset rectangle of the window.
  const platform::RasterState& r = platform::Raster();
  EXPECT_EQ(r.viewLeft, 102);
  EXPECT_EQ(r.viewTop, 2);
  EXPECT_EQ(r.viewRight, 198);
  EXPECT_EQ(r.viewBottom, 71);
  // SelectWindow ignores a number outside 1–7 and leaves the layout and the view as they were.
  graphics::SelectWindow(9);  // unknown: window 5 stays
  EXPECT_EQ(v.currentWindow, 5);
  EXPECT_EQ(v.viewport.left, 100);
}

// The extents are 400 × 100, and the viewport less seven pixels is 200 × 100. 400/200 = 2 beats
// 100/100 = 1. The centre is (100, 50). The result is stored in the current window's slot 4, and
// the picture is drawn once.
TEST_F(WindowLayout, FitViewZoomsToThePictureExtentsAndSavesTheView) {
  static int redraws = 0;
  redraws = 0;
  graphics::RedrawPicture = [] { ++redraws; };
  graphics::WID_GRAN = [] { return graphics::ViewRect{-100, 0, 300, 100}; };
  graphics::ViewState& v = View();
  v.viewport.width = 207;
  v.viewport.height = 107;
  v.currentWindow = 4;
  graphics::FitView();
  EXPECT_FLOAT_EQ(v.scaleX, 2.0f);
  EXPECT_FLOAT_EQ(v.centreX, 100.0f);
  EXPECT_FLOAT_EQ(v.centreY, 50.0f);
  EXPECT_FLOAT_EQ(v.windowViews[4].scaleX, 2.0f);
  EXPECT_FLOAT_EQ(v.windowViews[4].centreX, 100.0f);
  EXPECT_EQ(redraws, 1);
}

// A hook left unassigned shows a message naming itself and then waits for a key, which is why each
// call consumes its one-key script.
TEST_F(WindowLayout, UnassignedHooksSayWhichProcedureIsMissingAndWaitForAKey) {
  Keys("x");
  graphics::WID_DELLAST();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Не определена процедура WID_DELLAST");
  EXPECT_TRUE(AllKeysRead());
  Keys("y");
  graphics::WID_RIS();
  EXPECT_EQ(messages.back(), "Не определена процедура WID_RIS");
  EXPECT_TRUE(AllKeysRead());
}

}  // namespace
