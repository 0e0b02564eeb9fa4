// Test fixture: the headless back end bound with a small client area, raster
// and input state reset, plus readers of the three images.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/window.h"

namespace platform::testing {

// Everything depth-tested drawing leaves behind: both buffers, the screen,
// the pen the screen side is left with and the changed box.
struct RasterSnapshot {
  std::vector<std::uint32_t> colour;
  std::vector<std::int32_t> depth;
  std::vector<std::uint32_t> screen;
  std::uint32_t pen = 0;
  int dirty[4] = {};

  bool operator==(const RasterSnapshot& o) const {
    return colour == o.colour && depth == o.depth && screen == o.screen && pen == o.pen &&
           std::equal(dirty, dirty + 4, o.dirty);
  }
};

// Taken after any pending drawing has ended.
inline RasterSnapshot TakeRasterSnapshot() {
  const RasterState& s = Raster();
  RasterSnapshot r;
  const std::size_t pixels = static_cast<std::size_t>(s.width) * s.height;
  r.colour.assign(s.ColorBuffer.data(), s.ColorBuffer.data() + pixels);
  r.depth.assign(s.DepthBuffer.data(), s.DepthBuffer.data() + pixels);
  r.screen.assign(s.screen.pixels.begin(), s.screen.pixels.end());
  r.pen = s.penPixel;
  const int dirty[4] = {s.screen.dirtyLeft, s.screen.dirtyTop, s.screen.dirtyRight,
                        s.screen.dirtyBottom};
  std::copy(dirty, dirty + 4, r.dirty);
  return r;
}

class HeadlessTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;

  void SetUp() override {
    BindHeadlessDevice(kWidth, kHeight);
    ResetRasterState(kWidth, kHeight);
    ResetInputState();
    InitPalette();
    OpenWindow();
    InitDevice();
    ResetFrameBuffer();
  }

  static std::uint32_t Pixel(int index) { return Raster().Palette[index].pixel; }
  // Colour buffer at client pixel (x, y), through the bottom-up layout.
  static std::uint32_t Buffer(int x, int y) {
    const RasterState& s = Raster();
    return s.ColorBuffer[static_cast<std::size_t>(s.height - 1 - y) * s.width + x];
  }
  static std::int32_t Depth(int x, int y) {
    const RasterState& s = Raster();
    return s.DepthBuffer[static_cast<std::size_t>(s.height - 1 - y) * s.width + x];
  }
  static std::uint32_t Screen(int x, int y) {
    const ScreenImage& image = Raster().screen;
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
  }
  static void FillScreen(std::uint32_t value) {
    for (auto& p : Raster().screen.pixels) p = value;
  }
};

}  // namespace platform::testing
