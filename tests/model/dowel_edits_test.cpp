// Dowel data operations: the offset of a placed point is where the log
// generator drills the hole (walls wider than the project's section, walls
// running towards lower coordinates, zero-length walls), heights in either
// order, removal closing the gap, the capacity refusal, and the wall and dowel
// numbers the editor accepts, clamps or refuses.
#include "model/dowel_edits.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/log_generation.h"
#include "model/table_additions.h"
#include "support/log_test_projects.h"

namespace {

using model::DowelChoice;
using model::DowelRef;
using model::Project;
using model::Status;

std::unique_ptr<Project> Scratch() {
  auto p = std::make_unique<Project>();
  kelmira::test_support::ClearProject(*p);
  return p;
}

// The world position of the first hole in a log of wall w.
struct Hole {
  bool found = false;
  float x = 0.0f;
  float y = 0.0f;
};

Hole FirstHole(const Project& p, int w) {
  for (int i = 1; i <= p.nLogs; ++i) {
    const model::Log& log = p.logs[i];
    if (log.wall != w || log.nDowelHoles < 1) continue;
    return {true, log.x + log.dirX * log.dowelHoles[1], log.y + log.dirY * log.dowelHoles[1]};
  }
  return {};
}

TEST(DowelEdits, APlacedDowelIsDrilledWhereItWasPlaced) {
  struct Case {
    const char* what;
    int family;
    int xFrom, xTo, yFrom, yTo;
    float wallWidth;
    float px, py;  // the picked point on the wall's centre line
    float offset;
  };
  // X axes at 100 (side +1) and 500; Y axes at 0 (side +1) and 400.
  const Case cases[] = {
      // Start point y = 0 + 20 / 2 = 10, not 0 + 14 / 2.
      {"wide wall along Y", 1, 1, 1, 1, 2, 20.0f, 110.0f, 160.0f, 150.0f},
      {"wall towards lower Y", 1, 2, 2, 2, 1, 14.0f, 500.0f, 300.0f, 100.0f},
      {"wall towards lower X", 2, 2, 1, 2, 2, 14.0f, 450.0f, 400.0f, 50.0f},
      // Start and end node coincide: the logs of family 1 run along +Y.
      {"zero-length wall", 1, 2, 2, 2, 2, 14.0f, 500.0f, 410.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = Scratch();
    model::AddXAxis(*p, 100.0f, 1);
    model::AddXAxis(*p, 500.0f);
    model::AddYAxis(*p, 0.0f, 1);
    model::AddYAxis(*p, 400.0f);
    ASSERT_EQ(model::AddWall(*p, c.family, c.xFrom, c.xTo, c.yFrom, c.yTo), Status::Ok);
    p->walls[1].sectionWidth = c.wallWidth;
    const float offset = model::DowelOffsetAt(*p, 1, c.px, c.py);
    EXPECT_FLOAT_EQ(offset, c.offset);
    ASSERT_EQ(model::AddDowel(*p, 1, model::DowelBetween(offset, 0.0f, 100.0f)), Status::Ok);
    model::GenerateLogs(*p);
    const Hole hole = FirstHole(*p, 1);
    ASSERT_TRUE(hole.found);
    EXPECT_NEAR(hole.x, c.px, 1e-3f);
    EXPECT_NEAR(hole.y, c.py, 1e-3f);
  }
}

TEST(DowelEdits, HeightsAreStoredLowerFirst) {
  const model::Dowel down = model::DowelBetween(12.5f, 100.0f, 20.0f);
  EXPECT_EQ(down.offset, 12.5f);
  EXPECT_EQ(down.bottomHeight, 20.0f);
  EXPECT_EQ(down.topHeight, 100.0f);
  const model::Dowel up = model::DowelBetween(0.0f, -5.0f, 30.0f);
  EXPECT_EQ(up.bottomHeight, -5.0f);
  EXPECT_EQ(up.topHeight, 30.0f);
}

TEST(DowelEdits, RemovalClosesTheGapAndRefusesMissingDowels) {
  auto p = Scratch();
  model::AddXAxis(*p, 0.0f);
  model::AddYAxis(*p, 0.0f);
  model::AddYAxis(*p, 300.0f);
  model::AddAxisWall(*p, 1, 1, 1, 2);
  for (float o : {10.0f, 20.0f, 30.0f}) model::AddDowel(*p, 1, {o, 0.0f, 50.0f});
  EXPECT_EQ(model::RemoveDowel(*p, 1, 2), Status::Ok);
  ASSERT_EQ(p->walls[1].nDowels, 2);
  EXPECT_EQ(p->walls[1].dowels[1].offset, 10.0f);
  EXPECT_EQ(p->walls[1].dowels[2].offset, 30.0f);
  EXPECT_EQ(model::RemoveDowel(*p, 1, 3), Status::BadIndex);
  EXPECT_EQ(model::RemoveDowel(*p, 1, 0), Status::BadIndex);
  EXPECT_EQ(model::RemoveDowel(*p, 2, 1), Status::BadIndex);
  EXPECT_EQ(p->walls[1].nDowels, 2);
}

TEST(DowelEdits, TheTwoHundredAndFirstDowelIsRefused) {
  auto p = Scratch();
  model::AddXAxis(*p, 0.0f);
  model::AddYAxis(*p, 0.0f);
  model::AddAxisWall(*p, 1, 1, 1, 1);
  for (int i = 1; i <= model::kMaxDowels; ++i) {
    ASSERT_EQ(model::AddDowel(*p, 1, {1.0f * i, 0.0f, 1.0f}), Status::Ok);
  }
  EXPECT_EQ(model::AddDowel(*p, 1, {0.0f, 0.0f, 1.0f}), Status::CapacityFull);
  EXPECT_EQ(p->walls[1].nDowels, model::kMaxDowels);
  EXPECT_EQ(p->walls[1].dowels[model::kMaxDowels].offset, 200.0f);
}

TEST(DowelEdits, EditorNumbersAreClampedOrRefused) {
  auto p = Scratch();
  model::AddXAxis(*p, 0.0f);
  model::AddYAxis(*p, 0.0f);
  for (int w = 1; w <= 3; ++w) model::AddAxisWall(*p, 1, 1, 1, 1);
  // Wall 1: 3 dowels, wall 2: none, wall 3: 1.
  for (int i = 0; i < 3; ++i) model::AddDowel(*p, 1, {});
  model::AddDowel(*p, 3, {});
  struct Case {
    const char* what;
    bool wallTyped;  // else the dowel number was typed
    int typed;
    DowelChoice choice;
    DowelRef after;
  };
  const Case cases[] = {
      {"dowel 50 of 3", false, 50, DowelChoice::kOk, {1, 3}},
      {"dowel 2", false, 2, DowelChoice::kOk, {1, 2}},
      {"dowel 0", false, 0, DowelChoice::kNoSuchDowel, {1, 2}},
      {"dowel -4", false, -4, DowelChoice::kNoSuchDowel, {1, 2}},
      {"wall 0", true, 0, DowelChoice::kNoSuchWall, {1, 2}},
      {"wall -1", true, -1, DowelChoice::kNoSuchWall, {1, 2}},
      {"wall without dowels", true, 2, DowelChoice::kWallWithoutDowels, {1, 2}},
      {"wall 99 is the last, dowel held to its one", true, 99, DowelChoice::kOk, {3, 1}},
  };
  DowelRef dowel{1, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DowelChoice choice = c.wallTyped ? model::ChooseDowelWall(*p, c.typed, dowel)
                                           : model::ChooseDowelIndex(*p, c.typed, dowel);
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(dowel.wall, c.after.wall);
    EXPECT_EQ(dowel.index, c.after.index);
    dowel = c.after;
  }
  // The editor still on a wall that lost all its dowels: no index is taken.
  p->walls[3].nDowels = 0;
  EXPECT_EQ(model::ChooseDowelIndex(*p, 1, dowel), DowelChoice::kWallWithoutDowels);
  EXPECT_FALSE(model::IsDowel(*p, dowel));
  EXPECT_TRUE(model::IsDowel(*p, {1, 3}));
}

}  // namespace
