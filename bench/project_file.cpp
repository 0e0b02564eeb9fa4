// Writing and reading the project file of a project that fills the wall,
// opening and dowel tables.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/default_project.h"
#include "model/project_file_reader.h"
#include "model/project_file_writer.h"

namespace {

// The default project's grid with every wall table filled: 100 walls of 4
// tiers, 200 openings and 200 dowels each.
std::unique_ptr<model::Project> FullProject() {
  auto p = std::make_unique<model::Project>();
  model::NewProject(*p);
  p->nWalls = model::kMaxWalls;
  for (int w = 1; w <= model::kMaxWalls; ++w) {
    model::Wall& wall = p->walls[w];
    // Walls beyond the first four repeat them in turn: w = 5 takes wall (5 − 1) % 4 + 1 = 1 and w
    // = 8 takes wall 4.
    wall = p->walls[(w - 1) % 4 + 1];
    wall.nTiers = 4;
    // Every tier becomes a copy of tier 1, including tier 1 itself.
    for (int t = 1; t <= 4; ++t) wall.tiers[t] = wall.tiers[1];
    wall.nOpenings = model::kMaxOpenings;
    for (int k = 1; k <= model::kMaxOpenings; ++k) {
      // Openings are spaced 1.5 apart, so opening 200 sits at 300; every other field is the same
      // for each one.
      wall.openings[k] =
          model::Opening{1.5f * static_cast<float>(k), 14.0f, -1, 10.25f, 28.0f, 0.0f};
    }
    wall.nDowels = model::kMaxDowels;
    for (int k = 1; k <= model::kMaxDowels; ++k) {
      wall.dowels[k] = model::Dowel{2.5f * static_cast<float>(k), 7.0f, 210.0f};
    }
  }
  return p;
}

void BM_WriteFullProject(benchmark::State& state) {
  const auto p = FullProject();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The text is rebuilt on every iteration; bytes keeps its last size for the counter and the
    // throughput.
    const std::string text = model::WriteProject(*p, "bench");
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteFullProject)->Unit(benchmark::kMillisecond);

void BM_ReadFullProject(benchmark::State& state) {
  // The file text is written once and untimed, and every iteration parses it into the same target
  // project.
  const std::string text = model::WriteProject(*FullProject(), "bench");
  auto target = std::make_unique<model::Project>();
  std::string title;
  for (auto _ : state) {
    const model::ProjectReadResult r = model::ReadProject(text, *target, title);
    if (!r.ok()) state.SkipWithError(r.reason.c_str());
    benchmark::DoNotOptimize(target->nWalls);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadFullProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
