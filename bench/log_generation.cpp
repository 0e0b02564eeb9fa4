// GenerateLogs on a house that fills the log table (5000 logs with openings,
// dowels, beams and slanted walls), against the all-pairs cut and grouping
// passes; the cut and grouping passes are also timed alone.
#include "model/log_generation.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "support/log_comparison.h"
#include "support/log_test_projects.h"
#include "support/reference_log_passes.h"

namespace {

// The capacity house, its logs generated both ways once and checked equal:
// a benchmark of passes that disagree would measure nothing worth having.
model::Project& House() {
  // The house is built and checked on the first call only, then shared by every benchmark below,
  // each of which regenerates or re-cuts the same project in place.
  static const std::unique_ptr<model::Project> house = [] {
    auto project = std::make_unique<model::Project>();
    kelmira::test_support::MakeCapacityProject(*project);
    // The copy is taken before either generator runs, so both start from the same project without
    // logs.
    auto reference = std::make_unique<model::Project>(*project);
    model::GenerateLogs(*project);
    kelmira::test_support::ReferenceGenerateLogs(*reference);
    const std::string differences = kelmira::test_support::LogDifferences(*project, *reference);
    // Abort unless the table is exactly full and the two results match; fewer logs than kMaxLogs
    // would mean the timings are not at capacity.
    if (project->nLogs != model::kMaxLogs || !differences.empty()) {
      std::fprintf(stderr, "capacity house: %d logs\n%s", project->nLogs, differences.c_str());
      std::abort();
    }
    return project;
  }();
  return *house;
}

void BM_GenerateLogs(benchmark::State& state) {
  model::Project& project = House();
  for (auto _ : state) {
    model::GenerateLogs(project);
    // Reading a field of the last generated log keeps the whole generation from being optimised
    // away.
    benchmark::DoNotOptimize(project.logs[project.nLogs].sameAs);
  }
  state.counters["logs"] = project.nLogs;
}
BENCHMARK(BM_GenerateLogs)->Unit(benchmark::kMillisecond);

void BM_ReferenceGenerateLogs(benchmark::State& state) {
  model::Project& project = House();
  for (auto _ : state) {
    // The reference pass overwrites the logs that earlier runs left in the shared project, so its
    // timing does not depend on benchmark order.
    kelmira::test_support::ReferenceGenerateLogs(project);
    benchmark::DoNotOptimize(project.logs[project.nLogs].sameAs);
  }
  state.counters["logs"] = project.nLogs;
}
BENCHMARK(BM_ReferenceGenerateLogs)->Unit(benchmark::kMillisecond);

void BM_CutLogs(benchmark::State& state) {
  model::Project& project = House();
  // The cut pass needs generated logs, and an earlier benchmark may have left the shared house in
  // any state, so it is regenerated once before the loop; only CutLogs is timed.
  model::GenerateLogs(project);
  for (auto _ : state) {
    model::CutLogs(project);
    benchmark::DoNotOptimize(project.logs[1].nTopCuts);
  }
}
BENCHMARK(BM_CutLogs)->Unit(benchmark::kMillisecond);

void BM_ReferenceCutLogs(benchmark::State& state) {
  model::Project& project = House();
  model::GenerateLogs(project);
  for (auto _ : state) {
    kelmira::test_support::ReferenceCutLogs(project);
    benchmark::DoNotOptimize(project.logs[1].nTopCuts);
  }
}
BENCHMARK(BM_ReferenceCutLogs)->Unit(benchmark::kMillisecond);

void BM_GroupIdenticalLogs(benchmark::State& state) {
  model::Project& project = House();
  // As for the cut pass, generation runs untimed once so that grouping works on a fresh full
  // table.
  model::GenerateLogs(project);
  for (auto _ : state) {
    model::GroupIdenticalLogs(project);
    benchmark::DoNotOptimize(project.logs[1].sameAs);
  }
}
BENCHMARK(BM_GroupIdenticalLogs)->Unit(benchmark::kMillisecond);

void BM_ReferenceGroupIdenticalLogs(benchmark::State& state) {
  model::Project& project = House();
  model::GenerateLogs(project);
  for (auto _ : state) {
    kelmira::test_support::ReferenceGroupIdenticalLogs(project);
    benchmark::DoNotOptimize(project.logs[1].sameAs);
  }
}
BENCHMARK(BM_ReferenceGroupIdenticalLogs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
