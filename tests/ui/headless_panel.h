// Test fixture for the menu panel on the headless screen: a fresh client area
// of a chosen size, the stroke font, reset menu state, and a key script. A test
// that reads more keys than its script holds aborts instead of ending quietly.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/program_reset.h"
#include "base/language.h"
#include "support/headless_screen.h"
#include "support/scripted_keys.h"
#include "ui/menu_keys.h"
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

class HeadlessPanel : public testing::Test {
 protected:
  void TearDown() override { app::ResetProgramState(); }

  void StartScreen(int width, int height, int language = base::kEnglish) {
    app::ResetProgramState();
    base::Language() = language;
    StartHeadlessScreen(width, height);
    platform::Ops().CloseDevice = KeyScriptUsedUp;
    ui::ComputeMenuLayout();
  }

  // Queues a key script (the --keys format) to be read by the code under test.
  void Keys(std::string_view script) { QueueKeyScript(script); }

  // True when every queued key has been read.
  static bool AllKeysRead() { return KeyScriptRead(); }

  static std::uint32_t ScreenPixel(int x, int y) {
    const platform::ScreenImage& s = platform::Raster().screen;
    return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) +
                    static_cast<std::size_t>(x)];
  }

  // Pixels in the rectangle that differ from `background`.
  static int InkIn(int left, int top, int right, int bottom, std::uint32_t background = 0) {
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) ink += ScreenPixel(x, y) != background ? 1 : 0;
    }
    return ink;
  }

 private:
};

}  // namespace kelmira::test_support
