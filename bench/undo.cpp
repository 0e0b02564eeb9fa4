// Undo on the capacity house (5000 logs) in standard view 8 on a 1920 × 1080
// headless screen: one undo of a wall edit to the redrawn picture (the input
// half put back, the logs computed anew, the picture drawn and the message
// line written), and what the history of 100 wall edits keeps in memory.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "model/input_copy.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/undo_commands.h"
#include "model/project.h"
#include "model/project_history.h"
#include "support/capacity_house.h"
#include "support/headless_screen.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void SetUpHouse() {
  static const bool ready = [] {
    kelmira::test_support::StartHeadlessScreen(kWidth, kHeight);
    kelmira::test_support::SetUpCapacityHouse();
    return true;
  }();
  (void)ready;
}

// Each iteration: outside the timing, a wall's upper course changed and
// recorded as an edit records it (logs computed, picture drawn); timed, the
// undo of that edit.
void BM_UndoWallEditToPicture(benchmark::State& state) {
  SetUpHouse();
  model::BindUndoCommands();
  model::Tier& tier = model::TheProject().walls[1].tiers[1];
  for (auto _ : state) {
    state.PauseTiming();
    tier.upperCourse -= 1;
    model::RegenerateAndRedraw();
    state.ResumeTiming();
    model::UndoCommand();
  }
  state.counters["logs"] = model::TheProject().nLogs;
}
BENCHMARK(BM_UndoWallEditToPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 100 wall edits, each recorded as a step: a course of a tier of walls 1 …
// 100 in turn (the capacity house has fewer walls; they are used again). The
// counters give the bytes of the whole history, of the first state (a compact
// copy of the whole input half) and of one step on average; the time is
// that of recording the 100 steps.
void BM_HistoryOf100WallEdits(benchmark::State& state) {
  SetUpHouse();
  model::Project& project = model::TheProject();
  model::ProjectHistory history;
  for (auto _ : state) {
    state.PauseTiming();
    history.Start(project, {});
    state.ResumeTiming();
    for (int k = 1; k <= 100; ++k) {
      model::Tier& tier = project.walls[(k - 1) % project.nWalls + 1].tiers[1];
      tier.upperCourse += k % 2 == 1 ? -1 : 1;
      history.Record(project);
    }
  }
  std::size_t steps = 0;
  for (int k = 1; k <= history.UndoCount(); ++k) steps += history.StepBytes(k);
  state.counters["walls"] = project.nWalls;
  state.counters["steps"] = history.UndoCount();
  state.counters["totalBytes"] = static_cast<double>(history.TotalBytes());
  state.counters["firstStateBytes"] =
      static_cast<double>(model::OwnBytes(model::CopyInput(project), nullptr));
  state.counters["bytesPerStep"] =
      static_cast<double>(steps) / static_cast<double>(history.UndoCount());
}
BENCHMARK(BM_HistoryOf100WallEdits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
