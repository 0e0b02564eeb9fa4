// Costs of the view-control drawing that runs on every key: the grid, the
// cursor's exclusive-or shape, and the nearest-element search of picking.
#include "graphics/view_control.h"

#include <benchmark/benchmark.h>

#include "graphics/cursor_input.h"
#include "graphics/cursor_shape.h"
#include "graphics/display_list.h"
#include "graphics/graphics_kernel.h"
#include "graphics/grid.h"
#include "graphics/nearest.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "graphics/window_layout.h"
#include "support/headless_screen.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// A 1280 × 800 headless screen with window 1 showing the plan at one unit
// per pixel.
void SetUpScreen() {
  kelmira::test_support::StartHeadlessScreen(kWidth, kHeight);
  ui::ResetMenuState();
  ui::ComputeMenuLayout();
  graphics::ResetGraphicsKernel();
  graphics::ResetViewControl();
  graphics::ResetCursorState();
  graphics::DrawWindowFrame();
  graphics::LoadStandardView(1);
  graphics::ApplyViewMatrix();
  graphics::ClipToWindow();
}

// Drawn and erased: a full grid of 20-unit steps (129 × 69 nodes) and a
// sparse one of 10-unit steps.
void BM_DrawGridTwice(benchmark::State& state) {
  SetUpScreen();
  graphics::SetGridStep(static_cast<float>(state.range(0)));
  for (auto _ : state) {
    graphics::DrawGrid(7);
    graphics::DrawGrid(7);
  }
}
BENCHMARK(BM_DrawGridTwice)->Arg(20)->Arg(10);

// Drawn and erased, as for every move of the cursor.
void BM_CursorShapeTwice(benchmark::State& state) {
  SetUpScreen();
  graphics::TheCursorState().active = true;
  for (auto _ : state) {
    graphics::KernelCursorShape(100.0f, 50.0f, 30.0f);
    graphics::KernelCursorShape(100.0f, 50.0f, 30.0f);
  }
}
BENCHMARK(BM_CursorShapeTwice);

// A list filling the in-memory headers: 499 two-point polylines.
void BM_NearestInList(benchmark::State& state) {
  SetUpScreen();
  graphics::BUF_CLEAR();
  for (int i = 0; i < graphics::kMemoryHeaders - 1; ++i) {
    graphics::BUF_NEWLINE(graphics::kLinePolyline);
    const auto x = static_cast<float>(i % 40) * 15.0f;
    const auto y = static_cast<float>(i / 40) * 15.0f;
    graphics::BUF_POINT(x, y, 0.0f);
    graphics::BUF_POINT(x + 10.0f, y + 5.0f, 0.0f);
  }
  graphics::BUF_ENDLINE();
  for (auto _ : state) benchmark::DoNotOptimize(graphics::NearestInList(123.0f, 77.0f));
}
BENCHMARK(BM_NearestInList);

}  // namespace

BENCHMARK_MAIN();
