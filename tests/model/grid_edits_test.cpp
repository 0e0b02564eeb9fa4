// Axis insertion and removal with the walls' and beams' references, the even
// grid of a new project, and tier and wall removal.
#include <gtest/gtest.h>

#include <memory>

#include "model/axis_edits.h"
#include "model/table_additions.h"
#include "model/wall_edits.h"

namespace {

using model::AxisFamily;
using model::Project;
using model::Status;

// Each test builds on a fresh project held by a unique_ptr, so no state carries over between
// tests.
std::unique_ptr<Project> NewScratch() { return std::make_unique<Project>(); }

// X axes at 20 and 580, Y axes at 0 and 400; a wall on X axis 2, a wall on
// Y axis 2 from X axis 1 to 2, a beam of direction 2 between the X axes and a
// beam of direction 1 between the Y axes.
std::unique_ptr<Project> SmallGrid() {
  auto p = NewScratch();
  model::AddXAxis(*p, 20.0f);
  model::AddXAxis(*p, 580.0f);
  model::AddYAxis(*p, 0.0f);
  model::AddYAxis(*p, 400.0f);
  // The arguments read as family, axis, from, to: family 1 stands on X axis 2 and spans Y axes 1
  // to 2, so its xFrom and xTo both hold 2.
  model::AddAxisWall(*p, 1, 2, 1, 2);
  model::AddAxisWall(*p, 2, 2, 1, 2);
  // Beam axis numbers count the Y axes first, then the X axes: with two Y axes, 3 and 4 are X axes
  // 1 and 2.
  model::AddBeam(*p, model::Beam{.direction = 2, .axis1 = 3, .axis2 = 4});
  model::AddBeam(*p, model::Beam{.direction = 1, .axis1 = 1, .axis2 = 2});
  return p;
}

TEST(AxisEdits, XAxisInsertedInOrderRenumbersWallsAndBeamsOnLaterAxes) {
  auto p = SmallGrid();
  int index = 0;
  // 300 falls between 20 and 580, so the new axis takes index 2, the axis at 580 moves to 3, and
  // the new axis gets side 0.
  ASSERT_EQ(model::InsertAxis(*p, AxisFamily::X, 300.0f, index), Status::Ok);
  EXPECT_EQ(index, 2);
  ASSERT_EQ(p->nXAxes, 3);
  EXPECT_EQ(p->xAxes[1].position, 20.0f);
  EXPECT_EQ(p->xAxes[2].position, 300.0f);
  EXPECT_EQ(p->xAxes[2].side, 0);
  EXPECT_EQ(p->xAxes[3].position, 580.0f);
  // The wall on former X axis 2 now stands on 3; the Y-family wall ends there.
  EXPECT_EQ(p->walls[1].xFrom, 3);
  EXPECT_EQ(p->walls[1].xTo, 3);
  EXPECT_EQ(p->walls[2].xFrom, 1);
  EXPECT_EQ(p->walls[2].xTo, 3);
  // Beam axis numbers: X axis 1 (number 3) stays, former X axis 2 (4) is 5.
  EXPECT_EQ(p->beams[1].axis1, 3);
  EXPECT_EQ(p->beams[1].axis2, 5);
  EXPECT_EQ(p->beams[2].axis1, 1);
  EXPECT_EQ(p->beams[2].axis2, 2);
}

TEST(AxisEdits, YAxisInsertedMovesEveryXAxisNumberOfTheBeams) {
  auto p = SmallGrid();
  int index = 0;
  // Beyond every Y axis: appended.
  ASSERT_EQ(model::InsertAxis(*p, AxisFamily::Y, 900.0f, index), Status::Ok);
  EXPECT_EQ(index, 3);
  // The Y axis is appended, yet every X axis number of the beams rises by one because X numbers
  // follow the Y count: 3 and 4 become 4 and 5.
  EXPECT_EQ(p->beams[1].axis1, 4);
  EXPECT_EQ(p->beams[1].axis2, 5);
  EXPECT_EQ(p->beams[2].axis1, 1);
  EXPECT_EQ(p->beams[2].axis2, 2);
  EXPECT_EQ(p->walls[2].yFrom, 2);
  // Before the first: every Y reference moves.
  ASSERT_EQ(model::InsertAxis(*p, AxisFamily::Y, -50.0f, index), Status::Ok);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(p->yAxes[1].position, -50.0f);
  EXPECT_EQ(p->walls[1].yFrom, 2);
  EXPECT_EQ(p->walls[1].yTo, 3);
  EXPECT_EQ(p->walls[2].yFrom, 3);
  // With four Y axes, the beam's Y numbers 1 and 2 become 2 and 3, and former X axis 2 becomes 4 +
  // 2 = 6.
  EXPECT_EQ(p->beams[2].axis1, 2);
  EXPECT_EQ(p->beams[1].axis2, 6);
}

TEST(AxisEdits, FullFamilyRefusesTheAxisAndChangesNothing) {
  auto p = NewScratch();
  for (int i = 1; i <= model::kMaxXAxes; ++i) model::AddXAxis(*p, static_cast<float>(i));
  // A wall on X axis 50 shows whether a refused insert still renumbers references.
  model::AddAxisWall(*p, 1, 50, 1, 1);
  // The sentinel -7 checks that the out parameter stays untouched on refusal.
  int index = -7;
  EXPECT_EQ(model::InsertAxis(*p, AxisFamily::X, 0.5f, index), Status::CapacityFull);
  EXPECT_EQ(p->nXAxes, model::kMaxXAxes);
  EXPECT_EQ(p->xAxes[1].position, 1.0f);
  EXPECT_EQ(p->walls[1].xFrom, 50);
  EXPECT_EQ(index, -7);
}

TEST(AxisEdits, UseByWallsAndBeamsIsToldPerAxis) {
  auto p = SmallGrid();
  model::AddXAxis(*p, 900.0f);  // X axis 3, number 5: nothing on it
  const struct {
    model::AxisRef axis;
    bool wall;
    bool beam;
  } cases[] = {
      {{AxisFamily::X, 1}, true, true},   {{AxisFamily::X, 2}, true, true},
      {{AxisFamily::X, 3}, false, false}, {{AxisFamily::Y, 1}, true, true},
      {{AxisFamily::Y, 2}, true, true},
  };
  for (const auto& c : cases) {
    // Every axis here is used by both a wall and a beam except the new X axis 3; the streamed
    // index names a failing case.
    EXPECT_EQ(model::AxisUsedByWall(*p, c.axis), c.wall) << c.axis.index;
    EXPECT_EQ(model::AxisUsedByBeam(*p, c.axis), c.beam) << c.axis.index;
  }
  // A beam alone keeps an axis in use.
  p->nWalls = 0;
  // nWalls is 0 but the wall records remain, so the false wall result shows that only counted
  // walls are searched.
  EXPECT_TRUE(model::AxisUsedByBeam(*p, {AxisFamily::Y, 2}));
  EXPECT_FALSE(model::AxisUsedByWall(*p, {AxisFamily::Y, 2}));
}

TEST(AxisEdits, RemovedAxisRenumbersLaterWallsAndBeams) {
  auto p = SmallGrid();
  int index = 0;
  // With three Y axes, X axis 1's beam number rises from 3 to 4.
  model::InsertAxis(*p, AxisFamily::Y, -100.0f, index);  // Y axis 1, unused
  ASSERT_EQ(p->beams[1].axis1, 4);
  // Removing the unused Y axis 1 lowers each later Y reference by one and the beams' X numbers
  // back to 3 and 4.
  ASSERT_EQ(model::RemoveAxis(*p, {AxisFamily::Y, 1}), Status::Ok);
  EXPECT_EQ(p->nYAxes, 2);
  EXPECT_EQ(p->yAxes[1].position, 0.0f);
  EXPECT_EQ(p->walls[1].yFrom, 1);
  EXPECT_EQ(p->walls[1].yTo, 2);
  EXPECT_EQ(p->walls[2].yFrom, 2);
  EXPECT_EQ(p->beams[1].axis1, 3);
  EXPECT_EQ(p->beams[1].axis2, 4);
  EXPECT_EQ(p->beams[2].axis1, 1);
  // An unused X axis between the used ones.
  model::InsertAxis(*p, AxisFamily::X, 300.0f, index);
  // The axis inserted at 300 is X axis 2 and unused; removing it brings the axis at 580 and the
  // wall references from 3 back to 2.
  ASSERT_EQ(model::RemoveAxis(*p, {AxisFamily::X, 2}), Status::Ok);
  EXPECT_EQ(p->xAxes[2].position, 580.0f);
  EXPECT_EQ(p->walls[1].xFrom, 2);
  EXPECT_EQ(p->walls[2].xTo, 2);
  EXPECT_EQ(p->beams[1].axis2, 4);
  // Only two X axes remain, so index 3 is refused.
  EXPECT_EQ(model::RemoveAxis(*p, {AxisFamily::X, 3}), Status::BadIndex);
}

TEST(AxisEdits, NewGridIsEvenWithOuterAxesBoundInwards) {
  auto p = NewScratch();
  // Four axes over 600 are spaced 600 / (4 - 1) = 200 apart from 0; the first gets side 1, the
  // last side -1, inner ones 0.
  model::LayGridAxes(*p, AxisFamily::X, 600.0f, 4);
  ASSERT_EQ(p->nXAxes, 4);
  const float positions[] = {0.0f, 200.0f, 400.0f, 600.0f};
  const int sides[] = {1, 0, 0, -1};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(p->xAxes[i].position, positions[i - 1]);
    EXPECT_EQ(p->xAxes[i].side, sides[i - 1]);
  }
  model::LayGridAxes(*p, AxisFamily::Y, 500.0f, 2);
  EXPECT_EQ(p->yAxes[1].position, 0.0f);
  EXPECT_EQ(p->yAxes[2].position, 500.0f);
  EXPECT_EQ(p->yAxes[2].side, -1);
  // Counts 2 and 50 pass, while -1, 0, 1 and 51 are refused.
  for (int count : {-1, 0, 1, 51}) EXPECT_FALSE(model::IsGridAxisCount(count)) << count;
  for (int count : {2, 50}) EXPECT_TRUE(model::IsGridAxisCount(count)) << count;
}

TEST(WallEdits, NewTierIsOneCourseAboveTheLastWithTheProjectsProjection) {
  auto p = NewScratch();
  p->settings.endProjection = 11.0f;
  p->settings.firstTierCourses = 10;
  model::AddXAxis(*p, 0.0f);
  model::AddYAxis(*p, 0.0f);
  model::AddYAxis(*p, 300.0f);
  model::AddAxisWall(*p, 1, 1, 1, 2);
  model::Wall& w = p->walls[1];
  // Non-zero end codes on tier 1 check that appended tiers do not copy them.
  w.tiers[1].logEnds = {1, 2, 1, 2, 1, 2};
  ASSERT_EQ(model::AppendTier(*p, 1), Status::Ok);
  w.tiers[2].upperCourse = 14;
  // A gable step on tier 2 checks that the next tier still starts with step 0.
  w.tiers[2].startGableStep = -3.0f;
  ASSERT_EQ(model::AppendTier(*p, 1), Status::Ok);
  ASSERT_EQ(w.nTiers, 3);
  const model::Tier& t = w.tiers[3];
  // Tier 3 starts one course above tier 2's upper course 14 and covers a single course, 15 to 15;
  // both projections come from settings.endProjection, 11.
  EXPECT_EQ(t.lowerCourse, 15);
  EXPECT_EQ(t.upperCourse, 15);
  EXPECT_EQ(t.startProjection, 11.0f);
  EXPECT_EQ(t.endProjectionAtEnd, 11.0f);
  EXPECT_EQ(t.startGableStep, 0.0f);
  EXPECT_EQ(t.logEnds, (std::array<int, 6>{}));
  while (w.nTiers < model::kMaxTiers) ASSERT_EQ(model::AppendTier(*p, 1), Status::Ok);
  // A wall already at kMaxTiers refuses another tier and keeps its count; wall 2 does not exist,
  // so it is refused too.
  EXPECT_EQ(model::AppendTier(*p, 1), Status::CapacityFull);
  EXPECT_EQ(w.nTiers, model::kMaxTiers);
  EXPECT_EQ(model::AppendTier(*p, 2), Status::BadIndex);
}

TEST(WallEdits, TierRemovalStaysWithinTheTableAndKeepsTheLastTier) {
  auto p = NewScratch();
  model::AddXAxis(*p, 0.0f);
  model::AddYAxis(*p, 0.0f);
  model::AddAxisWall(*p, 1, 1, 1, 1);
  model::AppendTier(*p, 1);
  model::AppendTier(*p, 1);
  model::Wall& w = p->walls[1];
  w.tiers[2].startProjection = 22.0f;
  w.tiers[3].startProjection = 33.0f;
  // With the tier from AddAxisWall plus two appended, the wall holds three; indices below 1 or
  // above 3 are refused and nothing is removed.
  for (int k : {-1, 0, 4}) EXPECT_EQ(model::RemoveTier(*p, 1, k), Status::BadIndex) << k;
  EXPECT_EQ(w.nTiers, 3);
  // Removing tier 1 moves tiers 2 and 3 down one place with their values.
  ASSERT_EQ(model::RemoveTier(*p, 1, 1), Status::Ok);
  ASSERT_EQ(w.nTiers, 2);
  EXPECT_EQ(w.tiers[1].startProjection, 22.0f);
  EXPECT_EQ(w.tiers[2].startProjection, 33.0f);
  ASSERT_EQ(model::RemoveTier(*p, 1, 2), Status::Ok);
  EXPECT_TRUE(model::IsLastTier(*p, 1, 1));
  // The wall's only remaining tier cannot be removed: the call reports BadIndex and the count
  // stays 1.
  EXPECT_EQ(model::RemoveTier(*p, 1, 1), Status::BadIndex);
  EXPECT_EQ(w.nTiers, 1);
}

TEST(WallEdits, RemovedWallMovesLaterWallsDownAndTheShownWallFollows) {
  auto p = NewScratch();
  model::AddXAxis(*p, 0.0f);
  model::AddXAxis(*p, 100.0f);
  model::AddYAxis(*p, 0.0f);
  for (int w = 1; w <= 3; ++w) model::AddAxisWall(*p, 2, 1, 1, 2);
  p->walls[3].sectionWidth = 30.0f;
  p->walls[3].nOpenings = 1;
  p->walls[3].openings[1].offset = 55.0f;
  p->shownWall = 3;
  // Removing wall 2 moves wall 3's whole record into slot 2, and shownWall, which pointed at 3,
  // follows to 2.
  ASSERT_EQ(model::RemoveWall(*p, 2), Status::Ok);
  EXPECT_EQ(p->nWalls, 2);
  EXPECT_EQ(p->walls[2].sectionWidth, 30.0f);
  EXPECT_EQ(p->walls[2].openings[1].offset, 55.0f);
  EXPECT_EQ(p->shownWall, 2);
  // Removing the shown wall itself sets shownWall to 0; afterwards only one wall is left, so 2 is
  // out of range.
  ASSERT_EQ(model::RemoveWall(*p, 2), Status::Ok);
  EXPECT_EQ(p->shownWall, 0);
  EXPECT_EQ(model::RemoveWall(*p, 2), Status::BadIndex);
}

TEST(WallEdits, CodeCyclesReturnToTheirStartAfterThreeSteps) {
  for (int start : {0, 1, 2}) {
    // Three steps bring each code 0, 1, 2 back to itself; a code outside 0 to 2 steps to 0.
    EXPECT_EQ(model::NextLogEndCode(model::NextLogEndCode(model::NextLogEndCode(start))), start);
  }
  EXPECT_EQ(model::NextLogEndCode(0), 1);
  EXPECT_EQ(model::NextLogEndCode(2), 0);
  EXPECT_EQ(model::NextLogEndCode(7), 0);
  // Axis sides cycle 0, 1, -1.
  EXPECT_EQ(model::NextAxisSide(0), 1);
  EXPECT_EQ(model::NextAxisSide(1), -1);
  EXPECT_EQ(model::NextAxisSide(-1), 0);
}

}  // namespace
