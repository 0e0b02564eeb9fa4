// Opening records as the openings commands make them, removal, the index an
// opening takes through the generator's sorting, the anchor and kind swaps,
// and the types table's growth.
#include "model/opening_edits.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "model/log_generation.h"
#include "model/table_additions.h"
#include "support/log_test_projects.h"

namespace {

// NextAnchor cycles 1 → −1 → 0 → 1. TypedOpening places the opening by its anchor and the fourth
// argument, 100. Traced: anchor 0 gives 250 − 100 / 2 = 200, anchor −1 gives 250 − 100 = 150, and
// anchor 1 keeps 250. The 70 plays no part in the offset.
TEST(OpeningEdits, AnchorCyclesAndShiftsTheStart) {
  EXPECT_EQ(model::NextAnchor(1), -1);
  EXPECT_EQ(model::NextAnchor(-1), 0);
  EXPECT_EQ(model::NextAnchor(0), 1);
  EXPECT_EQ(model::TypedOpening(2, 250.0f, 0, 100.0f, 70.0f).offset, 200.0f);
  EXPECT_EQ(model::TypedOpening(2, 250.0f, -1, 100.0f, 70.0f).offset, 150.0f);
  EXPECT_EQ(model::TypedOpening(2, 250.0f, 1, 100.0f, 70.0f).offset, 250.0f);
}

// The two corners are given in either order and give one result. X 100 and 220 give offset 100 and
// width 120; heights 28 and 140 give sill 28 and height 112.
TEST(OpeningEdits, CornersInAnyOrderAndLogSplits) {
  const model::Opening a = model::CornerOpening(-1, 220.0f, 140.0f, 100.0f, 28.0f, 9.0f);
  const model::Opening b = model::CornerOpening(-1, 100.0f, 28.0f, 220.0f, 140.0f, 9.0f);
  for (const model::Opening& o : {a, b}) {
    EXPECT_EQ(o.offset, 100.0f);
    EXPECT_EQ(o.width, 120.0f);
    EXPECT_EQ(o.sillHeight, 28.0f);
    EXPECT_EQ(o.height, 112.0f);
    EXPECT_EQ(o.step, 0.0f);  // only a figured opening keeps its step
  }
  // Kind 0 keeps the step 9 that kind −1 dropped above.
  EXPECT_EQ(model::CornerOpening(0, 0.0f, 0.0f, 1.0f, 1.0f, 9.0f).step, 9.0f);
  // A log split centres a gap of 14 on height 56: sill 56 − 14 / 2 = 49, with zero width.
  const model::Opening s = model::LogSplitAt(300.0f, 56.0f, 14.0f);
  EXPECT_EQ(s.openingKind, model::kLogSplit);
  EXPECT_EQ(s.sillHeight, 49.0f);
  EXPECT_EQ(s.height, 14.0f);
  EXPECT_EQ(s.width, 0.0f);
}

// SwappedKind exchanges 0 and −1 and leaves −2 as it is. ChooseTypeSlot grows the type count up to
// the chosen slot (1 → 7) and never shrinks it (3 leaves 7). Slot 19 is past capacity and slot 0
// is no index; neither changes the count. IsOpeningType then holds only up to the count.
TEST(OpeningEdits, SwapsAndTypeSlots) {
  EXPECT_EQ(model::SwappedKind(0), -1);
  EXPECT_EQ(model::SwappedKind(-1), 0);
  EXPECT_EQ(model::SwappedKind(-2), -2);
  auto p = std::make_unique<model::Project>();
  model::AddOpeningType(*p, 100.0f, 100.0f, "A");
  EXPECT_EQ(model::ChooseTypeSlot(*p, 7), model::Status::Ok);
  EXPECT_EQ(p->nOpeningTypes, 7);
  EXPECT_EQ(model::ChooseTypeSlot(*p, 3), model::Status::Ok);
  EXPECT_EQ(p->nOpeningTypes, 7);
  EXPECT_EQ(model::ChooseTypeSlot(*p, 19), model::Status::CapacityFull);
  EXPECT_EQ(model::ChooseTypeSlot(*p, 0), model::Status::BadIndex);
  EXPECT_EQ(p->nOpeningTypes, 7);
  EXPECT_TRUE(model::IsOpeningType(*p, 7));
  EXPECT_FALSE(model::IsOpeningType(*p, 8));
}

// Index 4 is past the three openings, wall 2 was never added and index 0 is below the table, so
// all three are refused. Removing opening 1 moves widths 2 and 3 down and clears the freed slot 3
// to width 0.
TEST(OpeningEdits, RemovalClosesTheGapAndRefusesWhatIsNotThere) {
  auto p = std::make_unique<model::Project>();
  model::AddXAxis(*p, 0.0f);
  model::AddYAxis(*p, 0.0f);
  model::AddYAxis(*p, 500.0f);
  ASSERT_EQ(model::AddAxisWall(*p, 1, 1, 1, 2), model::Status::Ok);
  for (int k = 1; k <= 3; ++k) {
    model::AddOpening(*p, 1,
                      {.offset = 100.0f * static_cast<float>(k),
                       .openingKind = -1,
                       .width = static_cast<float>(k)});
  }
  EXPECT_EQ(model::RemoveOpening(*p, 1, 4), model::Status::BadIndex);
  EXPECT_EQ(model::RemoveOpening(*p, 2, 1), model::Status::BadIndex);
  EXPECT_EQ(model::RemoveOpening(*p, 1, 0), model::Status::BadIndex);
  ASSERT_EQ(model::RemoveOpening(*p, 1, 1), model::Status::Ok);
  ASSERT_EQ(p->walls[1].nOpenings, 2);
  EXPECT_EQ(p->walls[1].openings[1].width, 2.0f);
  EXPECT_EQ(p->walls[1].openings[2].width, 3.0f);
  EXPECT_EQ(p->walls[1].openings[3].width, 0.0f);
}

// Openings told apart by their sill heights; offsets drawn from a few values
// so that equal offsets occur: every opening's predicted index is where the
// generator's sorting puts it.
TEST(OpeningEdits, IndexAfterSortIsWhereTheGeneratorPutsTheOpening) {
  // A fixed seed makes all 50 rounds repeat from run to run.
  std::mt19937 random(20);
  for (int round = 0; round < 50; ++round) {
    auto p = std::make_unique<model::Project>();
    model::AddXAxis(*p, 0.0f);
    model::AddYAxis(*p, 0.0f);
    model::AddYAxis(*p, 800.0f);
    ASSERT_EQ(model::AddAxisWall(*p, 1, 1, 1, 2), model::Status::Ok);
    const int n = 1 + static_cast<int>(random() % 12);
    for (int k = 1; k <= n; ++k) {
      model::AddOpening(*p, 1,
                        {.offset = 100.0f * static_cast<float>(random() % 5),
                         .sillHeight = 1000.0f + static_cast<float>(k),
                         .openingKind = -2});
    }
    // The copy holds the unsorted order, since GenerateLogs reorders the wall's openings in place.
    const model::Wall before = p->walls[1];
    model::GenerateLogs(*p);
    for (int k = 1; k <= n; ++k) {
      // The index is predicted from the unsorted copy alone and then checked against where the
      // generator put that sill height.
      const int after = model::IndexAfterSort(before, k);
      EXPECT_EQ(p->walls[1].openings[after].sillHeight, before.openings[k].sillHeight)
          << "round " << round << " opening " << k;
    }
  }
}

}  // namespace
