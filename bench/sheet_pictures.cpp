// The sheets of the capacity house (5000 logs) on a 1280 × 800 headless
// screen: entering the log tables up to the fitted picture, the development
// of the longest wall fitted and drawn, and the cutting plan computed and
// drawn as the command's entry does it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "drawings/cutting_plan.h"
#include "drawings/development_extent.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/wall_development_drawing.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "support/capacity_house.h"
#include "support/headless_screen.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

void SetUpHouse() {
  // The lambda runs once per process, so every benchmark that calls SetUpHouse shares one screen
  // and one house, and any sheet state one benchmark leaves behind is seen by those that run after
  // it.
  static const bool ready = [] {
    kelmira::test_support::StartHeadlessScreen(kWidth, kHeight);
    kelmira::test_support::SetUpCapacityHouse();
    return true;
  }();
  benchmark::DoNotOptimize(ready);
}

// The wall with the most logs.
int LongestWall(const model::Project& project) {
  // Counts are indexed by wall number from 1 to nWalls and slot 0 is unused; logs whose wall lies
  // outside that range are not counted.
  std::vector<int> logs(static_cast<std::size_t>(project.nWalls) + 1, 0);
  for (int i = 1; i <= project.nLogs; ++i) {
    const int w = project.logs[i].wall;
    if (w >= 1 && w <= project.nWalls) ++logs[static_cast<std::size_t>(w)];
  }
  // Ties go to the lowest wall: counts 40, 55, 55 for walls 1 to 3 give 2. With no walls the range
  // is empty and the result is 1.
  return static_cast<int>(std::max_element(logs.begin() + 1, logs.end()) - logs.begin());
}

void BM_LogTablesEntry(benchmark::State& state) {
  SetUpHouse();
  for (auto _ : state) {
    // Each iteration repeats the whole entry: the picture is entered, wall 1 is chosen, the table
    // scale is set, and then the view is fitted to the result.
    drawings::EnterSheetPicture(drawings::DrawLogTables);
    drawings::TheSheetState().currentWall = 1;
    drawings::SheetScale() = model::TheOutputSettings().TableScale;
    graphics::FitView();
  }
  // These are read after the loop, so they show the state the last iteration left.
  state.counters["logs"] = model::TheProject().nLogs;
  state.counters["sheets"] = drawings::TheSheetState().SheetCount;
}
BENCHMARK(BM_LogTablesEntry)->Unit(benchmark::kMillisecond);

void BM_LongestWallDevelopment(benchmark::State& state) {
  SetUpHouse();
  // The wall is found once, outside the timed loop.
  const int wall = LongestWall(model::TheProject());
  for (auto _ : state) {
    drawings::TheSheetState().currentWall = wall;
    // In every iteration the scale is fitted first, then the picture is entered, then the view is
    // fitted.
    drawings::FitDevelopmentScale(210.0f, 120.0f);
    drawings::EnterSheetPicture(drawings::DrawWallDevelopment);
    graphics::FitView();
  }
  state.counters["wall"] = wall;
}
BENCHMARK(BM_LongestWallDevelopment)->Unit(benchmark::kMillisecond);

void BM_CuttingPlanEntry(benchmark::State& state) {
  SetUpHouse();
  // This times the command's whole entry, to set against the plan computation alone below; the
  // blank count is that of the last run.
  for (auto _ : state) drawings::EnterCuttingPlan();
  state.counters["blanks"] = drawings::BlankCount();
}
BENCHMARK(BM_CuttingPlanEntry)->Unit(benchmark::kMillisecond);

void BM_CuttingPlanComputation(benchmark::State& state) {
  SetUpHouse();
  for (auto _ : state) drawings::ComputeProgramCuttingPlan();
  state.counters["blanks"] = drawings::BlankCount();
}
BENCHMARK(BM_CuttingPlanComputation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
