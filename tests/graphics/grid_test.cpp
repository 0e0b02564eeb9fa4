// The working plane's grid: when it is drawn fully, thinned out or not at
// all, where its reference node lies, and its exclusive-or drawing.
#include "graphics/grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "view_screen.h"

namespace {

using graphics::GridDensity;
using kelmira::test_support::ViewScreen;

class Grid : public ViewScreen {
 protected:
  void SetUp() override {
    ViewScreen::SetUp();
    PlanView();
    graphics::ClipToWindow();
  }

  static std::vector<std::uint32_t> Screen() { return ScreenCopy(); }
};

TEST_F(Grid, DensityFollowsTheNodesPerWindowWidth) {
  // Window 1 is 800 pixels wide; at one unit per pixel nx = 800 / step.
  struct Case {
    float step;
    int density;
    float scale;
    int shown;
    GridDensity expected;
  };
  const Case cases[] = {
      {20.0f, 16, 1.0f, 1, GridDensity::kFull},    // nx 40: 640 < 800
      {17.0f, 16, 1.0f, 1, GridDensity::kFull},    // nx 47: 752 < 800
      {16.0f, 16, 1.0f, 1, GridDensity::kSparse},  // nx 50: 800 is not below 800
      {10.0f, 12, 1.0f, 1, GridDensity::kSparse},  // nx 80: 960
      {2.5f, 16, 1.0f, 1, GridDensity::kSparse},   // nx 320: 5120 < 6400
      {3.0f, 32, 1.0f, 1, GridDensity::kNone},     // nx 267: 8544 >= 6400
      {1.9f, 16, 1.0f, 1, GridDensity::kNone},     // finer than 2 pixels
      {10.0f, 16, 5.0f, 1, GridDensity::kNone},    // 10 units are 2 pixels
      {10.0f, 16, 4.9f, 1, GridDensity::kSparse},
      {0.0f, 16, 1.0f, 1, GridDensity::kNone},   // step 0 hides the grid
      {20.0f, 16, 1.0f, 0, GridDensity::kNone},  // switched off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "step " << c.step << " density " << c.density << " scale " << c.scale);
    graphics::GridSettings& grid = graphics::TheViewControl().grid;
    grid.stepX = grid.stepY = c.step;
    grid.density = c.density;
    grid.shown = c.shown;
    View().scaleX = View().scaleY = c.scale;
    EXPECT_EQ(graphics::ComputeGridLayout().density, c.expected);
  }
}

TEST_F(Grid, NodeCountsFollowTheWindowInPlaneUnits) {
  graphics::TheViewControl().grid.stepX = 20.0f;
  graphics::TheViewControl().grid.stepY = 40.0f;
  const graphics::GridLayout g = graphics::ComputeGridLayout();
  EXPECT_EQ(g.nx, 40);  // 800 / 20
  EXPECT_EQ(g.ny, 13);  // 520 / 40
}

TEST_F(Grid, ReferenceNodeLiesOnFourStepsNearTheCentre) {
  struct Case {
    float centreX;
    float centreY;
    float baseX;
    float baseY;
  };
  const Case cases[] = {
      {105.0f, 37.0f, 120.0f, 40.0f},
      {-105.0f, -61.0f, -120.0f, -80.0f},
      {2.0e5f, 10.0f, 0.0f, 0.0f},  // beyond 100000 the centre counts as 0
  };
  for (const Case& c : cases) {
    View().centreX = c.centreX;
    View().centreY = c.centreY;
    const graphics::GridLayout g = graphics::ComputeGridLayout();
    EXPECT_FLOAT_EQ(g.baseX, c.baseX);
    EXPECT_FLOAT_EQ(g.baseY, c.baseY);
  }
}

TEST_F(Grid, ReferenceNodeIsFoundOnAShiftedAndTurnedPlane) {
  // The plane is world XOY raised to z = 100 and seen from view 7: the point
  // under the centre is found in the plane's own coordinates.
  graphics::SetPlaneDepth(100.0f);
  graphics::LoadStandardView(7);
  graphics::ApplyViewMatrix();
  const graphics::Point3 world = graphics::LocalToWorld(83.0f, -45.0f, 0.0f);
  const graphics::Point3 v = graphics::WorldToView(world.x, world.y, world.z);
  View().centreX = v.x;
  View().centreY = v.y;
  const graphics::GridLayout g = graphics::ComputeGridLayout();
  EXPECT_FLOAT_EQ(g.baseX, 80.0f);
  EXPECT_FLOAT_EQ(g.baseY, -40.0f);
}

TEST_F(Grid, SecondDrawingErasesTheFirst) {
  graphics::TheViewControl().grid.stepX = graphics::TheViewControl().grid.stepY = 20.0f;
  const std::vector<std::uint32_t> before = Screen();
  graphics::DrawGrid(7);
  const graphics::Pixel3 node = graphics::LocalToPixel(20.0f, 20.0f, 0.0f);
  const int x = node.x + 2;  // client pixel of the window's inset rectangle
  const int y = node.y + 2;
  EXPECT_EQ(ScreenPixel(x, y), PaletteColour(7));
  // A cross at every fourth node: (80, 80) has arms, (20, 20) has none.
  const graphics::Pixel3 cross = graphics::LocalToPixel(80.0f, 80.0f, 0.0f);
  EXPECT_EQ(ScreenPixel(cross.x + 3, cross.y + 2), PaletteColour(7));
  EXPECT_EQ(ScreenPixel(x + 1, y), PaletteColour(0));
  graphics::DrawGrid(7);
  EXPECT_TRUE(Screen() == before);
}

TEST_F(Grid, SparseGridMarksOnlyEveryFourthNode) {
  graphics::TheViewControl().grid.stepX = graphics::TheViewControl().grid.stepY = 10.0f;
  graphics::TheViewControl().grid.density = 16;  // nx 80: sparse
  graphics::DrawGrid(7);
  const graphics::Pixel3 every = graphics::LocalToPixel(40.0f, 40.0f, 0.0f);
  const graphics::Pixel3 between = graphics::LocalToPixel(10.0f, 40.0f, 0.0f);
  EXPECT_EQ(ScreenPixel(every.x + 2, every.y + 2), PaletteColour(7));
  EXPECT_EQ(ScreenPixel(between.x + 2, between.y + 2), PaletteColour(0));
}

TEST_F(Grid, WaitingKeyStopsTheGridAndStaysQueued) {
  graphics::TheViewControl().grid.stepX = graphics::TheViewControl().grid.stepY = 20.0f;
  const std::vector<std::uint32_t> before = Screen();
  Keys("q");
  // The first column of nodes lies a window's width left of the centre,
  // outside the window: nothing visible is drawn before the key stops it.
  graphics::DrawGrid(7);
  EXPECT_TRUE(Screen() == before);
  EXPECT_EQ(platform::ReadKey(), 'q');
}

TEST_F(Grid, StepSetsBothDirectionsAndShowsTheGrid) {
  graphics::TheViewControl().grid.shown = 0;
  graphics::SetGridStep(25.0f);
  EXPECT_FLOAT_EQ(graphics::TheViewControl().grid.stepX, 25.0f);
  EXPECT_FLOAT_EQ(graphics::TheViewControl().grid.stepY, 25.0f);
  EXPECT_EQ(graphics::TheViewControl().grid.shown, 1);
}

}  // namespace
