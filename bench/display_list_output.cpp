// Costs of the display list and its output: filling the list in memory and
// past it in the overflow files, the screen replay of lines and shaded faces,
// and the vector-device output with dashes and thick pens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "graphics/device_output.h"
#include "graphics/display_list.h"
#include "graphics/graphics_kernel.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "support/headless_screen.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// A 1280 × 800 headless screen, window 1 showing the plan at one unit per pixel.
void SetUpScreen() {
  kelmira::test_support::StartHeadlessScreen(kWidth, kHeight);
  graphics::ResetGraphicsKernel();
  graphics::TheViewState().drawingArea = {0, 0, kWidth, kHeight};
  graphics::SelectWindow(1);
  graphics::LoadStandardView(1);
  graphics::ApplyViewMatrix();
}

// `points` points in polylines of 20 (a zigzag across the window).
void FillList(int points, int type = graphics::kLinePolyline) {
  graphics::SetDrawColor(15);
  graphics::BUF_CLEAR();
  for (int k = 0; k < points; ++k) {
    if (k % 20 == 0) graphics::BUF_NEWLINE(type);
    graphics::BUF_POINT(static_cast<float>(k % 1000 - 500), static_cast<float>((k * 7) % 600 - 300),
                        0.0f);
  }
  graphics::BUF_ENDLINE();
}

void BM_FillListInMemory(benchmark::State& state) {
  SetUpScreen();
  for (auto _ : state) FillList(2000);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FillListInMemory);

// 20000 points: 18000 of them and 500 headers in the overflow files, written
// and read back once.
void BM_FillAndReadThroughOverflowFiles(benchmark::State& state) {
  SetUpScreen();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelmira_bench_buf";
  std::filesystem::create_directories(dir);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  graphics::KernelMessage = [](std::string_view) {};
  for (auto _ : state) {
    FillList(20000);
    float sum = 0.0f;
    for (int k = 1; k <= graphics::TheDisplayList().pointCount; ++k) sum += graphics::BUF_GET(k).x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 20000);
  graphics::ReleaseDisplayList();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FillAndReadThroughOverflowFiles)->Unit(benchmark::kMillisecond);

void BM_ScreenReplayOfLines(benchmark::State& state) {
  SetUpScreen();
  FillList(2000);
  for (auto _ : state) graphics::OutputDisplayList();
  state.SetItemsProcessed(state.iterations() * 1900);  // segments
}
BENCHMARK(BM_ScreenReplayOfLines)->Unit(benchmark::kMicrosecond);

// 499 shaded quadrilaterals of 40 × 40 pixels (their headers and the closing
// one stay in memory), the depth buffer cleared each time.
void BM_ScreenReplayOfShadedFaces(benchmark::State& state) {
  SetUpScreen();
  graphics::TheDrawingSettings().fillMode = 1;
  graphics::SetDrawColor(3);
  graphics::BUF_CLEAR();
  for (int i = 0; i < 499; ++i) {
    const float x = static_cast<float>((i * 37) % 1200 - 600);
    const float y = static_cast<float>((i * 53) % 700 - 350);
    const float z = static_cast<float>(i % 50);
    graphics::BUF_NEWLINE(graphics::kLineQuad);
    graphics::BUF_POINT(x, y, z);
    graphics::BUF_POINT(x + 40, y, z + 5);
    graphics::BUF_POINT(x + 40, y + 40, z + 10);
    graphics::BUF_POINT(x, y + 40, z + 5);
  }
  graphics::BUF_ENDLINE();
  for (auto _ : state) {
    state.PauseTiming();
    platform::ResetFrameBuffer();
    state.ResumeTiming();
    graphics::OutputDisplayList();
  }
  state.SetItemsProcessed(state.iterations() * 499);
}
BENCHMARK(BM_ScreenReplayOfShadedFaces)->Unit(benchmark::kMicrosecond);

// Device output of 2000 points to a hook that only counts: colour 3 is cut
// into dashes, colour 15 drawn with three parallel strokes on each side.
int plotted = 0;
void CountPlot(float, float, int) { ++plotted; }

void BM_DeviceOutput(benchmark::State& state) {
  SetUpScreen();
  FillList(2000);
  graphics::DevicePlot = CountPlot;
  graphics::TheDrawingSettings().deviceColour = static_cast<int>(state.range(0));
  for (auto _ : state) graphics::OutputListToDevice();
  state.counters["plots"] = static_cast<double>(plotted) / static_cast<double>(state.iterations());
  plotted = 0;
}
BENCHMARK(BM_DeviceOutput)->Arg(3)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
