// A full redraw of the house picture at the log table's capacity (5000 logs
// with notches, openings, dowels, beams and slanted walls) on a 1920 × 1080
// headless screen in standard view 8, outlined and shaded, beside the floor
// of the same frame: clearing and copying its colour and depth buffers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/headless_screen.h"
#include "drawings/house_drawing.h"
#include "graphics/cursor_input.h"
#include "graphics/graphics_kernel.h"
#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "model/log_generation.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "support/log_test_projects.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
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
// window, as start-up shows a house; once per process.
void SetUpHouse() {
  static const bool ready = [] {
    if (std::getenv("KELMIRA_BENCH_WINDOW") != nullptr) {
      StartWindowScreen();
    } else {
      kelmira::test_support::StartHeadlessScreen(kWidth, kHeight);
    }
    ui::ResetMenuState();
    ui::ComputeMenuLayout();
    graphics::ResetGraphicsKernel();
    graphics::ResetViewControl();
    graphics::ResetCursorState();
    graphics::InitViewControl();
    graphics::SetStartupViewSettings();
    model::Project& project = model::TheProject();
    kelmira::test_support::MakeCapacityProject(project);
    model::GenerateLogs(project);
    if (project.nLogs != model::kMaxLogs) {
      std::fprintf(stderr, "capacity house: %d logs\n", project.nLogs);
      std::abort();
    }
    model::TheOutputSettings() = model::OutputSettings{};
    drawings::InstallHouseDrawing();
    graphics::LoadStandardView(8);
    graphics::ApplyViewMatrix();
    graphics::FitView();
    graphics::FitView();
    return true;
  }();
  (void)ready;
}

void Redraws(benchmark::State& state, int fillMode) {
  SetUpHouse();
  platform::Raster().FrameBufferOn = static_cast<int>(state.range(0));
  graphics::TheDrawingSettings().fillMode = fillMode;
  // A few untimed redraws first: the drawing worker's share of the rows
  // settles over the first redraws of a picture.
  for (int i = 0; i < 8; ++i) graphics::Redraw();
  for (auto _ : state) graphics::Redraw();
  state.counters["logs"] = model::TheProject().nLogs;
  platform::Raster().FrameBufferOn = 0;
  graphics::TheDrawingSettings().fillMode = 0;
}

// Argument: 0 draws through to the screen at once, 1 composes in the buffer
// and copies it in one go.
void BM_RedrawOutlined(benchmark::State& state) { Redraws(state, 0); }
BENCHMARK(BM_RedrawOutlined)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RedrawShaded(benchmark::State& state) { Redraws(state, 1); }
BENCHMARK(BM_RedrawShaded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame's floor: both buffers cleared and copied, as plain memory work.
void BM_FrameFloor(benchmark::State& state) {
  const std::size_t pixels = static_cast<std::size_t>(kWidth) * kHeight;
  std::vector<std::uint32_t> colour(pixels);
  std::vector<std::int32_t> depth(pixels);
  std::vector<std::uint32_t> colourCopy(pixels);
  std::vector<std::int32_t> depthCopy(pixels);
  for (auto _ : state) {
    std::fill(colour.begin(), colour.end(), 0u);
    std::fill(depth.begin(), depth.end(), platform::kFarDepth);
    benchmark::ClobberMemory();
    std::memcpy(colourCopy.data(), colour.data(), pixels * sizeof(std::uint32_t));
    std::memcpy(depthCopy.data(), depth.data(), pixels * sizeof(std::int32_t));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pixels) * 16);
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

}  // namespace

BENCHMARK_MAIN();
