// A headless screen for tests and benchmarks: the device bound to an
// in-memory client area, the raster device and window set up as start-up
// sets them, and the stroke font loaded.
#pragma once

namespace kelmira::test_support {

// Binds the headless device with a width × height client area, clears the key
// stream and the raster state, and initialises palette, device, window,
// frame buffer and stroke font, in start-up's order.
void StartHeadlessScreen(int width, int height);

}  // namespace kelmira::test_support
