// Log generation on small houses whose every log can be worked out by hand:
// pieces between openings, end shapes, gables, half logs, notches in the three
// notch modes, opening cuts, dowel holes, groups and the table limits.
#include "model/log_generation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/table_additions.h"
#include "support/log_test_projects.h"

namespace {

using model::Log;

// A wall 500 cm long (centre line x = 0, y 0 … 500), 20 cm thick, courses of
// 14 cm, one tier of `courses` courses projecting 7 cm at both ends. X axis 2
// (x = 400) is there for a crossing wall.
class WallLogs : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmira::test_support::ClearProject(p);
    p.settings.sectionWidth = 20.0f;
    p.settings.sectionHeight = 14.0f;
    p.settings.endProjection = 7.0f;
    p.settings.firstTierCourses = 3;
    ASSERT_EQ(model::AddXAxis(p, 0.0f), model::Status::Ok);
    ASSERT_EQ(model::AddXAxis(p, 400.0f), model::Status::Ok);
    ASSERT_EQ(model::AddYAxis(p, 0.0f), model::Status::Ok);
    ASSERT_EQ(model::AddYAxis(p, 500.0f), model::Status::Ok);
    ASSERT_EQ(model::AddAxisWall(p, 1, 1, 1, 2), model::Status::Ok);
    ASSERT_EQ(model::AddOpeningType(p, 100.0f, 14.0f, "window"), model::Status::Ok);
  }

  void AddOpening(int w, float offset, float sill, int kind, float width = 0, float height = 0,
                  float step = 0) {
    ASSERT_EQ(model::AddOpening(p, w, model::Opening{offset, sill, kind, width, height, step}),
              model::Status::Ok);
  }

  // Logs of one course of one wall, in log order.
  std::vector<const Log*> Course(int w, int c) const {
    std::vector<const Log*> logs;
    for (int i = 1; i <= p.nLogs; ++i) {
      if (p.logs[i].wall == w && p.logs[i].course == c) logs.push_back(&p.logs[i]);
    }
    return logs;
  }

  std::unique_ptr<model::Project> owner = std::make_unique<model::Project>();
  model::Project& p = *owner;
};

TEST_F(WallLogs, EachCourseRunsFromProjectionToProjection) {
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 3);
  for (int c = 1; c <= 3; ++c) {
    const Log& log = p.logs[c];
    SCOPED_TRACE(c);
    EXPECT_EQ(log.length, 534.0f);  // 10 + 7 + 500 + 10 + 7
    EXPECT_EQ(log.x, 0.0f);
    EXPECT_EQ(log.y, -17.0f);
    EXPECT_EQ(log.z, 14.0f * static_cast<float>(c - 1));
    EXPECT_EQ(log.dirX, 0.0f);
    EXPECT_EQ(log.dirY, 1.0f);
    EXPECT_EQ(log.wall, 1);
    EXPECT_EQ(log.tier, 1);
    EXPECT_EQ(log.course, c);
    EXPECT_EQ(log.family, 1);
    EXPECT_EQ(log.pieceNumber, 1);
    EXPECT_EQ(log.sectionWidth, 20.0f);
    EXPECT_EQ(log.courseHeight, 14.0f);
  }
  // The three equal courses form one group headed by the lowest.
  EXPECT_EQ(p.logs[1].sameAs, 3);
  EXPECT_EQ(p.logs[2].sameAs, -1);
  EXPECT_EQ(p.logs[3].sameAs, -1);
}

TEST_F(WallLogs, TypedWindowSplitsTheCourseItCovers) {
  AddOpening(1, 100.0f, 7.0f, 1);  // 100 x 14: exactly course 2 (7 … 21)
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 4);
  EXPECT_EQ(Course(1, 1).size(), 1u);
  EXPECT_EQ(Course(1, 3).size(), 1u);
  const auto pieces = Course(1, 2);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->length, 117.0f);
  EXPECT_EQ(pieces[0]->y, -17.0f);
  EXPECT_EQ(pieces[0]->pieceNumber, 1);
  EXPECT_EQ(pieces[0]->startEnd, model::kEndPlain);
  EXPECT_EQ(pieces[0]->endEnd, model::kEndTypedOpening);
  EXPECT_EQ(pieces[1]->length, 317.0f);
  EXPECT_EQ(pieces[1]->y, -17.0f + 217.0f);
  EXPECT_EQ(pieces[1]->pieceNumber, 2);
  EXPECT_EQ(pieces[1]->startEnd, model::kEndTypedOpening);
  EXPECT_EQ(pieces[1]->endEnd, model::kEndPlain);
  // The sill and the top lie on course boundaries: no course is cut.
  for (int i = 1; i <= p.nLogs; ++i) {
    EXPECT_EQ(p.logs[i].nBottomCuts + p.logs[i].nTopCuts, 0) << i;
  }
}

TEST_F(WallLogs, ADroppedFirstPieceKeepsItsNumber) {
  AddOpening(1, -17.0f, 7.0f, 1);  // reaches back to the course origin
  model::GenerateLogs(p);
  const auto pieces = Course(1, 2);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->pieceNumber, 2);
  EXPECT_EQ(pieces[0]->startEnd, model::kEndTypedOpening);
  EXPECT_EQ(pieces[0]->y, -17.0f + 100.0f);
  EXPECT_EQ(pieces[0]->length, 434.0f);
  EXPECT_EQ(p.nLogs, 3);
}

TEST_F(WallLogs, OverlappingOpeningsDropThePieceBetweenThem) {
  AddOpening(1, 100.0f, 7.0f, 1);
  AddOpening(1, 150.0f, 7.0f, 1);  // starts inside the first
  model::GenerateLogs(p);
  const auto pieces = Course(1, 2);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->pieceNumber, 1);
  EXPECT_EQ(pieces[1]->pieceNumber, 3);
  EXPECT_EQ(pieces[1]->y, -17.0f + 267.0f);
}

TEST_F(WallLogs, GableStepShortensCourseByCourse) {
  p.walls[1].tiers[1].startGableStep = -5.0f;
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 3);
  EXPECT_EQ(p.logs[1].y, -17.0f);
  EXPECT_EQ(p.logs[2].y, -12.0f);
  EXPECT_EQ(p.logs[3].y, -7.0f);
  EXPECT_EQ(p.logs[3].length, 524.0f);
  // Different lengths: no longer one group.
  EXPECT_EQ(p.logs[2].sameAs, 1);
}

TEST_F(WallLogs, EndShapesComeFromTheTierByCoursePosition) {
  p.walls[1].nTiers = 0;
  model::Tier tier = p.walls[1].tiers[1];
  tier.lowerCourse = 1;
  tier.upperCourse = 3;
  tier.logEnds = {1, 2, 0, 1, 2, 0};  // bottom start/end, middle, top
  ASSERT_EQ(model::AddTier(p, 1, tier), model::Status::Ok);
  tier.lowerCourse = 4;  // a tier of one course takes the bottom codes
  tier.upperCourse = 4;
  ASSERT_EQ(model::AddTier(p, 1, tier), model::Status::Ok);
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 4);
  const int expected[4][2] = {{1, 2}, {0, 1}, {2, 0}, {1, 2}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(p.logs[i].startEnd, expected[i - 1][0]) << i;
    EXPECT_EQ(p.logs[i].endEnd, expected[i - 1][1]) << i;
    EXPECT_EQ(p.logs[i].tier, i == 4 ? 2 : 1);
  }
}

// Figured, free and split openings over courses 2 and 3: the lowest course
// inside gets shape 1, the highest shape 2 (figured only), and the figured
// opening's corner step lengthens both pieces into the opening.
TEST_F(WallLogs, OpeningKindsShapeTheirEnds) {
  struct Case {
    int kind;
    float step;
    int lowest, highest;  // shapes at the opening
    float stepTaken;
  };
  const Case cases[] = {{0, 5.0f, 1, 2, 5.0f}, {-1, 5.0f, 0, 0, 0.0f}, {-2, 5.0f, 0, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    p.walls[1].tiers[1].upperCourse = 4;
    AddOpening(1, 100.0f, 7.0f, c.kind, 100.0f, 28.0f, c.step);
    model::GenerateLogs(p);
    for (int course : {2, 3}) {
      const auto pieces = Course(1, course);
      ASSERT_EQ(pieces.size(), 2u);
      const int shape = course == 2 ? c.lowest : c.highest;
      EXPECT_EQ(pieces[0]->endEnd, shape);
      EXPECT_EQ(pieces[1]->startEnd, shape);
      EXPECT_EQ(pieces[0]->length, 117.0f + c.stepTaken);
      EXPECT_EQ(pieces[1]->y, -17.0f + 217.0f - c.stepTaken);
      EXPECT_EQ(pieces[1]->length, 317.0f + c.stepTaken);
    }
  }
}

TEST_F(WallLogs, RaisedFamilyStartsHalfACourseUp) {
  ASSERT_EQ(model::AddAxisWall(p, 2, 2, 1, 2), model::Status::Ok);  // family 2 on Y axis 2
  ASSERT_EQ(model::AddAxisWall(p, 4, 1, 1, 2), model::Status::Ok);  // family 4: parity of 2
  ASSERT_EQ(model::AddAxisWall(p, 3, 2, 1, 2), model::Status::Ok);  // family 3: parity of 1
  model::GenerateLogs(p);
  EXPECT_EQ(Course(1, 1)[0]->z, 0.0f);
  EXPECT_EQ(Course(2, 1)[0]->z, 7.0f);
  EXPECT_EQ(Course(3, 1)[0]->z, 7.0f);
  EXPECT_EQ(Course(4, 1)[0]->z, 0.0f);
  p.settings.lowerFamily = 2;
  model::GenerateLogs(p);
  EXPECT_EQ(Course(1, 1)[0]->z, 7.0f);
  EXPECT_EQ(Course(2, 1)[0]->z, 0.0f);
}

TEST_F(WallLogs, HalfLogsAtTheBottomOfLowerAndTopOfRaisedWalls) {
  ASSERT_EQ(model::AddAxisWall(p, 2, 2, 1, 2), model::Status::Ok);
  p.settings.halfBottomLog = 1;
  p.settings.halfTopLog = 1;
  model::GenerateLogs(p);
  EXPECT_EQ(Course(1, 1)[0]->edgeHalf, 1);
  EXPECT_EQ(Course(1, 3)[0]->edgeHalf, 0);
  EXPECT_EQ(Course(2, 1)[0]->edgeHalf, 0);
  EXPECT_EQ(Course(2, 3)[0]->edgeHalf, -1);
  // The half log at the bottom fills only 0 … 7: an opening of that band
  // splits it, and would not split a whole log.
  AddOpening(1, 100.0f, 0.0f, -1, 100.0f, 7.0f);
  model::GenerateLogs(p);
  EXPECT_EQ(Course(1, 1).size(), 2u);
  p.settings.halfBottomLog = 0;
  model::GenerateLogs(p);
  EXPECT_EQ(Course(1, 1).size(), 1u);
}

TEST_F(WallLogs, CourseRangeFollowsTheTiers) {
  model::Wall& wall = p.walls[1];
  wall.tiers[1].lowerCourse = 3;
  wall.tiers[1].upperCourse = 5;
  model::Tier empty = wall.tiers[1];
  empty.lowerCourse = 2;
  empty.upperCourse = 1;  // no logs, but counts for the range
  ASSERT_EQ(model::AddTier(p, 1, empty), model::Status::Ok);
  model::GenerateLogs(p);
  EXPECT_EQ(wall.firstCourse, 2);
  EXPECT_EQ(wall.lastCourse, 5);
  EXPECT_EQ(p.nLogs, 3);
  // A wall without tiers has no logs and keeps its range.
  wall.nTiers = 0;
  model::GenerateLogs(p);
  EXPECT_EQ(p.nLogs, 0);
  EXPECT_EQ(wall.firstCourse, 2);
  EXPECT_EQ(wall.lastCourse, 5);
}

// The opening sort exchanges only on a strictly smaller offset, but earlier
// exchanges can still reorder openings of equal offset: A and B (both at 200)
// come out as B, A once C (at 100) has been exchanged with A.
TEST_F(WallLogs, OpeningsAreSortedByOffsetAsTheExchangeSortLeavesThem) {
  AddOpening(1, 200.0f, 500.0f, -1, 10.0f, 1.0f);  // A
  AddOpening(1, 200.0f, 500.0f, -2, 20.0f, 1.0f);  // B
  AddOpening(1, 100.0f, 500.0f, 0, 30.0f, 1.0f);   // C
  model::GenerateLogs(p);
  const model::Wall& wall = p.walls[1];
  EXPECT_EQ(wall.openings[1].openingKind, 0);
  EXPECT_EQ(wall.openings[2].openingKind, -2);
  EXPECT_EQ(wall.openings[3].openingKind, -1);
  EXPECT_EQ(wall.openings[2].width, 20.0f);  // whole records move
}

TEST_F(WallLogs, OpeningCutsWhereSillAndTopLieWithinACourse) {
  AddOpening(1, 100.0f, 3.5f, -1, 100.0f, 21.0f);  // 3.5 … 24.5
  model::GenerateLogs(p);
  ASSERT_EQ(Course(1, 2).size(), 2u);
  const Log& below = *Course(1, 1)[0];
  ASSERT_EQ(below.nTopCuts, 1);
  EXPECT_EQ(below.nBottomCuts, 0);
  EXPECT_EQ(below.topCuts[1].cutKind, model::kCutOpening);
  EXPECT_EQ(below.topCuts[1].position, 167.0f);  // 17 + 100 + 50: the opening's centre
  EXPECT_EQ(below.topCuts[1].width, -100.0f);
  EXPECT_EQ(below.topCuts[1].depth, 3.5f);
  EXPECT_EQ(below.topCuts[1].angle, 0.0f);
  const Log& above = *Course(1, 3)[0];
  ASSERT_EQ(above.nBottomCuts, 1);
  EXPECT_EQ(above.nTopCuts, 0);
  EXPECT_EQ(above.bottomCuts[1].position, 167.0f);
  EXPECT_EQ(above.bottomCuts[1].depth, 3.5f);
  EXPECT_EQ(above.bottomCuts[1].cutKind, model::kCutOpening);
}

// A wall of the other family on Y axis 1 crosses the start point: every notch
// lies 17 cm from the start of the logs of either wall.
TEST_F(WallLogs, NotchesAtTheCrossingWall) {
  ASSERT_EQ(model::AddAxisWall(p, 2, 1, 1, 2), model::Status::Ok);
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 6);
  int notches = 0;
  for (int i = 1; i <= p.nLogs; ++i) {
    const Log& log = p.logs[i];
    for (int k = 1; k <= log.nBottomCuts; ++k, ++notches) {
      EXPECT_EQ(log.bottomCuts[k].position, 17.0f);
      EXPECT_EQ(log.bottomCuts[k].angle, 0.0f);
    }
    for (int k = 1; k <= log.nTopCuts; ++k, ++notches) {
      EXPECT_EQ(log.topCuts[k].position, 17.0f);
      EXPECT_EQ(log.topCuts[k].width, 20.0f);
      EXPECT_EQ(log.topCuts[k].depth, 3.5f);
    }
  }
  // Courses alternate 0, 7, 14, …, 35: each log meets the one below and the
  // one above it, except at the very bottom and top.
  EXPECT_EQ(notches, 10);
  const Log& first = p.logs[1];  // wall 1, course 1, z = 0
  EXPECT_EQ(first.nBottomCuts, 0);
  EXPECT_EQ(first.nTopCuts, 1);
  const Log& raised = *Course(2, 1)[0];  // z = 7: on wall 1 course 1, under course 2
  EXPECT_EQ(raised.x, -17.0f);
  EXPECT_EQ(raised.nBottomCuts, 1);
  EXPECT_EQ(raised.nTopCuts, 1);
}

TEST_F(WallLogs, NotchModeDecidesWhichLogIsCut) {
  // One course each: wall 1 at z = 0, wall 2 (raised) at z = 7, crossing at
  // wall 1's centre.
  p.walls[1].tiers[1].upperCourse = 1;
  ASSERT_EQ(model::AddYAxis(p, 250.0f), model::Status::Ok);
  ASSERT_EQ(model::AddAxisWall(p, 2, 3, 1, 2), model::Status::Ok);
  p.walls[2].tiers[1].upperCourse = 1;
  p.walls[2].sectionWidth = 16.0f;
  struct Case {
    int mode;
    int upperBottom, lowerTop;
    float depth;
  };
  for (const Case& c : {Case{0, 1, 1, 3.5f}, Case{1, 1, 0, 7.0f}, Case{-1, 0, 1, 7.0f}}) {
    SCOPED_TRACE(c.mode);
    p.settings.notchMode = c.mode;
    model::GenerateLogs(p);
    ASSERT_EQ(p.nLogs, 2);
    const Log& lower = p.logs[1];
    const Log& upper = p.logs[2];
    EXPECT_EQ(lower.nBottomCuts, 0);
    EXPECT_EQ(upper.nTopCuts, 0);
    ASSERT_EQ(upper.nBottomCuts, c.upperBottom);
    ASSERT_EQ(lower.nTopCuts, c.lowerTop);
    if (c.upperBottom) {
      EXPECT_EQ(upper.bottomCuts[1].depth, c.depth);
      EXPECT_EQ(upper.bottomCuts[1].width, 20.0f);     // the crossing log's width
      EXPECT_EQ(upper.bottomCuts[1].position, 15.0f);  // x = 0 seen from x = -(8 + 7)
    }
    if (c.lowerTop) {
      EXPECT_EQ(lower.topCuts[1].depth, c.depth);
      EXPECT_EQ(lower.topCuts[1].width, 16.0f);
      EXPECT_EQ(lower.topCuts[1].position, 267.0f);  // y = 250 seen from y = -17
    }
  }
}

TEST_F(WallLogs, LogsOfOneFamilyNeverNotchEachOther) {
  // Two slanted walls crossing at (200, 250); the second's 28 cm courses put
  // its course 1 half a course of its own below wall 1's course 2.
  p.nWalls = 0;
  ASSERT_EQ(model::AddWall(p, 1, 1, 2, 1, 2), model::Status::Ok);
  ASSERT_EQ(model::AddWall(p, 1, 1, 2, 2, 1), model::Status::Ok);
  p.walls[2].courseHeight = 28.0f;
  const auto notches = [&] {
    int n = 0;
    for (int i = 1; i <= p.nLogs; ++i) n += p.logs[i].nBottomCuts + p.logs[i].nTopCuts;
    return n;
  };
  model::GenerateLogs(p);
  EXPECT_EQ(notches(), 0);
  // Family 3 shares family 1's parity (same heights) but is a family of its
  // own: wall 1's course 2 is notched from below and above.
  p.walls[2].family = 3;
  model::GenerateLogs(p);
  EXPECT_EQ(notches(), 2);
  EXPECT_EQ(p.logs[2].nBottomCuts, 1);
  EXPECT_EQ(p.logs[2].nTopCuts, 1);
}

TEST_F(WallLogs, SlantedCrossingNotchesCarryTheirAngle) {
  // Wall 2 from (0, 0) to (400, 500), family 2, crossing wall 1 at its start.
  ASSERT_EQ(model::AddWall(p, 2, 1, 2, 1, 2), model::Status::Ok);
  model::GenerateLogs(p);
  const Log& log = p.logs[2];  // wall 1, course 2, between wall 2's courses 1 and 2
  ASSERT_EQ(log.nBottomCuts, 1);
  ASSERT_EQ(log.nTopCuts, 1);
  EXPECT_EQ(log.bottomCuts[1].position, 17.0f);
  // Wall 2 runs at atan(500 / 400) = 51.34° from X, 38.66° from wall 1:
  // 51.34° off square, with opposite signs seen from either log.
  EXPECT_NEAR(log.bottomCuts[1].angle, -51.3402f, 1e-3);
  const Log& other = *Course(2, 1)[0];
  ASSERT_EQ(other.nTopCuts, 1);
  EXPECT_NEAR(other.topCuts[1].angle, 51.3402f, 1e-3);
}

TEST_F(WallLogs, DowelHolesInTheLogsBetweenTheDowelsHeights) {
  ASSERT_EQ(model::AddDowel(p, 1, model::Dowel{80.0f, 7.0f, 28.0f}), model::Status::Ok);
  ASSERT_EQ(model::AddDowel(p, 1, model::Dowel{-17.0f, 0.0f, 0.0f}), model::Status::Ok);
  ASSERT_EQ(model::AddDowel(p, 1, model::Dowel{518.0f, 0.0f, 100.0f}), model::Status::Ok);
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 3);
  ASSERT_EQ(p.logs[1].nDowelHoles, 1);
  EXPECT_EQ(p.logs[1].dowelHoles[1], 0.0f);  // at the very start of the log
  ASSERT_EQ(p.logs[2].nDowelHoles, 1);
  EXPECT_EQ(p.logs[2].dowelHoles[1], 97.0f);
  ASSERT_EQ(p.logs[3].nDowelHoles, 1);
  // A hole makes a log different from the same log without it.
  EXPECT_EQ(p.logs[2].sameAs, 2);
  EXPECT_EQ(p.logs[3].sameAs, -2);
  EXPECT_EQ(p.logs[1].sameAs, 1);
}

TEST_F(WallLogs, EqualLogsOfDifferentWallsAreNotGrouped) {
  ASSERT_EQ(model::AddAxisWall(p, 1, 2, 1, 2), model::Status::Ok);
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 6);
  const int expected[] = {3, -1, -1, 3, -4, -4};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.logs[i].sameAs, expected[i - 1]) << i;
}

TEST_F(WallLogs, ZeroLengthWallsRunAlongTheirFamilysDirection) {
  p.nWalls = 0;
  struct Case {
    int family;
    float dirX, dirY;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 0}, Case{3, 0, 1}, Case{4, 1, 0}}) {
    SCOPED_TRACE(c.family);
    p.nWalls = 0;
    ASSERT_EQ(model::AddWall(p, c.family, 2, 2, 2, 2), model::Status::Ok);
    model::GenerateLogs(p);
    ASSERT_EQ(p.nLogs, 3);
    EXPECT_EQ(p.logs[1].dirX, c.dirX);
    EXPECT_EQ(p.logs[1].dirY, c.dirY);
    EXPECT_EQ(p.logs[1].length, 34.0f);  // both projections
    EXPECT_EQ(p.logs[1].x, 400.0f - 17.0f * c.dirX);
    EXPECT_EQ(p.logs[1].y, 500.0f - 17.0f * c.dirY);
  }
}

TEST_F(WallLogs, BeamsFollowTheWallLogs) {
  p.settings.sectionWidth = 14.0f;
  p.xAxes[1].side = 1;
  p.xAxes[2].side = -1;
  model::Beam beam;
  beam.direction = 2;
  beam.axis1 = p.nYAxes + 1;  // X axis 1
  beam.axis2 = p.nYAxes + 2;
  beam.fixedCoordinate = 250.0f;
  beam.height = 210.0f;
  beam.overhang1 = 50.0f;
  beam.overhang2 = -500.0f;  // a beam is kept whatever its length
  ASSERT_EQ(model::AddBeam(p, beam), model::Status::Ok);
  model::GenerateLogs(p);
  ASSERT_EQ(p.nLogs, 4);
  const Log& log = p.logs[4];
  EXPECT_EQ(log.wall, 0);
  EXPECT_EQ(log.tier, 0);
  EXPECT_EQ(log.course, 0);
  EXPECT_EQ(log.pieceNumber, 1);
  EXPECT_EQ(log.family, 2);
  EXPECT_EQ(log.x, 0.0f + 7.0f - 7.0f - 50.0f);
  EXPECT_EQ(log.length, -50.0f);  // to 400 - 7 + 7 - 500
  EXPECT_EQ(log.y, 250.0f);
  EXPECT_EQ(log.z, 210.0f);
  EXPECT_EQ(log.dirX, 1.0f);
  EXPECT_EQ(log.sectionWidth, 14.0f);
  EXPECT_EQ(log.courseHeight, 14.0f);
}

TEST_F(WallLogs, TheLogTableStopsAtItsCapacity) {
  p.walls[1].tiers[1].upperCourse = 6000;
  ASSERT_EQ(model::AddBeam(p, model::Beam{}), model::Status::Ok);
  model::GenerateLogs(p);
  EXPECT_EQ(p.nLogs, model::kMaxLogs);
  EXPECT_EQ(p.logs[model::kMaxLogs].course, model::kMaxLogs);  // no beam log
  EXPECT_EQ(p.walls[1].lastCourse, 6000);
  EXPECT_EQ(p.logs[1].sameAs, model::kMaxLogs);
}

TEST_F(WallLogs, AtMost32HolesAnd32CutsOnASide) {
  for (int d = 0; d < 40; ++d) {
    ASSERT_EQ(model::AddDowel(p, 1, model::Dowel{static_cast<float>(d), 0.0f, 100.0f}),
              model::Status::Ok);
  }
  // 40 walls of family 2 cross wall 1 at y = 10, 20, … 400; their first
  // courses (z = 7) notch the bottom of wall 1's course 2.
  p.nYAxes = 0;
  ASSERT_EQ(model::AddYAxis(p, 0.0f), model::Status::Ok);
  ASSERT_EQ(model::AddYAxis(p, 500.0f), model::Status::Ok);
  for (int k = 1; k <= 40; ++k) {
    ASSERT_EQ(model::AddYAxis(p, 10.0f * static_cast<float>(41 - k)), model::Status::Ok);
    ASSERT_EQ(model::AddAxisWall(p, 2, p.nYAxes, 1, 2), model::Status::Ok);
    p.walls[p.nWalls].tiers[1].upperCourse = 1;
  }
  model::GenerateLogs(p);
  const Log& log = p.logs[2];
  ASSERT_EQ(log.course, 2);
  EXPECT_EQ(log.nDowelHoles, 32);
  EXPECT_EQ(log.dowelHoles[32], 48.0f);  // dowel 32 at offset 31
  ASSERT_EQ(log.nBottomCuts, 32);
  // The first 32 crossing logs in log order (y = 400 down to 90) are kept,
  // then sorted along the log.
  for (int k = 1; k <= 32; ++k) {
    EXPECT_EQ(log.bottomCuts[k].position, 17.0f + 90.0f + 10.0f * static_cast<float>(k - 1)) << k;
  }
  EXPECT_EQ(p.logs[1].nTopCuts, 32);
}

}  // namespace
