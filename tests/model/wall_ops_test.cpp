// Wall making and copying, axis and node numbering, and the capacity refusals
// of every table addition.
#include "model/wall_ops.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/axis_numbering.h"
#include "model/table_additions.h"

namespace {

using model::Project;
using model::Status;

// A value-initialized Project, without NewProject's default content.
std::unique_ptr<Project> NewScratch() { return std::make_unique<Project>(); }

TEST(WallOps, InitWallTakesTheCurrentSettings) {
  auto p = NewScratch();
  p->settings.sectionWidth = 20.0f;
  p->settings.sectionHeight = 16.5f;
  p->settings.endProjection = 9.0f;
  p->settings.firstTierCourses = 5;
  // Wall 3 is filled with stale counts, a gable step and log ends. InitWall must replace all of
  // these, not only the fields it sets from the settings.
  model::Wall& w = p->walls[3];
  // Stale contents that InitWall must replace.
  w.nOpenings = 7;
  w.nDowels = 4;
  w.nTiers = 3;
  w.tiers[1].startGableStep = -5.0f;
  w.tiers[1].logEnds = {1, 2, 1, 2, 1, 2};
  // The courses run from 1 to firstTierCourses. The section width and course height come from the
  // settings, and the end projection goes to both ends of the single tier. The gable steps and log
  // ends are zeroed.
  model::InitWall(*p, 3);
  EXPECT_EQ(w.firstCourse, 1);
  EXPECT_EQ(w.lastCourse, 5);
  EXPECT_EQ(w.sectionWidth, 20.0f);
  EXPECT_EQ(w.courseHeight, 16.5f);
  EXPECT_EQ(w.nOpenings, 0);
  EXPECT_EQ(w.nDowels, 0);
  ASSERT_EQ(w.nTiers, 1);
  const model::Tier& t = w.tiers[1];
  EXPECT_EQ(t.lowerCourse, 1);
  EXPECT_EQ(t.upperCourse, 5);
  EXPECT_EQ(t.startProjection, 9.0f);
  EXPECT_EQ(t.endProjectionAtEnd, 9.0f);
  EXPECT_EQ(t.startGableStep, 0.0f);
  EXPECT_EQ(t.endGableStep, 0.0f);
  EXPECT_EQ(t.logEnds, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(WallOps, MakeAxisWallPlacesTheAxisByFamily) {
  struct Case {
    int family, axis, from, to;
    int xFrom, xTo, yFrom, yTo;
  };
  // An odd family stands on the given X axis, so xFrom and xTo both take the axis and Y runs from
  // "from" to "to". An even family is the mirror of this. A "from" above "to" (2 then 1) is kept
  // in that order.
  const Case cases[] = {
      {1, 2, 1, 3, 2, 2, 1, 3},  // stands on X axis 2, runs along Y
      {2, 2, 1, 3, 1, 3, 2, 2},  // stands on Y axis 2, runs along X
      {3, 4, 2, 1, 4, 4, 2, 1},  // family 3 has the parity of 1
      {4, 4, 2, 1, 2, 1, 4, 4},  // family 4 has the parity of 2
  };
  for (const Case& c : cases) {
    auto p = NewScratch();
    // Wall code 9 is set first so the test shows MakeAxisWall clears it to 0.
    p->walls[1].wallCode = 9;
    model::MakeAxisWall(*p, 1, c.family, c.axis, c.from, c.to);
    const model::Wall& w = p->walls[1];
    SCOPED_TRACE("family " + std::to_string(c.family));
    EXPECT_EQ(w.family, c.family);
    EXPECT_EQ(w.xFrom, c.xFrom);
    EXPECT_EQ(w.xTo, c.xTo);
    EXPECT_EQ(w.yFrom, c.yFrom);
    EXPECT_EQ(w.yTo, c.yTo);
    EXPECT_EQ(w.wallCode, 0);
    EXPECT_EQ(w.nTiers, 1);
  }
}

TEST(WallOps, MakeWallStoresBothNodesUnchanged) {
  auto p = NewScratch();
  p->walls[2].nOpenings = 3;
  // Both nodes are stored exactly as given, whatever the family. The stale opening count is
  // cleared, and the course count comes from the scratch project's settings.
  model::MakeWall(*p, 2, 2, 1, 3, 2, 4);
  const model::Wall& w = p->walls[2];
  EXPECT_EQ(w.family, 2);
  EXPECT_EQ(w.xFrom, 1);
  EXPECT_EQ(w.xTo, 3);
  EXPECT_EQ(w.yFrom, 2);
  EXPECT_EQ(w.yTo, 4);
  EXPECT_EQ(w.nOpenings, 0);
  EXPECT_EQ(w.lastCourse, 16);
}

TEST(WallOps, CopyWallCopiesEverySlotBeyondTheCounts) {
  auto p = NewScratch();
  model::MakeWall(*p, 5, 1, 1, 1, 1, 2);
  model::Wall& from = p->walls[5];
  from.nOpenings = 1;
  from.openings[1].offset = 40.0f;
  // Slots far past the counts (opening 200, dowel 200, tier 32) carry values. They must arrive,
  // which shows the whole record is copied.
  from.openings[200].offset = 77.0f;  // stale slot, still copied
  from.dowels[200].topHeight = 5.0f;
  from.tiers[32].upperCourse = 99;
  from.nDowels = 2;
  from.wallCode = 3;
  model::CopyWall(*p, 5, 4);
  const model::Wall& to = p->walls[4];
  EXPECT_EQ(to.nOpenings, 1);
  EXPECT_EQ(to.nDowels, 2);
  EXPECT_EQ(to.wallCode, 3);
  EXPECT_EQ(to.openings[1].offset, 40.0f);
  EXPECT_EQ(to.openings[200].offset, 77.0f);
  EXPECT_EQ(to.dowels[200].topHeight, 5.0f);
  EXPECT_EQ(to.tiers[32].upperCourse, 99);
  // Copying a wall onto itself leaves its content as it was.
  model::CopyWall(*p, 4, 4);  // onto itself: unchanged
  EXPECT_EQ(p->walls[4].openings[1].offset, 40.0f);
}

TEST(AxisNumbering, YAxesFirstThenXAxes) {
  auto p = NewScratch();
  p->nYAxes = 3;
  p->nXAxes = 2;
  // Y axes take numbers 1 to nYAxes and X axis i takes nYAxes + i. With 3 Y axes, X axis 1 is
  // number 4.
  EXPECT_EQ(model::YAxisNumber(2), 2);
  EXPECT_EQ(model::XAxisNumber(*p, 1), 4);
  EXPECT_EQ(model::XAxisNumber(*p, 2), 5);
  const model::AxisRef y3 = model::AxisOfNumber(*p, 3);
  EXPECT_EQ(y3.family, model::AxisFamily::Y);
  EXPECT_EQ(y3.index, 3);
  const model::AxisRef x1 = model::AxisOfNumber(*p, 4);  // a beam's axis1 = nYAxes + 1
  EXPECT_EQ(x1.family, model::AxisFamily::X);
  EXPECT_EQ(x1.index, 1);
  // Numbers in use run from 1 to nYAxes + nXAxes, here 1 to 5. Both 0 and 6 fall outside.
  EXPECT_TRUE(model::IsAxisNumberInUse(*p, 5));
  EXPECT_FALSE(model::IsAxisNumberInUse(*p, 6));
  EXPECT_FALSE(model::IsAxisNumberInUse(*p, 0));
  p->yAxes[3].position = 12.0f;
  p->xAxes[1].position = 34.0f;
  // AxisRecord reaches the table of the reference's family, so each lookup sees the position set
  // in the matching table.
  EXPECT_EQ(model::AxisRecord(*p, y3).position, 12.0f);
  EXPECT_EQ(model::AxisRecord(*p, x1).position, 34.0f);
}

TEST(AxisNumbering, NodesRunThroughTheYAxesOfEachXAxis) {
  auto p = NewScratch();
  p->nYAxes = 3;
  p->nXAxes = 4;
  // Node (x, y) is numbered (x - 1) × nYAxes + y. With 3 Y axes, node (2, 1) is 3 + 1 = 4.
  EXPECT_EQ(model::NodeNumber(*p, 1, 1), 1);
  EXPECT_EQ(model::NodeNumber(*p, 1, 3), 3);
  EXPECT_EQ(model::NodeNumber(*p, 2, 1), 4);
  // All 12 nodes survive the round trip from axis pair to number and back.
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 3; ++y) {
      const model::NodeRef n = model::NodeOfNumber(*p, model::NodeNumber(*p, x, y));
      EXPECT_EQ(n.x, x);
      EXPECT_EQ(n.y, y);
    }
  }
  // With no Y axes, NodeOfNumber gives x 0.
  p->nYAxes = 0;
  EXPECT_EQ(model::NodeOfNumber(*p, 5).x, 0);
}

// Fills one table to its capacity through its addition, then checks that one
// more is refused and leaves the count alone.
TEST(TableAdditions, EveryTableRefusesTheElementBeyondItsCapacity) {
  // Each case holds a label, the table's capacity, one addition returning its Status, and a reader
  // for the table's count.
  struct Case {
    const char* table;
    int capacity;
    std::function<Status(Project&)> add;
    std::function<int(const Project&)> count;
  };
  const Case cases[] = {
      {"X axes", model::kMaxXAxes, [](Project& p) { return model::AddXAxis(p, 1.0f); },
       [](const Project& p) { return p.nXAxes; }},
      {"Y axes", model::kMaxYAxes, [](Project& p) { return model::AddYAxis(p, 1.0f, -1); },
       [](const Project& p) { return p.nYAxes; }},
      {"walls", model::kMaxWalls, [](Project& p) { return model::AddAxisWall(p, 1, 1, 1, 2); },
       [](const Project& p) { return p.nWalls; }},
      {"walls by nodes", model::kMaxWalls,
       [](Project& p) { return model::AddWall(p, 2, 1, 2, 1, 1); },
       [](const Project& p) { return p.nWalls; }},
      {"tiers", model::kMaxTiers, [](Project& p) { return model::AddTier(p, 1, model::Tier{}); },
       [](const Project& p) { return p.walls[1].nTiers; }},
      {"openings", model::kMaxOpenings,
       [](Project& p) { return model::AddOpening(p, 1, model::Opening{}); },
       [](const Project& p) { return p.walls[1].nOpenings; }},
      {"dowels", model::kMaxDowels,
       [](Project& p) { return model::AddDowel(p, 1, model::Dowel{}); },
       [](const Project& p) { return p.walls[1].nDowels; }},
      {"beams", model::kMaxBeams, [](Project& p) { return model::AddBeam(p, model::Beam{}); },
       [](const Project& p) { return p.nBeams; }},
      {"opening types", model::kMaxOpeningTypes,
       [](Project& p) { return model::AddOpeningType(p, 1.0f, 2.0f, "T"); },
       [](const Project& p) { return p.nOpeningTypes; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    auto p = NewScratch();
    // Tiers, openings and dowels go to wall 1, which starts with one tier.
    p->nWalls = 1;
    model::InitWall(*p, 1);
    const int start = c.count(*p);
    // Fills the table from its starting count up to the capacity, and every one of these additions
    // must succeed.
    for (int i = start; i < c.capacity; ++i) ASSERT_EQ(c.add(*p), Status::Ok) << i;
    EXPECT_EQ(c.count(*p), c.capacity);
    // One more addition gives CapacityFull, and the count does not move.
    EXPECT_EQ(c.add(*p), Status::CapacityFull);
    EXPECT_EQ(c.count(*p), c.capacity);
  }
}

TEST(TableAdditions, AdditionsStoreTheElementAtTheEnd) {
  auto p = NewScratch();
  // Each addition to an empty table stores at index 1, keeping the given side and position.
  ASSERT_EQ(model::AddYAxis(*p, 30.0f, 1), Status::Ok);
  ASSERT_EQ(model::AddXAxis(*p, 20.0f, -1), Status::Ok);
  EXPECT_EQ(p->yAxes[1].side, 1);
  EXPECT_EQ(p->xAxes[1].position, 20.0f);
  ASSERT_EQ(model::AddAxisWall(*p, 2, 1, 1, 1), Status::Ok);
  EXPECT_EQ(p->walls[1].yFrom, 1);
  // The opening is built positionally, and the negative kind -2 is stored as given.
  ASSERT_EQ(model::AddOpening(*p, 1, model::Opening{5.0f, 6.0f, -2, 0.0f, 14.0f, 0.0f}),
            Status::Ok);
  EXPECT_EQ(p->walls[1].openings[1].openingKind, -2);
  ASSERT_EQ(model::AddDowel(*p, 1, model::Dowel{8.0f, 1.0f, 2.0f}), Status::Ok);
  EXPECT_EQ(p->walls[1].dowels[1].offset, 8.0f);
  const std::string longName(45, 'a');
  // A 45-character name is cut to 40 characters in the stored opening type.
  ASSERT_EQ(model::AddOpeningType(*p, 50.0f, 60.0f, longName), Status::Ok);
  EXPECT_EQ(std::string(p->openingTypes[1].name.data()), std::string(40, 'a'));
}

TEST(TableAdditions, AdditionsToAMissingWallAreRefused) {
  auto p = NewScratch();
  p->nWalls = 2;
  // Wall 0, a wall past nWalls and a negative index are each refused with BadIndex, by all three
  // wall-part additions.
  for (const int w : {0, 3, -1}) {
    EXPECT_EQ(model::AddOpening(*p, w, model::Opening{}), Status::BadIndex) << w;
    EXPECT_EQ(model::AddDowel(*p, w, model::Dowel{}), Status::BadIndex) << w;
    EXPECT_EQ(model::AddTier(*p, w, model::Tier{}), Status::BadIndex) << w;
  }
}

}  // namespace
