// Sketch routines over every log of a house that fills the log table: the
// elevations the house drawing builds for each log, and the full row of a log
// table (dowel and cut chains, elevation, angle labels and view, caption).
// Only the display list is filled; nothing is output.
#include <benchmark/benchmark.h>

#include <memory>

#include "drawings/cut_angle_labels.h"
#include "drawings/log_caption.h"
#include "drawings/log_elevation.h"
#include "drawings/mark_chains.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"
#include "model/log_generation.h"
#include "support/log_test_projects.h"

namespace {

model::Project& House() {
  static const std::unique_ptr<model::Project> house = [] {
    auto project = std::make_unique<model::Project>();
    kelmira::test_support::MakeCapacityProject(*project);
    model::GenerateLogs(*project);
    return project;
  }();
  return *house;
}

void BM_LogElevations(benchmark::State& state) {
  const model::Project& project = House();
  drawings::SheetScale() = 1.0f;
  for (auto _ : state) {
    for (int i = 1; i <= project.nLogs; ++i) drawings::DrawLogElevation(project.logs[i]);
    benchmark::DoNotOptimize(graphics::TheDisplayList().pointCount);
  }
  state.counters["logs"] = project.nLogs;
}
BENCHMARK(BM_LogElevations)->Unit(benchmark::kMillisecond);

void BM_LogTableRows(benchmark::State& state) {
  const model::Project& project = House();
  drawings::SheetScale() = 0.2f;
  for (auto _ : state) {
    for (int i = 1; i <= project.nLogs; ++i) {
      drawings::DrawDowelChain(project.logs[i]);
      drawings::DrawCutChain(project.logs[i], -13.0f);
      drawings::DrawLogElevation(project.logs[i]);
      drawings::DrawCutAngleLabels(project.logs[i]);
      drawings::DrawCutAngleView(project.logs[i]);
      drawings::DrawLogCaption(project, i);
    }
    benchmark::DoNotOptimize(graphics::TheDisplayList().pointCount);
  }
  state.counters["logs"] = project.nLogs;
}
BENCHMARK(BM_LogTableRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
