// The program's indexed notch pass and hashed grouping against the all-pairs
// passes, on generated projects of every style: the logs must agree bit for
// bit, cut order and groups included.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "model/log_generation.h"
#include "support/log_comparison.h"
#include "support/log_test_projects.h"
#include "support/reference_log_passes.h"

namespace {

using kelmira::test_support::LogDifferences;
using kelmira::test_support::ProjectStyle;

class LogPassesAgree : public ::testing::Test {
 protected:
  // Generates logs both ways on two copies of `source`; returns what differs.
  std::string Compare() {
    *program_ = *source_;
    *reference_ = *source_;
    model::GenerateLogs(*program_);
    kelmira::test_support::ReferenceGenerateLogs(*reference_);
    return LogDifferences(*program_, *reference_);
  }

  std::unique_ptr<model::Project> source_ = std::make_unique<model::Project>();
  std::unique_ptr<model::Project> program_ = std::make_unique<model::Project>();
  std::unique_ptr<model::Project> reference_ = std::make_unique<model::Project>();
};

TEST_F(LogPassesAgree, OnGeneratedProjectsOfEveryStyle) {
  int withNotches = 0, full = 0, withNearParallel = 0, fullSides = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    const ProjectStyle style = kelmira::test_support::StyleForSeed(seed);
    kelmira::test_support::MakeRandomProject(*source_, seed, style);
    const std::string differences = Compare();
    ASSERT_EQ(differences, "") << "seed " << seed;
    bool notched = false;
    for (int i = 1; i <= program_->nLogs; ++i) {
      const model::Log& log = program_->logs[i];
      for (int k = 1; k <= log.nBottomCuts; ++k) notched |= log.bottomCuts[k].cutKind == 0;
      for (int k = 1; k <= log.nTopCuts; ++k) notched |= log.topCuts[k].cutKind == 0;
      if (log.nBottomCuts == model::kMaxCuts || log.nTopCuts == model::kMaxCuts) ++fullSides;
    }
    withNotches += notched ? 1 : 0;
    full += program_->nLogs == model::kMaxLogs ? 1 : 0;
    if (style == ProjectStyle::NearParallel && notched) ++withNearParallel;
  }
  // The generated projects reach the cases that matter.
  EXPECT_GT(withNotches, 200);
  EXPECT_GT(full, 3);
  EXPECT_GT(withNearParallel, 10);
  EXPECT_GT(fullSides, 10);
}

TEST_F(LogPassesAgree, AtCapacityWithEveryKindOfWall) {
  kelmira::test_support::MakeCapacityProject(*source_);
  EXPECT_EQ(Compare(), "");
  EXPECT_EQ(program_->nLogs, model::kMaxLogs);
}

TEST_F(LogPassesAgree, InEveryNotchMode) {
  for (std::uint32_t seed = 1000; seed < 1060; ++seed) {
    for (const int mode : {-1, 0, 1}) {
      kelmira::test_support::MakeRandomProject(*source_, seed, kelmira::test_support::StyleForSeed(seed));
      source_->settings.notchMode = mode;
      ASSERT_EQ(Compare(), "") << "seed " << seed << " notchMode " << mode;
    }
  }
}

// Axes at infinite or undefined positions make logs whose values are not
// numbers; both passes must still treat them alike (no notch, no group).
TEST_F(LogPassesAgree, WithLogsThatAreNotNumbers) {
  for (std::uint32_t seed = 2000; seed < 2040; ++seed) {
    kelmira::test_support::MakeRandomProject(*source_, seed, ProjectStyle::Mixed);
    const float odd = seed % 2 == 0 ? std::numeric_limits<float>::infinity()
                                    : std::numeric_limits<float>::quiet_NaN();
    source_->xAxes[1].position = odd;
    ASSERT_EQ(Compare(), "") << "seed " << seed;
  }
}

}  // namespace
