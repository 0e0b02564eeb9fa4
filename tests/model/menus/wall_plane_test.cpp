// The wall plane and the axis plane: their frames against what the log
// generator cuts and drills, the grid height by the family's parity, and
// what entering a plane changes and leaving gives back.
#include "model/menus/wall_plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "graphics/working_plane.h"
#include "model/log_generation.h"
#include "model/log_inputs.h"
#include "model/menus/plan_fixture.h"
#include "model/output_settings.h"
#include "model/table_additions.h"
#include "model/wall_plane_frame.h"

namespace {

using kelmira::test_support::PlanTest;

class WallPlaneTest : public PlanTest {
 protected:
  void TearDown() override {
    while (model::InWallPlane()) model::LeaveWallPlane();
    PlanTest::TearDown();
  }
};

// The first log of `course` in wall w.
const model::Log* CourseLog(const model::Project& p, int w, int course) {
  for (int i = 1; i <= p.nLogs; ++i) {
    if (p.logs[i].wall == w && p.logs[i].course == course) return &p.logs[i];
  }
  return nullptr;
}

// A dowel placed at a plan point through the frame is drilled exactly under
// that point, whatever the binding sides, the wall's own width (20 here,
// the project's 14) and the wall's direction.
TEST_F(WallPlaneTest, OffsetsAlongTheFrameAreWhereTheGeneratorDrills) {
  struct Case {
    const char* what;
    int family;
    int xFrom, xTo, yFrom, yTo;
    float px, py;  // a plan point on the wall's centre line
  };
  const Case cases[] = {
      {"along X, bound sides", 2, 1, 2, 1, 1, 150.0f, -10.0f},
      {"along Y, bound sides", 1, 1, 1, 1, 2, -10.0f, 250.0f},
      {"towards lower X", 2, 2, 1, 1, 1, 400.0f, -10.0f},
      {"slanted", 2, 1, 2, 1, 2, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model::Project& p = model::TheProject();
    kelmira::test_support::ClearProject(p);
    model::AddXAxis(p, 0.0f, -1);
    model::AddXAxis(p, 600.0f, 1);
    model::AddYAxis(p, 0.0f, -1);
    model::AddYAxis(p, 500.0f, 1);
    p.settings.sectionWidth = 20.0f;
    ASSERT_EQ(model::AddWall(p, c.family, c.xFrom, c.xTo, c.yFrom, c.yTo), model::Status::Ok);
    p.settings.sectionWidth = 14.0f;
    const model::WallPlaneFrame f = model::WallPlaneFrameOf(p, 1);
    float px = c.px;
    float py = c.py;
    if (c.family == 2 && c.yTo != c.yFrom) {  // halfway along the slanted wall
      px = f.ox + 300.0f * f.dirX;
      py = f.oy + 300.0f * f.dirY;
    }
    const float offset = model::OffsetAlong(f, px, py);
    ASSERT_EQ(model::AddDowel(p, 1, {offset, 0.0f, 1000.0f}), model::Status::Ok);
    model::GenerateLogs(p);
    const model::Log* log = CourseLog(p, 1, 1);
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->nDowelHoles, 1);
    const float hx = log->x + log->dirX * log->dowelHoles[1];
    const float hy = log->y + log->dirY * log->dowelHoles[1];
    EXPECT_NEAR(hx, px, 1e-3f);
    EXPECT_NEAR(hy, py, 1e-3f);
  }
}

// Steps of one course height from the grid origin fall on the joints between
// the wall's logs, for all four families and either lower family: families
// 3 and 4 go by their parity as the generator does.
TEST_F(WallPlaneTest, GridOriginLiesOnAJointForEveryFamily) {
  for (int lower = 1; lower <= 2; ++lower) {
    for (int family = 1; family <= 4; ++family) {
      SCOPED_TRACE(::testing::Message() << "lower " << lower << " family " << family);
      model::Project& p = model::TheProject();
      kelmira::test_support::ClearProject(p);
      Grid({0.0f, 600.0f}, {0.0f, 600.0f});
      p.settings.lowerFamily = lower;
      ASSERT_EQ(model::AddAxisWall(p, family, 1, 1, 2), model::Status::Ok);
      p.walls[1].courseHeight = 16.0f;
      model::GenerateLogs(p);
      const model::Log* log = CourseLog(p, 1, 1);
      ASSERT_NE(log, nullptr);
      const float oz = model::WallPlaneFrameOf(p, 1).oz;
      EXPECT_EQ(oz, log->z - 8.0f + 16.0f * (model::IsLowerFamily(p, family) ? 1.0f : 0.0f));
      EXPECT_EQ(std::fmod(oz - (log->z - 8.0f), 16.0f), 0.0f);
    }
  }
}

TEST_F(WallPlaneTest, AxisPlanesStartAtTheFirstAxisOfTheOtherFamilyWithTheProjectWidth) {
  model::Project& p = model::TheProject();
  model::AddXAxis(p, 100.0f, 1);
  model::AddXAxis(p, 700.0f, -1);
  model::AddYAxis(p, 50.0f, -1);
  model::AddYAxis(p, 450.0f, 1);
  model::AddYAxis(p, 900.0f, 0);
  p.settings.sectionWidth = 20.0f;
  p.settings.sectionHeight = 12.0f;
  p.settings.lowerFamily = 2;
  const model::WallPlaneFrame y2 = model::AxisPlaneFrameOf(p, 2);
  EXPECT_EQ(y2.ox, 110.0f);
  EXPECT_EQ(y2.oy, 460.0f);
  EXPECT_EQ(y2.dirX, 1.0f);
  EXPECT_EQ(y2.dirY, 0.0f);
  EXPECT_EQ(y2.oz, 6.0f);  // family 2 is the lower one
  // Axis 5 is X axis 2.
  const model::WallPlaneFrame x2 = model::AxisPlaneFrameOf(p, 5);
  EXPECT_EQ(x2.ox, 690.0f);
  EXPECT_EQ(x2.oy, 40.0f);
  EXPECT_EQ(x2.dirX, 0.0f);
  EXPECT_EQ(x2.dirY, 1.0f);
  EXPECT_EQ(x2.oz, 0.0f);
  EXPECT_EQ(model::OffsetAlong(x2, 690.0f, 240.0f), 200.0f);
}

TEST_F(WallPlaneTest, EnteringFacesTheWallAndLeavingGivesEverythingBack) {
  model::Project& p = Grid({0.0f, 600.0f}, {0.0f, 400.0f});
  p.settings.lowerFamily = 1;
  ASSERT_EQ(model::AddAxisWall(p, 2, 2, 1, 2), model::Status::Ok);  // along X at y 400
  model::GenerateLogs(p);
  graphics::ViewState& v = graphics::TheViewState();
  graphics::CursorState& c = graphics::TheCursorState();
  graphics::SetCursorStep(25.0f);
  model::TheOutputSettings().verticalCursorStep = 14.0f;
  CursorAt(230.0f, 380.0f, 0.0f);
  const graphics::ViewState before = v;
  const int picturesBefore = pictures;

  ASSERT_TRUE(model::EnterWallPlane(1));
  EXPECT_TRUE(model::InWallPlane());
  EXPECT_EQ(p.shownWall, 1);
  EXPECT_GT(pictures, picturesBefore);  // fitted and drawn
  const graphics::WorkingPlane& w = v.workingPlane;
  EXPECT_EQ(w.origin.x, 0.0f);
  EXPECT_EQ(w.origin.y, 400.0f);
  EXPECT_EQ(w.origin.z, 0.0f);  // family 2 is the raised one: joints at whole courses
  EXPECT_EQ(w.e1.x, 1.0);
  EXPECT_EQ(w.e2.z, 1.0);
  // Screen X along the wall, screen Y up.
  EXPECT_EQ(v.ViewMatrix[0].x, 1.0);
  EXPECT_EQ(v.ViewMatrix[1].z, 1.0);
  // The cursor stands on the wall where the plan cursor was.
  EXPECT_EQ(w.cursorPoint.x, 230.0f);
  EXPECT_EQ(w.cursorPoint.y, 400.0f);
  EXPECT_EQ(w.cursorPoint.z, 0.0f);
  EXPECT_EQ(c.stepX, 25.0f);
  EXPECT_EQ(c.stepY, 14.0f);
  EXPECT_EQ(model::CurrentWallPlane().oy, 400.0f);

  model::MoveCursorOrigin(100.0f, 400.0f, 28.0f);
  EXPECT_EQ(graphics::WorldToLocal({125.0f, 400.0f, 42.0f}).x, 25.0f);
  EXPECT_EQ(graphics::WorldToLocal({125.0f, 400.0f, 42.0f}).y, 14.0f);
  EXPECT_EQ(model::CurrentWallPlane().ox, 0.0f);  // offsets keep their origin

  model::LeaveWallPlane();
  EXPECT_FALSE(model::InWallPlane());
  EXPECT_EQ(p.shownWall, 0);
  EXPECT_EQ(v.ViewMatrix[0].x, before.ViewMatrix[0].x);
  EXPECT_EQ(v.ViewMatrix[1].y, before.ViewMatrix[1].y);
  EXPECT_EQ(v.scaleX, before.scaleX);
  EXPECT_EQ(v.centreX, before.centreX);
  EXPECT_EQ(v.savedViews[0].scaleX, before.savedViews[0].scaleX);
  EXPECT_EQ(w.e3.z, 1.0);
  EXPECT_EQ(w.origin.y, 0.0f);
  EXPECT_EQ(w.cursorPoint.y, 380.0f);
  EXPECT_EQ(c.stepY, 25.0f);
  EXPECT_EQ(c.stepZ, 25.0f);
  // Leaving again does nothing.
  model::LeaveWallPlane();
  EXPECT_EQ(w.cursorPoint.y, 380.0f);
}

TEST_F(WallPlaneTest, NumbersNamingNoWallOrAxisAreRefusedAndChangeNothing) {
  model::Project& p = Grid({0.0f, 600.0f}, {0.0f, 400.0f});
  ASSERT_EQ(model::AddAxisWall(p, 2, 2, 1, 2), model::Status::Ok);
  CursorAt(230.0f, 380.0f);
  for (int plane : {0, 2, 101, -5, -1000}) {
    EXPECT_FALSE(model::EnterWallPlane(plane)) << plane;
    EXPECT_FALSE(model::InWallPlane());
    EXPECT_EQ(graphics::TheViewState().workingPlane.cursorPoint.y, 380.0f);
    EXPECT_EQ(p.shownWall, 0);
  }
  // Axis 4 is X axis 2: entering it leaves ShownWall alone, nested in a wall.
  ASSERT_TRUE(model::EnterWallPlane(1));
  ASSERT_TRUE(model::EnterWallPlane(-4));
  EXPECT_EQ(p.shownWall, 1);
  EXPECT_EQ(graphics::TheViewState().workingPlane.origin.x, 600.0f);
  model::LeaveWallPlane();
  EXPECT_EQ(graphics::TheViewState().workingPlane.origin.y, 400.0f);
  EXPECT_EQ(model::CurrentWallPlane().dirX, 1.0f);
  model::LeaveWallPlane();
  EXPECT_EQ(graphics::TheViewState().workingPlane.cursorPoint.y, 380.0f);
}

}  // namespace
