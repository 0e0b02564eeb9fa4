// Picking over the cursor: the blank and the letters, other kinds' letters
// refused while one kind is asked for, later-wins ties, snapping to a node
// and to a log's underside, typed coordinates, giving up.
#include "model/menus/pick_object.h"

#include <gtest/gtest.h>

#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/menus/menu_fixture.h"
#include "model/project.h"
#include "model/table_additions.h"
#include "support/log_test_projects.h"

namespace {

using kelmira::test_support::MenuTest;

// A plan view of (−100, −100) … (700, 700) over a grid of X axes 0 and 600
// and Y axes 0, 300 and 600; walls on both X axes.
class PickTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    model::Project& p = model::TheProject();
    kelmira::test_support::ClearProject(p);
    model::AddXAxis(p, 0.0f);
    model::AddXAxis(p, 600.0f);
    for (float y : {0.0f, 300.0f, 600.0f}) model::AddYAxis(p, y);
    model::AddAxisWall(p, 1, 1, 1, 3);
    model::AddAxisWall(p, 1, 2, 1, 3);
    model::GenerateLogs(p);
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    graphics::ZoomRect(-100.0f, -100.0f, 700.0f, 700.0f);
  }

  static void CursorAt(float x, float y, float z = 0.0f) {
    graphics::TheViewState().workingPlane.cursorPoint = {x, y, z};
  }

  struct Pick {
    int number = 99;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    unsigned char key = 0;
  };

  Pick Run(int kind, const char* keys) {
    Keys(keys);
    Pick pick;
    model::PickObject(kind, pick.number, pick.x, pick.y, pick.z, pick.key);
    EXPECT_TRUE(AllKeysRead());
    return pick;
  }
};

TEST_F(PickTest, BlankTakesTheNearestObjectOfTheKindAskedFor) {
  CursorAt(560.0f, 310.0f);
  Pick pick = Run(model::kPickWall, " ");
  EXPECT_EQ(pick.number, 2);
  EXPECT_EQ(pick.key, 'W');
  // The point of a wall pick is the cursor's.
  EXPECT_EQ(pick.x, 560.0f);
  EXPECT_EQ(pick.y, 310.0f);
  CursorAt(40.0f, 310.0f);
  EXPECT_EQ(Run(model::kPickWall, "w").number, 1);
  // A blank in a point pick takes the point.
  pick = Run(model::kPickPoint, " ");
  EXPECT_EQ(pick.number, model::kPickedPoint);
  EXPECT_EQ(pick.x, 40.0f);
}

TEST_F(PickTest, AnotherKindsLetterNeverReturnsItsNumberToAKindAskedFor) {
  CursorAt(590.0f, 290.0f);
  const Pick pick = Run(model::kPickWall, "J");
  EXPECT_EQ(pick.number, model::kPickedOtherKey);
  EXPECT_EQ(pick.key, 'J');
  // Asked for any object, the same letter picks the node.
  EXPECT_EQ(Run(model::kPickPoint, "J").number, 5);
}

TEST_F(PickTest, NodeSnapsAndTheNextCursorInputStartsThere) {
  // Node 5 of three Y axes: X axis 2 (600), Y axis 2 (300).
  CursorAt(570.0f, 330.0f, 20.0f);
  const Pick pick = Run(model::kPickNode, " ");
  EXPECT_EQ(pick.number, 5);
  EXPECT_EQ(pick.x, 600.0f);
  EXPECT_EQ(pick.y, 300.0f);
  EXPECT_EQ(pick.z, 0.0f);
  const graphics::Point3 kept = graphics::TheViewState().workingPlane.cursorPoint;
  EXPECT_EQ(kept.x, 600.0f);
  EXPECT_EQ(kept.y, 300.0f);
  // No further move: a blank in a point pick returns the node's place.
  const Pick next = Run(model::kPickPoint, " ");
  EXPECT_EQ(next.x, 600.0f);
  EXPECT_EQ(next.y, 300.0f);
}

TEST_F(PickTest, OfEquallyNearWallsTheLaterWins) {
  model::AddAxisWall(model::TheProject(), 1, 2, 1, 3);  // wall 3 over wall 2
  CursorAt(570.0f, 300.0f);
  EXPECT_EQ(Run(model::kPickWall, " ").number, 3);
}

TEST_F(PickTest, LogPickReturnsItsUndersideAndLeavesTheCursor) {
  const model::Project& p = model::TheProject();
  ASSERT_GT(p.nLogs, 0);
  // In the plan the courses of a wall lie over each other: the last one wins.
  CursorAt(10.0f, 200.0f);
  const Pick pick = Run(model::kPickLog, " ");
  ASSERT_GT(pick.number, 0);
  const model::Log& log = p.logs[pick.number];
  EXPECT_EQ(log.wall, 1);
  EXPECT_EQ(log.course, p.walls[1].lastCourse);
  EXPECT_FLOAT_EQ(pick.z, log.z - log.courseHeight / 2.0f);
  EXPECT_EQ(graphics::TheViewState().workingPlane.cursorPoint.x, 10.0f);
}

TEST_F(PickTest, TypedCoordinatesKeepWhatACancelledEntryDoesNotChange) {
  CursorAt(40.0f, 50.0f, 7.0f);
  const Pick pick = Run(model::kPickPoint, "G100{Enter}200{Enter}{Esc}");
  EXPECT_EQ(pick.number, model::kPickedPoint);
  EXPECT_EQ(pick.x, 100.0f);
  EXPECT_EQ(pick.y, 200.0f);
  EXPECT_EQ(pick.z, 7.0f);
  EXPECT_EQ(graphics::TheViewState().workingPlane.cursorPoint.x, 40.0f);
}

TEST_F(PickTest, EndingKeysWithoutAnObject) {
  CursorAt(40.0f, 50.0f);
  const struct {
    const char* keys;
    int kind;
    int number;
    unsigned char key;
  } cases[] = {
      {"{Esc}", model::kPickWall, model::kPickGivenUp, 27},
      {"[", model::kPickPoint, model::kPickGivenUp, '['},
      {"]", model::kPickPoint, model::kPickedOtherKey, ']'},
      {"{Enter}", model::kPickNode, model::kPickedOtherKey, 13},
      // No beam in the project.
      {"L", model::kPickPoint, model::kPickedOtherKey, 'L'},
      {"G{Esc}{Esc}{Esc}", model::kPickWall, model::kPickedPoint, 'G'},
  };
  for (const auto& c : cases) {
    const Pick pick = Run(c.kind, c.keys);
    EXPECT_EQ(pick.number, c.number) << c.keys;
    EXPECT_EQ(pick.key, c.key) << c.keys;
  }
}

}  // namespace
