// The wall developments' numbers: the order the walls are walked in and the
// wrapping of next and preceding, the development extent and the scales
// fitted to it, and the measured distance in centimetres of the wall.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/development_extent.h"
#include "drawings/wall_developments.h"
#include "drawings/wall_order.h"

namespace {

model::Wall WallOn(int xFrom, int xTo, int yFrom, int yTo) {
  model::Wall wall;
  wall.xFrom = xFrom;
  wall.xTo = xTo;
  wall.yFrom = yFrom;
  wall.yTo = yTo;
  return wall;
}

std::vector<int> Order(const drawings::WallOrder& order) {
  return {order.walls.begin(), order.walls.begin() + order.count};
}

TEST(WallOrder, XAxisWallsThenYAxisWallsThenSlantedOnes) {
  auto project = std::make_unique<model::Project>();
  const model::Wall walls[] = {
      WallOn(3, 3, 1, 2),  // 1: on X axis 3
      WallOn(1, 3, 2, 2),  // 2: on Y axis 2
      WallOn(1, 1, 1, 2),  // 3: on X axis 1
      WallOn(2, 3, 1, 2),  // 4: slanted from X axis 2
      WallOn(2, 2, 1, 1),  // 5: on one node, X axis 2: with the X-axis walls
      WallOn(1, 2, 1, 2),  // 6: slanted from X axis 1
      WallOn(2, 3, 1, 1),  // 7: on Y axis 1
      WallOn(1, 1, 2, 3),  // 8: on X axis 1 too: after wall 3, equal keys keep their order
  };
  project->nWalls = 8;
  for (int w = 1; w <= 8; ++w) project->walls[w] = walls[w - 1];
  EXPECT_EQ(Order(drawings::BuildWallOrder(*project)), (std::vector<int>{3, 8, 5, 1, 7, 2, 6, 4}));
}

TEST(WallOrder, NextAndPrecedingWrapAround) {
  EXPECT_EQ(drawings::NextPlace(2, 3), 3);
  EXPECT_EQ(drawings::NextPlace(3, 3), 1);
  EXPECT_EQ(drawings::PrecedingPlace(2, 3), 1);
  EXPECT_EQ(drawings::PrecedingPlace(1, 3), 3);
  // Without walls the place stays 1.
  EXPECT_EQ(drawings::NextPlace(1, 0), 1);
  EXPECT_EQ(drawings::PrecedingPlace(1, 0), 1);
}

TEST(DevelopmentScale, FittedToTheSheetOrKeptForAnEmptyExtent) {
  const drawings::DevelopmentExtentCm wall{0.0f, 0.0f, 1200.0f, 300.0f};
  EXPECT_FLOAT_EQ(drawings::FittedDevelopmentScale(wall, 210, 120, 0.4f), 0.175f);
  EXPECT_NEAR(drawings::FittedDevelopmentScale(wall, 230, 140, 0.4f), 0.19167f, 1e-5f);
  const drawings::DevelopmentExtentCm tall{0.0f, -10.0f, 100.0f, 590.0f};
  EXPECT_FLOAT_EQ(drawings::FittedDevelopmentScale(tall, 210, 120, 0.4f), 0.2f);
  EXPECT_FLOAT_EQ(drawings::FittedDevelopmentScale({}, 210, 120, 0.4f), 0.4f);
}

// A wall along X axis 1 … 2 (0 and 1200) on Y axis 1; its logs stick out 7 cm
// at the start, stand 14 cm apart from z = 7 up.
TEST(DevelopmentScale, ExtentOfTheWallsLogs) {
  auto project = std::make_unique<model::Project>();
  project->nXAxes = 2;
  project->xAxes[2].position = 1200.0f;
  project->nYAxes = 1;
  project->nWalls = 2;
  project->walls[1] = WallOn(1, 2, 1, 1);
  project->walls[2] = WallOn(1, 2, 1, 1);
  project->nLogs = 4;
  const float xs[] = {-7.0f, 0.0f, 300.0f, -7.0f};
  const float lengths[] = {1214.0f, 1300.0f, 1000.0f, 1214.0f};
  const float zs[] = {7.0f, 21.0f, 35.0f, 7.0f};
  const int walls[] = {1, 2, 1, 1};
  for (int i = 1; i <= 4; ++i) {
    model::Log& log = project->logs[i];
    log.x = xs[i - 1];
    log.length = lengths[i - 1];
    log.z = zs[i - 1];
    log.wall = walls[i - 1];
    log.dirX = 1.0f;
  }
  const drawings::DevelopmentExtentCm e = drawings::DevelopmentExtent(*project, 1);
  // Log 1 widens s1 and so not s2; log 3 widens s2 to 1300, log 4 (the same
  // start as log 1) widens s2 to 1207 no further. Log 2 is of another wall.
  EXPECT_FLOAT_EQ(e.s1, -7.0f);
  EXPECT_FLOAT_EQ(e.s2, 1300.0f);
  // Half the project's section height below the lowest and above the highest.
  EXPECT_FLOAT_EQ(e.z1, -7.0f);
  EXPECT_FLOAT_EQ(e.z2, 42.0f);

  const drawings::DevelopmentExtentCm none = drawings::DevelopmentExtent(*project, 3);
  EXPECT_EQ(none.s2 - none.s1, 0.0f);
}

// A wall without logs spans its axes and its courses: 1200 along, 16 courses
// of 14 (lower family, from -7 to 217); fitted into the step keys' room it
// gets the scale of its length, not one of a single course.
TEST(DevelopmentScale, WallWithoutLogsSpansItsAxesAndCourses) {
  auto project = std::make_unique<model::Project>();
  project->nXAxes = 2;
  project->xAxes[2].position = 1200.0f;
  project->nYAxes = 1;
  project->nWalls = 1;
  project->walls[1] = WallOn(1, 2, 1, 1);
  project->settings.lowerFamily = project->walls[1].family;
  project->nLogs = 0;
  const drawings::DevelopmentExtentCm e = drawings::DevelopmentExtent(*project, 1);
  EXPECT_FLOAT_EQ(e.s1, 0.0f);
  EXPECT_FLOAT_EQ(e.s2, 1200.0f);
  EXPECT_FLOAT_EQ(e.z1, -7.0f);
  EXPECT_FLOAT_EQ(e.z2, 217.0f);
  EXPECT_FLOAT_EQ(drawings::FittedDevelopmentScale(e, 210, 120, 0.4f), 0.175f);
}

TEST(DevelopmentDistance, CentimetresOfTheWall) {
  const int saved = base::Language();
  base::Language() = base::kRussian;
  EXPECT_EQ(base::Cp866ToUtf8(drawings::DistanceMessage({10, 20, 0}, {45, 20, 0}, 0.35f)),
            " Расстояние  100.000 По X 100.000 По Y   0.000 По Z   0.000");
  base::Language() = base::kEnglish;
  EXPECT_EQ(base::Cp866ToUtf8(drawings::DistanceMessage({45, 20, 0}, {24, 48, 0}, 0.35f)),
            " Distance  100.000 X -60.000 Y  80.000 Z   0.000");
  base::Language() = saved;
}

}  // namespace
