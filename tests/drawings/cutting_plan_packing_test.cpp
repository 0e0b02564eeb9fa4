// The cutting plan's numbers: the greedy longest-first packing with its tie
// rule and its gap, logs longer than a blank, a course range that leaves the
// beams out, an empty project, and Escape abandoning the computation.
#include "drawings/cutting_plan_packing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using drawings::ComputeCuttingPlan;
using drawings::CuttingPlanFigures;
using drawings::CuttingPlanParameters;

struct LogSpec {
  float length = 0.0f;
  int course = 1;
  int wall = 1;
};

std::unique_ptr<model::Project> ProjectOf(const std::vector<LogSpec>& logs) {
  auto project = std::make_unique<model::Project>();
  project->nLogs = static_cast<int>(logs.size());
  for (std::size_t k = 0; k < logs.size(); ++k) {
    model::Log& log = project->logs[static_cast<int>(k) + 1];
    log.length = logs[k].length;
    log.course = logs[k].course;
    log.wall = logs[k].wall;
    log.blankNumber = 77;  // whatever an earlier plan left
  }
  return project;
}

std::vector<int> Blanks(const model::Project& project) {
  std::vector<int> blanks;
  for (int i = 1; i <= project.nLogs; ++i) blanks.push_back(project.logs[i].blankNumber);
  return blanks;
}

struct PackingCase {
  const char* name;
  std::vector<LogSpec> logs;
  CuttingPlanParameters parameters;
  std::vector<int> blanks;  // per log
  int blankCount;
  float maxBlankUse;
};

class PackingTable : public testing::TestWithParam<PackingCase> {};

TEST_P(PackingTable, BlanksOfEveryLogAndTheFigures) {
  const PackingCase& c = GetParam();
  auto project = ProjectOf(c.logs);
  CuttingPlanFigures figures;
  figures.MaxBlankUse = -5.0f;
  ASSERT_TRUE(ComputeCuttingPlan(*project, c.parameters, figures, nullptr));
  EXPECT_EQ(Blanks(*project), c.blanks);
  EXPECT_EQ(figures.BlankCount, c.blankCount);
  EXPECT_FLOAT_EQ(figures.MaxBlankUse, c.maxBlankUse);
}

const CuttingPlanParameters kDefault{600.0f, 1.0f, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, PackingTable,
    testing::Values(
        // 590 alone (9 left); 400 + 100 (the 200 does not fit the 199 left);
        // 300 + 200. Blank totals 590, 501, 501.
        PackingCase{"LongestFirst",
                    {{100}, {300}, {590}, {200}, {400}},
                    kDefault,
                    {2, 3, 1, 3, 2},
                    3,
                    590.0f},
        // Two halves fit one blank only when no gap is charged.
        PackingCase{"HalvesWithoutGap", {{300}, {300}}, {600.0f, 0.0f, 0, 0}, {1, 1}, 1, 600.0f},
        PackingCase{"HalvesWithGap", {{300}, {300}}, kDefault, {1, 2}, 2, 300.0f},
        // A log as long as the blank fills it alone.
        PackingCase{"ExactFit", {{600}, {600}}, kDefault, {1, 2}, 2, 600.0f},
        // Equal lengths: the first in log order is taken first.
        PackingCase{
            "TieGoesToLogOrder", {{200}, {450}, {200}, {200}}, kDefault, {2, 1, 2, 3}, 3, 450.0f},
        // Longer than a blank: no blank, counted as long.
        PackingCase{"LongLog", {{700}, {250}}, kDefault, {0, 1}, 1, 250.0f},
        PackingCase{"EmptyProject", {}, kDefault, {}, 0, 0.0f},
        // Beam logs of zero or negative length fit any room, a full blank's
        // too: they still go into blank 1, never "blank 0" before it. Blank
        // totals: −1 + (0 + 1) = 0; −1 + 1 + 1 = 1; −1 + (−50 + 1) = −50;
        // −1 + 1 + (−49) = −49.
        PackingCase{"ZeroLengthLog", {{0, 0, 0}}, kDefault, {1}, 1, 0.0f},
        PackingCase{"ZeroLengthLogWithoutGap", {{0, 0, 0}}, {600.0f, 0.0f, 0, 0}, {1}, 1, 0.0f},
        PackingCase{"TwoZeroLengthLogs", {{0, 0, 0}, {0, 0, 0}}, kDefault, {1, 1}, 1, 1.0f},
        PackingCase{"NegativeLengthLog", {{-50, 0, 0}}, kDefault, {1}, 1, -50.0f},
        PackingCase{
            "ZeroAndNegativeLengths", {{0, 0, 0}, {-50, 0, 0}}, kDefault, {1, 1}, 1, -49.0f},
        // After a 300: room 299, used 301 + −50 + 1.
        PackingCase{"NegativeLengthAfterALog", {{-50, 0, 0}, {300}}, kDefault, {1, 1}, 1, 251.0f}),
    [](const testing::TestParamInfo<PackingCase>& info) { return info.param.name; });

TEST(CuttingPlanFigures, LongLogShowsInEveryFigure) {
  auto project = ProjectOf({{700}, {300}, {650}});
  CuttingPlanFigures figures;
  ASSERT_TRUE(ComputeCuttingPlan(*project, kDefault, figures, nullptr));
  EXPECT_EQ(figures.LongLogCount, 2);
  EXPECT_FLOAT_EQ(figures.MaxLogLength, 700.0f);
  EXPECT_FLOAT_EQ(figures.PlannedLength, 1650.0f);
  EXPECT_EQ(Blanks(*project), (std::vector<int>{0, 1, 0}));
}

// Courses 3 … 5 only; beam logs (course 0) are never planned under a range,
// but the figures of all logs still count the long ones outside it.
TEST(CuttingPlanFigures, CourseRangeLeavesOtherLogsOut) {
  auto project = ProjectOf({{100, 2}, {200, 3}, {300, 5}, {150, 6}, {120, 0, 0}, {800, 9}});
  CuttingPlanFigures figures;
  ASSERT_TRUE(ComputeCuttingPlan(*project, {600.0f, 1.0f, 3, 5}, figures, nullptr));
  EXPECT_EQ(Blanks(*project), (std::vector<int>{-1, 1, 1, -1, -1, -1}));
  EXPECT_EQ(figures.BlankCount, 1);
  EXPECT_FLOAT_EQ(figures.PlannedLength, 500.0f);
  EXPECT_EQ(figures.LongLogCount, 1);
  EXPECT_FLOAT_EQ(figures.MaxLogLength, 800.0f);
  EXPECT_FLOAT_EQ(figures.MaxBlankUse, 501.0f);

  // Either bound 0 plans every log, beams included.
  ASSERT_TRUE(ComputeCuttingPlan(*project, {600.0f, 1.0f, 0, 5}, figures, nullptr));
  EXPECT_EQ(Blanks(*project), (std::vector<int>{2, 1, 1, 2, 2, 0}));
}

TEST(CuttingPlanFigures, EmptyProjectHasNoFigures) {
  auto project = ProjectOf({});
  CuttingPlanFigures figures{4, 4, 4.0f, 4.0f, 4.0f};
  ASSERT_TRUE(ComputeCuttingPlan(*project, kDefault, figures, nullptr));
  EXPECT_EQ(figures.BlankCount, 0);
  EXPECT_EQ(figures.LongLogCount, 0);
  EXPECT_EQ(figures.MaxLogLength, 0.0f);
  EXPECT_EQ(figures.PlannedLength, 0.0f);
  EXPECT_EQ(figures.MaxBlankUse, 0.0f);
}

// Against the plain rule, scanning every log at every step: the sorted
// candidates with skip links must give the same blank for every log.
TEST(CuttingPlanFigures, SameAsThePlainScanOnManyLogs) {
  std::vector<LogSpec> logs;
  unsigned seed = 12345;
  for (int k = 0; k < 900; ++k) {
    seed = seed * 1103515245u + 12345u;
    logs.push_back({static_cast<float>(20 + (seed >> 16) % 66 * 10), 1, 1});
  }
  auto project = ProjectOf(logs);
  CuttingPlanFigures figures;
  ASSERT_TRUE(ComputeCuttingPlan(*project, kDefault, figures, nullptr));

  std::vector<int> expected(logs.size(), 0);
  int blank = 0;
  float used = 600.0f;
  for (;;) {
    int best = -1;
    bool any = false;
    for (std::size_t k = 0; k < logs.size(); ++k) {
      if (expected[k] != 0 || logs[k].length > 600.0f) continue;
      any = true;
      if (logs[k].length <= 600.0f - used &&
          (best < 0 || logs[k].length > logs[static_cast<std::size_t>(best)].length))
        best = static_cast<int>(k);
    }
    if (!any) break;
    if (best >= 0 && used + logs[static_cast<std::size_t>(best)].length <= 600.0f) {
      expected[static_cast<std::size_t>(best)] = blank;
      used += logs[static_cast<std::size_t>(best)].length + 1.0f;
    } else {
      ++blank;
      used = 0.0f;
    }
  }
  EXPECT_EQ(Blanks(*project), expected);
  EXPECT_EQ(figures.BlankCount, blank);
}

int polls = 0;
int abandonAt = 0;  // the poll answered with an Escape; 0: none
bool EscapeAtPoll() { return ++polls == abandonAt; }

// The question comes after every step. Logs 100, 300, 590, 200, 400: step 1
// opens blank 1, 2 puts the 590 in, 3 opens blank 2 (9 left), 4 the 400, 5
// the 100 (199 left), 6 opens blank 3 (98 left), 7 the 300, 8 the 200; then
// no log is left and nothing more is asked. An Escape stops at once: the
// blanks reached so far stay, MaxBlankUse is not recomputed.
TEST(CuttingPlanFigures, EscapeAbandonsAfterTheStepItFollows) {
  struct Case {
    int abandonAt;
    bool finished;
    std::vector<int> blanks;
    int blankCount;
    float maxBlankUse;
  };
  const Case cases[] = {
      {1, false, {0, 0, 0, 0, 0}, 1, 42.0f}, {2, false, {0, 0, 1, 0, 0}, 1, 42.0f},
      {4, false, {0, 0, 1, 0, 2}, 2, 42.0f}, {6, false, {2, 0, 1, 0, 2}, 3, 42.0f},
      {8, false, {2, 3, 1, 3, 2}, 3, 42.0f}, {0, true, {2, 3, 1, 3, 2}, 3, 590.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abandonAt);
    auto project = ProjectOf({{100}, {300}, {590}, {200}, {400}});
    CuttingPlanFigures figures;
    figures.MaxBlankUse = 42.0f;
    polls = 0;
    abandonAt = c.abandonAt;
    EXPECT_EQ(ComputeCuttingPlan(*project, kDefault, figures, EscapeAtPoll), c.finished);
    EXPECT_EQ(polls, c.finished ? 8 : c.abandonAt);
    EXPECT_EQ(Blanks(*project), c.blanks);
    EXPECT_EQ(figures.BlankCount, c.blankCount);
    EXPECT_EQ(figures.MaxBlankUse, c.maxBlankUse);
    // The figures of all logs come before the packing, abandoned or not.
    EXPECT_FLOAT_EQ(figures.PlannedLength, 1590.0f);
  }
}

}  // namespace
