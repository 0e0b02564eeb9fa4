// Fixture of the kernel-core tests: a small headless screen, the stroke font,
// every kernel state at its start value, the kernel's messages collected
// instead of printed, key scripts, and a recorder of device pen moves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_reset.h"
#include "base/code_pages.h"
#include "graphics/device_output.h"
#include "graphics/graphics_kernel.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "support/headless_screen.h"
#include "support/scripted_keys.h"
#include "ui/platform/device_ops.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/key_script.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"

namespace kelmira::test_support {

// One DevicePlot call.
struct Plot {
  float x = 0.0f;
  float y = 0.0f;
  int pen = 0;
};

class KernelTest : public testing::Test {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 150;

  // Messages of the kernel, in UTF-8.
  static inline std::vector<std::string> messages;
  static inline std::vector<Plot> plots;

  static void CollectMessage(std::string_view cp866) {
    messages.push_back(base::Cp866ToUtf8(cp866));
  }
  static void RecordPlot(float x, float y, int pen) { plots.push_back({x, y, pen}); }

 protected:
  void SetUp() override {
    app::ResetProgramState();
    StartHeadlessScreen(kWidth, kHeight);
    platform::Ops().CloseDevice = KeyScriptUsedUp;
    graphics::KernelMessage = CollectMessage;
    messages.clear();
    plots.clear();
  }

  void TearDown() override { app::ResetProgramState(); }

  // Queues a key script (the --keys format).
  static void Keys(std::string_view script) { QueueKeyScript(script); }
  static bool AllKeysRead() { return KeyScriptRead(); }

  static graphics::ViewState& View() { return graphics::TheViewState(); }

  // Plan view, one world unit per pixel, world origin on the pixel origin.
  static void PlanView() {
    graphics::ViewState& v = View();
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    v.scaleX = v.scaleY = v.scaleZ = 1.0f;
    v.centreX = v.centreY = v.centreZ = 0.0f;
  }

  // The whole client area as one window with its inset clip.
  static void WholeClientWindow() {
    graphics::ViewState& v = View();
    v.drawingArea = {0, 0, kWidth, kHeight};
    graphics::SelectWindow(1);
  }

  // Colour buffer at client pixel (x, y), and a palette entry's buffer value.
  static std::uint32_t Buffer(int x, int y) {
    const platform::RasterState& s = platform::Raster();
    return s.ColorBuffer[static_cast<std::size_t>(s.height - 1 - y) * s.width + x];
  }
  static std::uint32_t PaletteValue(int index) {
    return platform::Raster().Palette[static_cast<std::size_t>(index)].pixel;
  }

  // Device output goes to the recorder.
  static void RecordDevice() { graphics::DevicePlot = RecordPlot; }
};

}  // namespace kelmira::test_support
