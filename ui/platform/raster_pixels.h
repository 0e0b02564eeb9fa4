// Pixel-level helpers shared by the software raster's files: buffer indexing,
// screen writes through the clip rectangle, and the three pixel kinds.
#pragma once

#include <algorithm>
#include <cstdint>

#include "ui/platform/raster_state.h"

namespace platform::software {

// Buffer slot of absolute pixel (x, y), or -1 outside the client area or the
// buffers' capacity.
inline std::int64_t SlotOf(const RasterState& s, std::int64_t x, std::int64_t y) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return -1;
  const std::int64_t slot = (s.height - 1 - y) * static_cast<std::int64_t>(s.width) + x;
  return slot < kBufferSlots ? slot : -1;
}

inline bool InViewport(const RasterState& s, std::int64_t x, std::int64_t y) {
  return x >= s.viewLeft && x <= s.viewRight && y >= s.viewTop && y <= s.viewBottom;
}

// Screen pixel (x, y) set to `pixel` when it lies in the clip rectangle and
// on the screen; false when it does not. The changed box is the caller's.
inline bool StoreScreenPixel(RasterState& s, std::int64_t x, std::int64_t y, std::uint32_t pixel) {
  if (x < s.clipLeft || x > s.clipRight || y < s.clipTop || y > s.clipBottom) return false;
  ScreenImage& image = s.screen;
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
  image.pixels[static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)] = pixel;
  return true;
}

// A screen pixel drawn with a pen of `pixel`'s colour, through the clip rectangle.
inline void PutScreen(RasterState& s, std::int64_t x, std::int64_t y, std::uint32_t pixel) {
  s.penPixel = pixel;
  if (!StoreScreenPixel(s, x, y, pixel)) return;
  const int ix = static_cast<int>(x);
  const int iy = static_cast<int>(y);
  s.screen.MarkDirty(ix, iy, ix, iy);
}

// Two-dimensional pixel: colour buffer and screen in `pixel`.
inline void PlotPixel(RasterState& s, std::int64_t x, std::int64_t y, std::uint32_t pixel) {
  if (!InViewport(s, x, y)) return;
  const std::int64_t slot = SlotOf(s, x, y);
  if (slot >= 0) s.ColorBuffer[slot] = pixel;
  PutScreen(s, x, y, pixel);
}

// Exclusive-or pixel with `pen`, if it lies inside the viewport and the
// buffers: the screen follows the colour buffer, so drawing the same pixel
// twice restores both.
inline void XorPixel(RasterState& s, std::int64_t x, std::int64_t y, std::uint32_t pen) {
  if (!InViewport(s, x, y)) return;
  const std::int64_t slot = SlotOf(s, x, y);
  if (slot < 0) return;
  const std::uint32_t after = s.ColorBuffer[slot] ^ pen;
  s.ColorBuffer[slot] = after;
  PutScreen(s, x, y, after);
}

}  // namespace platform::software
