// Wall geometry, axis spans, log geometry and the identity of logs.
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/table_additions.h"
#include "support/log_test_projects.h"

namespace {

// The project is held through owner and reached through the reference p; owner is declared first,
// so it is built before p binds to it. X axis 1 (side +1) and X axis 2 (side −1) push wall centre
// lines inwards by half the 20-wide section, and the Y axes (side 0) do not move them.
class Geometry : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmira::test_support::ClearProject(p);
    p.settings.sectionWidth = 20.0f;
    ASSERT_EQ(model::AddXAxis(p, 100.0f, +1), model::Status::Ok);
    ASSERT_EQ(model::AddXAxis(p, 400.0f, -1), model::Status::Ok);
    ASSERT_EQ(model::AddYAxis(p, 0.0f, 0), model::Status::Ok);
    ASSERT_EQ(model::AddYAxis(p, 300.0f, 0), model::Status::Ok);
  }
  std::unique_ptr<model::Project> owner = std::make_unique<model::Project>();
  model::Project& p = *owner;
};

// X axis 1 lies at 100 with side +1, so the centre line sits at 100 + 20 / 2 = 110; lineConstant =
// −110·1 + y·0 = −110.
TEST_F(Geometry, AxisSideMovesTheCentreLineByHalfTheWallsWidth) {
  ASSERT_EQ(model::AddAxisWall(p, 1, 1, 1, 2), model::Status::Ok);
  const model::WallFrame f = model::WallGeometry(p, 1);
  EXPECT_EQ(f.x1, 110.0f);
  EXPECT_EQ(f.x2, 110.0f);
  EXPECT_EQ(f.y1, 0.0f);
  EXPECT_EQ(f.y2, 300.0f);
  EXPECT_EQ(f.length, 300.0f);
  EXPECT_EQ(f.dirX, 0.0f);
  EXPECT_EQ(f.dirY, 1.0f);
  EXPECT_EQ(f.lineConstant, -110.0f);  // -x * dirY + y * dirX on the line
  EXPECT_EQ(f.family, 1);
  EXPECT_EQ(f.xFrom, 1);
  EXPECT_EQ(f.yTo, 2);
}

// Node 1 is (110, 0) and node 2 is (400 − 10, 300) = (390, 300), because X axis 2's side −1 shifts
// it the other way; the line constant must also hold at the end point.
TEST_F(Geometry, SlantedWallJoinsTwoNodes) {
  ASSERT_EQ(model::AddWall(p, 2, 1, 2, 1, 2), model::Status::Ok);
  const model::WallFrame f = model::WallGeometry(p, 1);
  // (110, 0) to (390, 300)
  EXPECT_EQ(f.length, std::sqrt(280.0f * 280.0f + 300.0f * 300.0f));
  EXPECT_FLOAT_EQ(f.dirX, 280.0f / f.length);
  EXPECT_FLOAT_EQ(f.dirY, 300.0f / f.length);
  EXPECT_FLOAT_EQ(-f.x2 * f.dirY + f.y2 * f.dirX, f.lineConstant);
}

// Both nodes are X axis 2 with Y axis 1, so the length is 0 and the direction stays (0, 0) rather
// than coming from a division by zero.
TEST_F(Geometry, ZeroLengthWallKeepsNoDirection) {
  ASSERT_EQ(model::AddWall(p, 1, 2, 2, 1, 1), model::Status::Ok);
  const model::WallFrame f = model::WallGeometry(p, 1);
  EXPECT_EQ(f.length, 0.0f);
  EXPECT_EQ(f.dirX, 0.0f);
  EXPECT_EQ(f.dirY, 0.0f);
}

// A yTo of 99 is past the two Y axes, so the end y reads 0. Index 0 also reads as an axis at 0,
// while index 2 still gives the real 400.
TEST_F(Geometry, AxisIndexOutsideTheTableReadsAsNoAxis) {
  ASSERT_EQ(model::AddAxisWall(p, 1, 1, 1, 2), model::Status::Ok);
  p.walls[1].yTo = 99;
  const model::WallFrame f = model::WallGeometry(p, 1);
  EXPECT_EQ(f.y2, 0.0f);
  EXPECT_EQ(model::XAxisAt(p, 0).position, 0.0f);
  EXPECT_EQ(model::XAxisAt(p, 2).position, 400.0f);
}

TEST_F(Geometry, LogGeometryGivesHalfSizesAndTheDrawnNotchDepth) {
  model::Log& log = p.logs[1];
  log.x = 1, log.y = 2, log.z = 3, log.dirX = 0.6f, log.dirY = 0.8f, log.length = 250;
  log.sectionWidth = 20, log.courseHeight = 14;
  p.nLogs = 1;
  // Every notch mode gives the same frame: position, direction and length copied, and half sizes
  // of 20 / 2 and 14 / 2.
  for (const int mode : {-1, 0, 1}) {
    p.settings.notchMode = mode;
    const model::LogFrame f = model::LogGeometry(p, 1);
    EXPECT_EQ(f.x, 1.0f);
    EXPECT_EQ(f.y, 2.0f);
    EXPECT_EQ(f.z, 3.0f);
    EXPECT_EQ(f.dirX, 0.6f);
    EXPECT_EQ(f.dirY, 0.8f);
    EXPECT_EQ(f.length, 250.0f);
    EXPECT_EQ(f.halfWidth, 10.0f);
    EXPECT_EQ(f.halfHeight, 7.0f);
  }
}

// Only length, family, wall, end kinds, edgeHalf, the cut and hole counts, and the cut positions
// and hole offsets within those counts take part.
TEST(SameLogs, ComparesLengthsShapesCountsAndPositionsOnly) {
  auto owner = std::make_unique<model::Project>();
  model::Log& a = owner->logs[1];
  a.length = 300.0f, a.family = 1, a.wall = 2, a.startEnd = 1, a.endEnd = 3, a.edgeHalf = 0;
  a.nBottomCuts = 1;
  a.bottomCuts[1] = model::Cut{17.0f, 0.0f, 14.0f, 3.5f, 0};
  a.nTopCuts = 1;
  a.topCuts[1] = model::Cut{150.0f, 0.0f, -100.0f, 3.0f, 1};
  a.nDowelHoles = 1;
  a.dowelHoles[1] = 80.0f;
  model::Log& b = owner->logs[2];
  b = a;
  // Fields that do not count.
  b.x = 99, b.y = 98, b.z = 97, b.course = 7, b.tier = 2, b.pieceNumber = 3;
  b.sectionWidth = 1, b.courseHeight = 2, b.dirX = 1;
  b.bottomCuts[1].angle = 30.0f, b.bottomCuts[1].width = 20.0f, b.bottomCuts[1].depth = 7.0f;
  b.topCuts[1].cutKind = 0;
  // Entries past nBottomCuts are never read.
  b.bottomCuts[2].position = 5.0f;  // beyond the count
  EXPECT_TRUE(model::SameLogs(owner->logs[1], owner->logs[2]));
  // −0.0 and 0.0 still match, so positions are compared by value and not by their bits.
  b.bottomCuts[1].position = -0.0f;
  a.bottomCuts[1].position = 0.0f;
  EXPECT_TRUE(model::SameLogs(a, b));

  // Each change must make the logs differ in both argument orders, which checks that the
  // comparison is symmetric.
  const auto differs = [&](auto change) {
    model::Log c = a;
    change(c);
    return !model::SameLogs(a, c) && !model::SameLogs(c, a);
  };
  // The smallest possible float step already differs, so lengths are compared exactly, with no
  // tolerance.
  EXPECT_TRUE(differs([](model::Log& c) { c.length = std::nextafter(300.0f, 301.0f); }));
  EXPECT_TRUE(differs([](model::Log& c) { c.family = 3; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.wall = 1; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.startEnd = 0; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.endEnd = 0; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.edgeHalf = 1; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.nDowelHoles = 0; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.dowelHoles[1] = 81.0f; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.topCuts[1].position = 151.0f; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.nBottomCuts = 0; }));
  EXPECT_TRUE(differs([](model::Log& c) { c.nTopCuts = 2; }));
  // A length that is not a number equals nothing, not even itself.
  a.length = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(model::SameLogs(a, a));
}

}  // namespace
