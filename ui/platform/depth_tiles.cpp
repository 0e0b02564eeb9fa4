// Per-tile depth bounds; see depth_tiles.h.
#include "ui/platform/depth_tiles.h"

#include <algorithm>

#include "ui/platform/raster_state.h"

namespace platform {

// Sizes are multiplied in 64 bits so a large width × height cannot overflow int. A non-positive
// size or more pixels than kBufferSlots empties both vectors and sets height_ to 0, which makes
// every later AllAtLeast answer false.
void DepthTiles::Reset(int width, int height, std::int32_t depth) {
  const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
  if (width <= 0 || height <= 0 || pixels > kBufferSlots) {
    width_ = height_ = 0;
    tilesX_ = 0;
    low_.clear();
    stale_.clear();
    return;
  }
  width_ = width;
  height_ = height;
  // Tile columns round up: a width of 8 gives 1 tile and a width of 1281 gives ((1280 >> 3) + 1) =
  // 161, the last tile only partly covered.
  tilesX_ = ((width - 1) >> kShift) + 1;
  const std::size_t tiles = static_cast<std::size_t>(tilesX_ * (((height - 1) >> kShift) + 1));
  low_.assign(tiles, depth);
  stale_.assign(tiles, 0);
}

// Rows are stored bottom row first, so row y starts at (height_ − 1 − y) · width_. The scan is cut
// at the right and bottom edges of the client area for partial tiles, and it is seeded from the
// tile's first pixel.
std::int32_t DepthTiles::ExactLow(const RasterState& s, std::int64_t tx, std::int64_t ty) const {
  const std::int64_t x0 = tx << kShift;
  const std::int64_t x1 = std::min<std::int64_t>(x0 + (1 << kShift), width_);
  const std::int64_t y0 = ty << kShift;
  const std::int64_t y1 = std::min<std::int64_t>(y0 + (1 << kShift), height_);
  std::int32_t low = s.DepthBuffer[static_cast<std::size_t>((height_ - 1 - y0) * width_ + x0)];
  for (std::int64_t y = y0; y < y1; ++y) {
    const std::int32_t* row = s.DepthBuffer.data() + (height_ - 1 - y) * width_;
    for (std::int64_t x = x0; x < x1; ++x) low = std::min(low, row[x]);
  }
  return low;
}

bool DepthTiles::AllAtLeast(const RasterState& s, std::int64_t left, std::int64_t top,
                            std::int64_t right, std::int64_t bottom, std::int64_t depth) {
  // A client size that differs from the one given to Reset answers false, because the tile layout
  // no longer matches the buffer.
  if (height_ == 0 || width_ != s.width || height_ != s.height) return false;
  for (std::int64_t ty = top >> kShift; ty <= (bottom >> kShift); ++ty) {
    for (std::int64_t tx = left >> kShift; tx <= (right >> kShift); ++tx) {
      const std::size_t t = static_cast<std::size_t>(ty * tilesX_ + tx);
      // A bound already at least `depth` settles the whole tile without reading pixels. A fresh
      // tile below `depth` is exact, so the answer is false at once, and only stale tiles are
      // rescanned.
      if (low_[t] >= depth) continue;
      if (!stale_[t]) return false;
      low_[t] = ExactLow(s, tx, ty);
      // The exact minimum replaces the bound and clears the stale mark, so later queries reuse it
      // until Raised marks the tile again.
      stale_[t] = 0;
      if (low_[t] < depth) return false;
    }
  }
  return true;
}

}  // namespace platform
