// The display-list element nearest to a view point, and the nearer end of a
// polyline.
#include "graphics/nearest.h"

#include <gtest/gtest.h>

#include "graphics/display_list.h"
#include "view_screen.h"

namespace {

using kelmira::test_support::ViewScreen;

class Nearest : public ViewScreen {
 protected:
  // In the plan at scale 1 (window 800 wide: start distance 800²):
  //  1: polyline (0, 0) – (100, 0) – (100, 100)
  //  2: segments (0, 200) – (50, 200) and (300, 200) – (350, 200)
  //  3: the single point (200, 50)
  //  4: face (400, 0), (500, 0), (500, 100), (400, 100); drawn shrunk by 10 %
  //  5: the single point (200, 50) again
  //  text 1: base line (0, -100) – (60, -100), top (0, -90)
  void SetUp() override {
    ViewScreen::SetUp();
    PlanView();
    using namespace graphics;
    BUF_CLEAR();
    BUF_NEWLINE(kLinePolyline);
    BUF_POINT(0, 0, 0);
    BUF_POINT(100, 0, 0);
    BUF_POINT(100, 100, 0);
    BUF_NEWLINE(kLineSegments);
    BUF_POINT(0, 200, 0);
    BUF_POINT(50, 200, 0);
    BUF_POINT(300, 200, 0);
    BUF_POINT(350, 200, 0);
    BUF_NEWLINE(kLinePolyline);
    BUF_POINT(200, 50, 0);
    BUF_NEWLINE(kLineQuad);
    BUF_POINT(400, 0, 0);
    BUF_POINT(500, 0, 0);
    BUF_POINT(500, 100, 0);
    BUF_POINT(400, 100, 0);
    BUF_NEWLINE(kLinePolyline);
    BUF_POINT(200, 50, 0);
    BUF_ENDLINE();
    BUF_TEXT("AB", {0, -100, 0}, {60, -100, 0}, {0, -90, 0}, 0);
  }
};

TEST_F(Nearest, FindsTheNearestSegmentPointFaceEdgeOrText) {
  struct Case {
    float vx;
    float vy;
    int polyline;
    int segment;
    float distanceSquared;
  };
  const Case cases[] = {
      {50, 3, 1, 1, 9},         // on the first segment's perpendicular
      {104, 60, 1, 2, 16},      // second segment
      {-3, -4, 1, 1, 25},       // beyond the first end: distance to the end
      {170, 200, 2, 4, 14400},  // between the pairs: the gap is no segment
      {320, 205, 2, 6, 25},     // second pair
      {200, 52, 5, 13, 4},      // a point; the later of two equal ones wins
      {450, 2, 4, 9, 9},        // face edge at y = 5 after shrinking
      {408, 50, 4, 12, 9},      // left edge at x = 405
      {30, -92, 0, 1, 4},       // text: the top edge of its box
      {30, -101, 0, 1, 1},      // text: the base line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.vx << ", " << c.vy << ")");
    const graphics::NearestElement n = graphics::NearestInList(c.vx, c.vy);
    EXPECT_TRUE(n.found);
    EXPECT_EQ(n.polyline, c.polyline);
    EXPECT_EQ(n.segment, c.segment);
    EXPECT_FLOAT_EQ(n.distanceSquared, c.distanceSquared);
  }
}

TEST_F(Nearest, NothingWithinTheWindowWidthIsNotFound) {
  const graphics::NearestElement n = graphics::NearestInList(5000, 5000);
  EXPECT_FALSE(n.found);
  EXPECT_EQ(n.polyline, 0);
  EXPECT_FLOAT_EQ(n.distanceSquared, 800.0f * 800.0f);
}

TEST_F(Nearest, SearchWorksInViewCoordinates) {
  // In the side view 2 (screen X is world Z, screen Y world Y) the plan
  // collapses onto the line vx = 0: the view point (0, 100) lies on the first
  // polyline's second segment, while the face, shrunk in view, ends at 95.
  graphics::LoadStandardView(2);
  graphics::ApplyViewMatrix();
  const graphics::NearestElement n = graphics::NearestInList(0, 100);
  EXPECT_EQ(n.polyline, 1);
  EXPECT_EQ(n.segment, 2);
  EXPECT_FLOAT_EQ(n.distanceSquared, 0.0f);
}

TEST_F(Nearest, NearestEndPrefersTheFirstPointOnATie) {
  struct Case {
    float vx;
    float vy;
    int polyline;
    int end;
    float x;
    float y;
  };
  const Case cases[] = {
      {90, 90, 1, 2, 100, 100}, {10, 10, 1, 1, 0, 0},
      {100, 0, 1, 1, 0, 0},                             // equally far from both ends
      {340, 0, 2, 2, 350, 200}, {0, 0, 3, 1, 200, 50},  // a single point is both ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.vx << ", " << c.vy << ") of " << c.polyline);
    const graphics::NearestEndPoint e = graphics::NearestEnd(c.vx, c.vy, c.polyline);
    EXPECT_EQ(e.end, c.end);
    EXPECT_FLOAT_EQ(e.point.x, c.x);
    EXPECT_FLOAT_EQ(e.point.y, c.y);
  }
}

}  // namespace
