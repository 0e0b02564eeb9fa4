// Order of a log's cuts: near edges for the bottom, signed widths for the top
// (an opening cut sorts by its far edge there), and the exchange sort's own
// order for cuts with equal keys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/log_cut_steps.h"

namespace {

using model::Cut;

// Cuts are told apart by their angle.
std::vector<float> Angles(const base::Table<Cut, model::kMaxCuts>& cuts, int n) {
  std::vector<float> angles;
  for (int k = 1; k <= n; ++k) angles.push_back(cuts[k].angle);
  return angles;
}

TEST(CutOrder, EqualKeysComeOutAsTheExchangeSortLeavesThem) {
  auto log = std::make_unique<model::Log>();
  // Keys 5, 5, 3: exchanging the first with the third puts B before A.
  log->nBottomCuts = 3;
  log->bottomCuts[1] = Cut{12.0f, 1.0f, 14.0f, 3.5f, 0};    // A: 12 - 7
  log->bottomCuts[2] = Cut{10.0f, 2.0f, 10.0f, 3.5f, 0};    // B: 10 - 5
  log->bottomCuts[3] = Cut{53.0f, 3.0f, -100.0f, 2.0f, 1};  // C: 53 - 50
  model::SortLogCuts(*log);
  EXPECT_EQ(Angles(log->bottomCuts, 3), (std::vector<float>{3.0f, 2.0f, 1.0f}));
  EXPECT_EQ(log->bottomCuts[1].width, -100.0f);  // whole records move
  EXPECT_EQ(log->bottomCuts[1].cutKind, 1);
}

TEST(CutOrder, OpeningCutsSortByNearEdgeBelowAndFarEdgeAbove) {
  auto log = std::make_unique<model::Log>();
  const Cut opening{150.0f, 1.0f, -100.0f, 4.0f, 1};  // 100 … 200
  const Cut notchInside{180.0f, 2.0f, 14.0f, 3.5f, 0};
  const Cut notchBefore{105.0f, 3.0f, 14.0f, 3.5f, 0};
  log->nBottomCuts = 3;
  log->bottomCuts[1] = opening;
  log->bottomCuts[2] = notchInside;
  log->bottomCuts[3] = notchBefore;
  log->nTopCuts = 3;
  log->topCuts[1] = opening;
  log->topCuts[2] = notchInside;
  log->topCuts[3] = notchBefore;
  model::SortLogCuts(*log);
  // Bottom keys: 100, 173, 98.
  EXPECT_EQ(Angles(log->bottomCuts, 3), (std::vector<float>{3.0f, 1.0f, 2.0f}));
  // Top keys: 200, 173, 98.
  EXPECT_EQ(Angles(log->topCuts, 3), (std::vector<float>{3.0f, 2.0f, 1.0f}));
}

}  // namespace
