// Per-tile lower bounds of the depth buffer, so that a face lying wholly at or
// behind what a screen rectangle already shows can be passed over without
// testing its pixels one by one.
//
// Each tile of 8 × 8 client pixels keeps a depth no greater than any depth
// stored in it. Writes that raise depths (the depth test passed) only mark
// the tile stale; writes that lower them (colour 0, clears) lower the bound at
// once, so the bound always holds. A stale tile's bound is made exact again
// when a query needs it.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct RasterState;

class DepthTiles {
 public:
  static constexpr int kShift = 3;  // tiles of 8 × 8 pixels

  // Every tile of a `width` × `height` client area holds `depth` exactly.
  // An area larger than the buffers leaves the tiles unused: queries then
  // answer false.
  void Reset(int width, int height, std::int32_t depth);

  // Depths of row y, columns first … last (absolute pixels), have risen.
  void Raised(std::int64_t first, std::int64_t last, std::int64_t y) {
    if (!Covers(y)) return;
    first = first < 0 ? 0 : first;
    last = last >= width_ ? width_ - 1 : last;
    std::uint8_t* row = stale_.data() + (y >> kShift) * tilesX_;
    for (std::int64_t t = first >> kShift; t <= (last >> kShift); ++t) row[t] = 1;
  }

  // The depth at (x, y) has become `depth`, possibly lower than before.
  void Lowered(std::int64_t x, std::int64_t y, std::int32_t depth) {
    if (!Covers(y) || x < 0 || x >= width_) return;
    std::int32_t& low = low_[static_cast<std::size_t>((y >> kShift) * tilesX_ + (x >> kShift))];
    if (depth < low) low = depth;
  }

  // True when every stored depth of the rectangle (absolute pixels, inside
  // the client area) is at least `depth`.
  bool AllAtLeast(const RasterState& s, std::int64_t left, std::int64_t top, std::int64_t right,
                  std::int64_t bottom, std::int64_t depth);

 private:
  bool Covers(std::int64_t y) const { return y >= 0 && y < height_; }
  std::int32_t ExactLow(const RasterState& s, std::int64_t tx, std::int64_t ty) const;

  int width_ = 0;
  int height_ = 0;  // 0 while unused
  std::int64_t tilesX_ = 0;
  std::vector<std::int32_t> low_;
  std::vector<std::uint8_t> stale_;
};

}  // namespace platform
