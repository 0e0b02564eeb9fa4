// Editing the capacity house (5000 logs) in standard view 8 on a 1920 × 1080
// headless screen: picking a log by the cursor, the nearest-shape search
// alone and the whole pick with its blink, and one wall edit with the logs
// computed anew and the picture drawn again.
#include <benchmark/benchmark.h>

#include "graphics/pens.h"
#include "graphics/view_state.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/pick_object.h"
#include "model/project.h"
#include "support/capacity_house.h"
#include "support/headless_screen.h"
#include "ui/platform/input_state.h"
#include "ui/platform/key_script.h"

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

// The middle of a log halfway through the table, where the cursor points.
graphics::Point3 MiddleOfALog() {
  const model::Log& log = model::TheProject().logs[model::kMaxLogs / 2];
  return {log.x + log.dirX * log.length / 2.0f, log.y + log.dirY * log.length / 2.0f, log.z};
}

void BM_NearestLogSearch(benchmark::State& state) {
  SetUpHouse();
  const graphics::Point3 p = MiddleOfALog();
  const graphics::Point3 v = graphics::WorldToView(p.x, p.y, p.z);
  int found = 0;
  for (auto _ : state) {
    const model::PickCandidate c =
        model::FindNearestObject(model::TheProject(), model::kPickLog, v.x, v.y);
    found = c.number;
    benchmark::DoNotOptimize(found);
  }
  state.counters["log"] = found;
}
BENCHMARK(BM_NearestLogSearch)->Unit(benchmark::kMillisecond);

// The whole pick: the cursor ended by "H", the search, the blink (the
// headless delay returns at once) and the snapped point.
void BM_PickLogByLetter(benchmark::State& state) {
  SetUpHouse();
  const graphics::Point3 p = MiddleOfALog();
  int number = 0;
  for (auto _ : state) {
    state.PauseTiming();
    graphics::TheViewState().workingPlane.cursorPoint = p;
    platform::LoadKeyScript(platform::ParseKeyScript("H").items);
    state.ResumeTiming();
    float x = 0.0f, y = 0.0f, z = 0.0f;
    unsigned char key = 0;
    model::PickObject(model::kPickLog, number, x, y, z, key);
    benchmark::DoNotOptimize(number);
  }
  state.counters["log"] = number;
}
BENCHMARK(BM_PickLogByLetter)->Unit(benchmark::kMillisecond);

// A wall's upper course down by one and back in turn, each followed by the
// regeneration and the redraw an edit ends with. Argument: fill mode.
void BM_WallEditToPicture(benchmark::State& state) {
  SetUpHouse();
  graphics::TheDrawingSettings().fillMode = static_cast<int>(state.range(0));
  model::Tier& tier = model::TheProject().walls[1].tiers[1];
  int delta = -1;
  for (auto _ : state) {
    tier.upperCourse += delta;
    delta = -delta;
    model::RegenerateAndRedraw();
  }
  graphics::TheDrawingSettings().fillMode = 0;
  state.counters["logs"] = model::TheProject().nLogs;
}
BENCHMARK(BM_WallEditToPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
