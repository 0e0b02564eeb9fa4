// The program's indexed notch pass and hashed grouping against the all-pairs
// passes, on generated projects of every style: the logs must agree bit for
// bit, cut order and groups included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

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
      kelmira::test_support::MakeRandomProject(*source_, seed,
                                               kelmira::test_support::StyleForSeed(seed));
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

// Log tables filled directly with pairs of logs of two families that cross at
// angles just above the parallel limit, far from the origin, with the
// crossing within a few centimetres of a log's end: there the crossing's
// rounding is largest, and a candidate search that cuts corners loses notches.
TEST_F(LogPassesAgree, OnNearParallelCrossingsAtLogEnds) {
  std::mt19937 engine(7);
  const auto real = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine);
  };
  int notches = 0;
  for (int round = 0; round < 40; ++round) {
    model::Project& p = *source_;
    kelmira::test_support::ClearProject(p);
    p.settings.notchMode = round % 3 - 1;
    const double far = round % 2 == 0 ? 1e5 : 3e3;
    for (int pair = 0; pair < 100; ++pair) {
      const double px = real(-far, far), py = real(-far, far);
      const double angle = real(0, 2 * M_PI);
      const double turn = (real(0, 1) < 0.5 ? 1 : -1) * std::asin(real(0.0009, 0.004));
      for (int k = 0; k < 2; ++k) {
        model::Log& log = p.logs[++p.nLogs];
        const double a = angle + (k == 0 ? 0 : turn);
        log.dirX = static_cast<float>(std::cos(a));
        log.dirY = static_cast<float>(std::sin(a));
        log.length = static_cast<float>(real(50, 600));
        // The crossing lies near the start or the end of the log.
        const double along = real(0, 1) < 0.5 ? real(-3, 3) : log.length + real(-3, 3);
        log.x = static_cast<float>(px - along * log.dirX);
        log.y = static_cast<float>(py - along * log.dirY);
        log.z = k == 0 ? 0.0f : 7.0f;
        log.courseHeight = 14.0f;
        log.sectionWidth = 14.0f;
        log.family = k + 1;
        log.wall = 0;
      }
    }
    *program_ = p;
    *reference_ = p;
    model::CutLogs(*program_);
    kelmira::test_support::ReferenceCutLogs(*reference_);
    ASSERT_EQ(LogDifferences(*program_, *reference_), "") << "round " << round;
    for (int i = 1; i <= program_->nLogs; ++i) {
      notches += program_->logs[i].nBottomCuts + program_->logs[i].nTopCuts;
    }
  }
  EXPECT_GT(notches, 1000);
}

}  // namespace
