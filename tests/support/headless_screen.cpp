// Headless screen set-up; see headless_screen.h.
#include "support/headless_screen.h"

#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"

namespace kelmira::test_support {

void StartHeadlessScreen(int width, int height) {
  // Only the binding and the raster reset take the size; they get the same width and height so the
  // client area and raster state agree. The calls below follow start-up's order.
  platform::BindHeadlessDevice(width, height);
  platform::ResetInputState();
  platform::ResetRasterState(width, height);
  platform::InitPalette();
  platform::InitDevice();
  platform::OpenWindow();
  platform::ResetFrameBuffer();
  platform::InitStrokeFont();
}

}  // namespace kelmira::test_support
