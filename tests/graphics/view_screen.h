// Test fixture for view control and the cursor on the headless screen: an
// 800 × 600 client (drawing area 800 × 520 above the menu panel), the kernel,
// view control and cursor at their start values, a small test picture, and key
// scripts. A test that reads more keys than its script holds aborts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/program_reset.h"
#include "base/language.h"
#include "graphics/cursor_input.h"
#include "graphics/display_list.h"
#include "graphics/graphics_kernel.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/view_control.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "support/headless_screen.h"
#include "support/scripted_keys.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"
#include "ui/platform/device_ops.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/key_script.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"

namespace kelmira::test_support {

class ViewScreen : public testing::Test {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  // Drawing area and window 1 of that client.
  static constexpr int kAreaHeight = 520;

  // Times the test picture was drawn.
  static inline int pictures = 0;

  // The test picture: the frame, then a 400 × 300 rectangle with a corner at
  // the world origin, through the display list as every picture does.
  static void TestPicture() {
    ++pictures;
    graphics::DrawWindowFrame();
    graphics::SetDrawColor(15);
    graphics::BUF_CLEAR();
    graphics::BUF_NEWLINE(1);
    graphics::BUF_POINT(0, 0, 0);
    graphics::BUF_POINT(400, 0, 0);
    graphics::BUF_POINT(400, 300, 0);
    graphics::BUF_POINT(0, 300, 0);
    graphics::BUF_POINT(0, 0, 0);
    graphics::BUF_ENDLINE();
    graphics::OutputDisplayList();
  }

 protected:
  void SetUp() override {
    app::ResetProgramState();
    base::Language() = base::kEnglish;
    StartHeadlessScreen(kWidth, kHeight);
    platform::Ops().CloseDevice = KeyScriptUsedUp;
    ui::ComputeMenuLayout();
    graphics::InitViewControl();
    graphics::WID_RIS = TestPicture;
    graphics::DrawWindowFrame();
    pictures = 0;
  }

  void TearDown() override { app::ResetProgramState(); }

  // Queues a key script (the --keys format) for the code under test.
  static void Keys(std::string_view script) { QueueKeyScript(script); }

  static bool AllKeysRead() { return KeyScriptRead(); }

  static graphics::ViewState& View() { return graphics::TheViewState(); }

  // Plan view at one world unit per pixel with the world origin at the
  // centre of window 1.
  static void PlanView() {
    graphics::ViewState& v = View();
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    v.scaleX = v.scaleY = v.scaleZ = 1.0f;
    v.centreX = v.centreY = v.centreZ = 0.0f;
    graphics::SaveView(1, 0);
  }

  // Angle in degrees by which screen X is turned about world Z.
  static double TurnAboutZ() {
    const graphics::Vec3& r = View().ViewMatrix[0];
    return std::atan2(r.y, r.x) * 180.0 / 3.14159265358979323846;
  }

  static std::uint32_t ScreenPixel(int x, int y) {
    const platform::ScreenImage& s = platform::Raster().screen;
    return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) +
                    static_cast<std::size_t>(x)];
  }

  // The whole screen image, for before-and-after comparisons.
  static std::vector<std::uint32_t> ScreenCopy() {
    const auto& pixels = platform::Raster().screen.pixels;
    return {pixels.begin(), pixels.end()};
  }

  static std::uint32_t PaletteColour(int index) {
    return platform::Raster().Palette[static_cast<std::size_t>(index)].pixel;
  }

 private:
};

}  // namespace kelmira::test_support
