// A full redraw of the house picture at the log table's capacity (5000 logs
// with notches, openings, dowels, beams and slanted walls) on a 1920 × 1080
// headless screen in standard view 8, outlined and shaded, beside the floor
// of the same frame: clearing and copying its colour and depth buffers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "model/project.h"
#include "support/capacity_house.h"
#include "support/headless_screen.h"
#include "ui/platform/input_state.h"
#include "ui/platform/pending_drawing.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/sdl_backend.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// With KELMIRA_BENCH_WINDOW set, the pictures go to a real window on the
// display in $DISPLAY (a 1920 × 1080 screen, such as Xvfb's, without a window
// manager gives the same client size), as the program shows them, with the
// window system's input polled between faces.
void StartWindowScreen() {
  std::string error;
  if (!platform::InitSdlVideo(error)) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    std::exit(2);
  }
  platform::BindSdlDevice();
  platform::ResetInputState();
  platform::ResetRasterState(kWidth, kHeight);
  platform::InitPalette();
  platform::InitDevice();
  platform::OpenWindow();
  platform::InitDevice();
  platform::ResetFrameBuffer();
  platform::InitStrokeFont();
}

// The capacity house in the program's project, shown in view 8 fitted to the
// window, as start-up shows a house; once per process. With
// KELMIRA_SINGLE_THREAD set, as for the program, drawn on one thread.
void SetUpHouse() {
  static const bool ready = [] {
    const char* single = std::getenv("KELMIRA_SINGLE_THREAD");
    if (single != nullptr && *single != '\0' && std::string(single) != "0") {
      platform::SetSecondDrawingThread(false);
    }
    if (std::getenv("KELMIRA_BENCH_WINDOW") != nullptr) {
      StartWindowScreen();
    } else {
      kelmira::test_support::StartHeadlessScreen(kWidth, kHeight);
    }
    kelmira::test_support::SetUpCapacityHouse();
    return true;
  }();
  (void)ready;
}

// The house drawn in one fill mode with frame buffering on or off while it
// lives, after a few untimed redraws that bring its memory in.
class RedrawSetting {
 public:
  RedrawSetting(int fillMode, int frameBuffer) {
    SetUpHouse();
    platform::Raster().FrameBufferOn = frameBuffer;
    graphics::TheDrawingSettings().fillMode = fillMode;
    for (int i = 0; i < 8; ++i) graphics::Redraw();
  }
  ~RedrawSetting() {
    platform::Raster().FrameBufferOn = 0;
    graphics::TheDrawingSettings().fillMode = 0;
  }
  RedrawSetting(const RedrawSetting&) = delete;
  RedrawSetting& operator=(const RedrawSetting&) = delete;
};

void Redraws(benchmark::State& state, int fillMode) {
  const RedrawSetting setting(fillMode, static_cast<int>(state.range(0)));
  for (auto _ : state) graphics::Redraw();
  state.counters["logs"] = model::TheProject().nLogs;
}

// The frame's floor: both buffers of a 1920 × 1080 frame cleared and
// copied, as plain memory work.
class FloorFrame {
 public:
  void Run() {
    std::fill(colour_.begin(), colour_.end(), 0u);
    std::fill(depth_.begin(), depth_.end(), platform::kFarDepth);
    benchmark::ClobberMemory();
    std::memcpy(colourCopy_.data(), colour_.data(), kPixels * sizeof(std::uint32_t));
    std::memcpy(depthCopy_.data(), depth_.data(), kPixels * sizeof(std::int32_t));
    benchmark::ClobberMemory();
  }
  static constexpr std::size_t kPixels = static_cast<std::size_t>(kWidth) * kHeight;

 private:
  std::vector<std::uint32_t> colour_ = std::vector<std::uint32_t>(kPixels);
  std::vector<std::int32_t> depth_ = std::vector<std::int32_t>(kPixels);
  std::vector<std::uint32_t> colourCopy_ = std::vector<std::uint32_t>(kPixels);
  std::vector<std::int32_t> depthCopy_ = std::vector<std::int32_t>(kPixels);
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// A redraw and a floor frame in turn, each iteration: the machine's speed
// drifts over seconds, and within an iteration it moves both alike. Before
// each floor frame a sweep through other memory (untimed) leaves the caches
// as a frame finds them, holding nothing of its buffers and nothing dirty of
// the redraw; run back to back, floor frames find much of their 33 MB still
// cached (BM_FrameFloor). The time reported is the redraw's; "floors" is the
// median over the iterations of the redraw's time in floor frames of the same
// iteration. Arguments: fill mode (0 outlined, 1 shaded), frame buffering as
// below.
void BM_RedrawInFloors(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  FloorFrame floor;
  std::vector<std::uint64_t> sweep(std::size_t{64} << 17);  // 64 MB
  const RedrawSetting setting(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<double> ratios;
  std::vector<double> floors;
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < sweep.size(); k += 8) sum += sweep[k];
    benchmark::DoNotOptimize(sum);
    const Clock::time_point start = Clock::now();
    floor.Run();
    const Clock::time_point floorEnd = Clock::now();
    graphics::Redraw();
    const Clock::time_point end = Clock::now();
    const double floorTime = std::chrono::duration<double>(floorEnd - start).count();
    const double redrawTime = std::chrono::duration<double>(end - floorEnd).count();
    state.SetIterationTime(redrawTime);
    ratios.push_back(redrawTime / floorTime);
    floors.push_back(floorTime * 1e3);
  }
  state.counters["floors"] = Median(ratios);
  state.counters["floor_ms"] = Median(floors);
}
BENCHMARK(BM_RedrawInFloors)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"shaded", "FB"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Argument: 0 draws through to the screen at once, 1 composes in the buffer
// and copies it in one go.
void BM_RedrawOutlined(benchmark::State& state) { Redraws(state, 0); }
BENCHMARK(BM_RedrawOutlined)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RedrawShaded(benchmark::State& state) { Redraws(state, 1); }
BENCHMARK(BM_RedrawShaded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor alone.
void BM_FrameFloor(benchmark::State& state) {
  FloorFrame floor;
  for (auto _ : state) floor.Run();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FloorFrame::kPixels) * 16);
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMillisecond);

// The device's own frame work: both buffers reset and the colour buffer
// copied to the screen image.
void BM_DeviceFrame(benchmark::State& state) {
  SetUpHouse();
  platform::Raster().FrameBufferOn = 1;
  for (auto _ : state) {
    platform::ResetFrameBuffer();
    platform::Blit();
  }
  platform::Raster().FrameBufferOn = 0;
}
BENCHMARK(BM_DeviceFrame)->Unit(benchmark::kMillisecond);

// The decorations drawn over the shaded house, the grid's tens of thousands
// of exclusive-or dots among them, as a redraw meets the memory they touch:
// right after an (untimed) redraw. Drawn a second time, they take the
// redraw's own decorations off again. Argument: frame buffering as above.
void BM_Decorations(benchmark::State& state) {
  const RedrawSetting setting(1, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    graphics::Redraw();
    state.ResumeTiming();
    graphics::DrawDecorations();
    platform::Raster();  // every pending operation drawn
  }
}
BENCHMARK(BM_Decorations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
