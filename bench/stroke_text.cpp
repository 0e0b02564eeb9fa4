// Cost of laying out stroke text: a full menu line and a short label through
// an output that only counts, and loading the built-in font.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/platform/stroke_font.h"
#include "ui/platform/stroke_font_text.h"

namespace {

long strokeCount = 0;
void CountStroke(float, float, float, int) { ++strokeCount; }

void BM_TextAtMenuLine(benchmark::State& state) {
  platform::InitStrokeFont();
  platform::TheFontState().textStrokeOut = CountStroke;
  const std::string line =
      " 1 D~lugo~s~c bali w ~scianie: 1234.5 cm; Wysoko~s~c otworu |2| ABCDEFGHIJKLMNOPQRSTUV";
  for (auto _ : state) {
    platform::TextAt(line, 10, 700, 14, 12);
  }
  benchmark::DoNotOptimize(strokeCount);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(line.size()));
  platform::InitStrokeFont();
}
BENCHMARK(BM_TextAtMenuLine);

void BM_DrawTextLabel3D(benchmark::State& state) {
  platform::InitStrokeFont();
  platform::TheFontState().textStrokeOut = CountStroke;
  for (auto _ : state) {
    platform::DrawText("K12", {100, 200, 30}, {130, 220, 30}, {95, 205, 45}, 0);
  }
  benchmark::DoNotOptimize(strokeCount);
  platform::InitStrokeFont();
}
BENCHMARK(BM_DrawTextLabel3D);

void BM_InitStrokeFont(benchmark::State& state) {
  for (auto _ : state) {
    platform::InitStrokeFont();
  }
}
BENCHMARK(BM_InitStrokeFont);

}  // namespace

BENCHMARK_MAIN();
