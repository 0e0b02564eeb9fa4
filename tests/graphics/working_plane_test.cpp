// Working-plane coordinates and the plane point under a pixel.
#include "graphics/working_plane.h"

#include <cmath>

#include "tests/graphics/kernel_fixture.h"

namespace {

using graphics::Point3;
using kelmira::test_support::KernelTest;

class WorkingPlaneTest : public KernelTest {
 protected:
  // A plane tilted about world X by 30°, its origin at depth 12.
  static void TiltedPlane() {
    graphics::WorkingPlane& w = View().workingPlane;
    const double c = std::cos(30 * 3.14159265358979323846 / 180);
    const double s = std::sin(30 * 3.14159265358979323846 / 180);
    w.e1 = {1, 0, 0};
    w.e2 = {0, c, s};
    w.e3 = {0, -s, c};
    graphics::SetPlaneDepth(12.0f);
  }
};

void ExpectPointNear(const Point3& a, const Point3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(WorkingPlaneTest, LocalAndWorldCoordinatesAreInverse) {
  TiltedPlane();
  const Point3 o = View().workingPlane.origin;
  EXPECT_NEAR(o.y, -6.0f, 1e-5f);  // O = 12·e3
  EXPECT_NEAR(o.z, 10.392304f, 1e-5f);
  const Point3 local{3.0f, -4.0f, 5.0f};
  const Point3 world = graphics::LocalToWorld(local.x, local.y, local.z);
  ExpectPointNear(graphics::WorldToLocal(world), local, 1e-5f);
  // The foot on the plane has local height 0 and keeps lx, ly.
  ExpectPointNear(graphics::WorldToLocal(graphics::ProjectToPlane(world)), {3.0f, -4.0f, 0.0f},
                  1e-5f);
}

TEST_F(WorkingPlaneTest, PixelToPlaneFindsThePointUnderThePixelAtTheGivenHeight) {
  TiltedPlane();
  graphics::LoadStandardView(8);
  graphics::ApplyViewMatrix();
  graphics::ViewState& v = View();
  v.scaleX = v.scaleY = v.scaleZ = 0.5f;
  v.centreX = 7.0f;
  for (float h : {0.0f, 25.0f}) {
    const Point3 local = graphics::PixelToPlane(37, 52, h);
    EXPECT_NEAR(local.z, h, 1e-3f);
    const graphics::Pixel3 back = graphics::LocalToPixel(local.x, local.y, local.z);
    EXPECT_EQ(back.x, 37) << h;
    EXPECT_EQ(back.y, 52) << h;
  }
}

TEST_F(WorkingPlaneTest, PlaneSeenEdgeOnGivesThePointAtTheDepthOfItsOrigin) {
  // Elevation (depth axis −Y) of a plane through (0, −50, 0) whose normal is
  // world X: the plane contains the viewing direction and is seen edge-on.
  graphics::LoadStandardView(3);
  graphics::ApplyViewMatrix();
  graphics::WorkingPlane& w = View().workingPlane;
  w.e1 = {0, 1, 0};
  w.e2 = {0, 0, 1};
  w.e3 = {1, 0, 0};
  w.origin = {0.0f, -50.0f, 0.0f};
  float vx = 0.0f;
  float vy = 0.0f;
  graphics::PixelToView(70, 20, vx, vy);
  const Point3 local = graphics::PixelToPlane(70, 20, 0.0f);
  // World point (vx, −50, vy): on the origin's depth, so ly runs up the screen
  // and lx (along the view direction) is 0.
  EXPECT_NEAR(local.x, 0.0f, 1e-4f);
  EXPECT_NEAR(local.y, vy, 1e-4f);
  EXPECT_NEAR(local.z, vx, 1e-4f);
}

TEST_F(WorkingPlaneTest, DepthAndAlignmentCarryTheCursorPointAlong) {
  graphics::WorkingPlane& w = View().workingPlane;
  w.cursorPoint = {5.0f, 6.0f, 0.0f};
  graphics::SetPlaneDepth(30.0f);
  EXPECT_FLOAT_EQ(w.origin.z, 30.0f);
  EXPECT_FLOAT_EQ(w.depth, 30.0f);
  ExpectPointNear(w.cursorPoint, {5.0f, 6.0f, 30.0f}, 1e-6f);

  graphics::LoadStandardView(2);  // screen X is world Z, depth is −X
  graphics::ApplyViewMatrix();
  graphics::AlignPlaneWithScreen();
  EXPECT_DOUBLE_EQ(w.e1.z, 1.0);
  EXPECT_DOUBLE_EQ(w.e3.x, -1.0);
  EXPECT_FLOAT_EQ(w.depth, 0.0f);
  ExpectPointNear(w.origin, {0, 0, 0}, 0.0f);
  ExpectPointNear(w.cursorPoint, {0.0f, 6.0f, 30.0f}, 1e-6f);  // X dropped onto the plane
}

}  // namespace
