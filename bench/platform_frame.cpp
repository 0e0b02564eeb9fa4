// Frame costs of the platform layer: the software raster's full-frame work
// (buffer reset, depth-tested spans and lines) and, when a display is
// present (run it under Xvfb), opening the window up to its first shown
// frame and presenting a full frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "ui/platform/headless_backend.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/sdl_backend.h"
#include "ui/platform/window.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void HeadlessFrame() {
  platform::BindHeadlessDevice(kWidth, kHeight);
  platform::ResetRasterState(kWidth, kHeight);
  platform::InitPalette();
  platform::OpenWindow();
  platform::InitDevice();
  platform::ResetFrameBuffer();
}

void BM_ResetFrameBuffer(benchmark::State& state) {
  HeadlessFrame();
  for (auto _ : state) platform::ResetFrameBuffer();
}
BENCHMARK(BM_ResetFrameBuffer)->Unit(benchmark::kMillisecond);

// A full frame of shaded faces: every row filled by a depth-tested span, twice
// (the second, nearer, overwrites).
void BM_FullFrameSpans(benchmark::State& state) {
  HeadlessFrame();
  platform::Raster().FrameBufferOn = 1;
  platform::SetDrawThrough(0);
  for (auto _ : state) {
    platform::ResetFrameBuffer();
    platform::SetColor(100);
    for (int y = 0; y < kHeight; ++y) platform::HSpanZ(0, y, 0, kWidth - 1, y, 1000);
    platform::SetColor(300);
    for (int y = 0; y < kHeight; ++y) platform::HSpanZ(0, y, 2000, kWidth - 1, y, 2000);
  }
}
BENCHMARK(BM_FullFrameSpans)->Unit(benchmark::kMillisecond);

// 10,000 depth-tested lines of about 200 pixels drawn through to the screen.
void BM_DepthTestedLines(benchmark::State& state) {
  HeadlessFrame();
  platform::SetColor(15);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      const int x = (i * 37) % (kWidth - 200);
      const int y = (i * 91) % (kHeight - 200);
      platform::MoveTo3(x, y, i);
      platform::LineTo3(x + 200, y + (i % 200), i);
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_DepthTestedLines)->Unit(benchmark::kMillisecond);

bool HaveWindow() {
  static const bool ok = [] {
    std::string message;
    if (std::getenv("DISPLAY") == nullptr || !platform::InitSdlVideo(message)) return false;
    platform::BindSdlDevice();
    return true;
  }();
  return ok;
}

// Window creation up to the first frame on the screen; runs once per process,
// so it is the first of the window benchmarks.
void BM_OpenWindowToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    if (!HaveWindow()) {
      state.SkipWithError("no display: run under Xvfb");
      return;
    }
    platform::InitPalette();
    platform::OpenWindow();  // presents the first frame
  }
}
BENCHMARK(BM_OpenWindowToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PresentFullFrame(benchmark::State& state) {
  if (!HaveWindow()) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  platform::OpenWindow();
  platform::InitDevice();
  for (auto _ : state) {
    platform::Raster().screen.MarkAllDirty();
    platform::PresentScreen();
  }
  state.counters["width"] = platform::GetMaxX();
  state.counters["height"] = platform::GetMaxY();
}
BENCHMARK(BM_PresentFullFrame)->Unit(benchmark::kMillisecond);

void BM_BlitAndPresent(benchmark::State& state) {
  if (!HaveWindow()) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  platform::OpenWindow();
  platform::InitDevice();
  platform::Raster().FrameBufferOn = 1;
  platform::ResetFrameBuffer();
  for (auto _ : state) platform::Blit();
}
BENCHMARK(BM_BlitAndPresent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
