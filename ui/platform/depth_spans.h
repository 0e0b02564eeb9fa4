// Depth-tested spans of the software raster, drawn into a fixed target: the
// buffers, viewport and screen taken from the raster state when the drawing
// was issued. The same code serves spans drawn at once and spans drawn while
// the program goes on (pending_drawing.h), which must not read the state the
// program goes on changing.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>

#include "ui/platform/raster_state.h"
#include "ui/platform/truncating_ramp.h"

namespace platform::software {

// Where depth-tested drawing goes; unchanged while drawing is pending.
struct DrawTarget {
  std::int32_t* depth = nullptr;  // buffer slot 0
  std::uint32_t* colour = nullptr;
  int width = 1;  // client size the buffers are laid out for
  int height = 1;
  int viewLeft = 0, viewTop = 0, viewRight = 0, viewBottom = 0;
  bool drawThrough = true;
  std::uint32_t* screen = nullptr;  // screen image, top row first
  int screenWidth = 1, screenHeight = 1;
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};

// The rows one thread draws while two share the drawing: rows go in bands
// of 32 (a face's rows mostly fall in one band, so one thread sets it up);
// of every three bands the program's thread draws the first and the worker
// the other two, as the program's thread also projects and shades the faces.
// Every row belongs to exactly one of the two, and each keeps the order of
// the operations, so the picture is the same however the rows are shared.
// Rows are absolute.
class RowShare {
 public:
  static constexpr int kBandShift = 5;
  static constexpr int kCycle = 3;

  RowShare() = default;  // every row
  explicit RowShare(bool program) : all_(false), program_(program) {}

  bool All() const { return all_; }

  bool Has(std::int64_t y) const { return all_ || OwnsBand(y >> kBandShift); }

  // Whether any row of low … high is in this share: a range over a whole
  // cycle of bands has rows of both threads.
  bool Any(std::int64_t low, std::int64_t high) const {
    if (low > high) return false;
    if (all_) return true;
    const std::int64_t first = low >> kBandShift;
    const std::int64_t last = std::min(high >> kBandShift, first + kCycle - 1);
    for (std::int64_t band = first; band <= last; ++band) {
      if (OwnsBand(band)) return true;
    }
    return false;
  }

  // f(first, last) for each run of consecutive rows of this share within
  // low … high, top run first.
  template <class F>
  void ForEachRun(std::int64_t low, std::int64_t high, F f) const {
    if (all_) {
      if (low <= high) f(low, high);
      return;
    }
    for (std::int64_t y = low; y <= high;) {
      const std::int64_t bandLast = std::min(((y >> kBandShift) + 1) * (1 << kBandShift) - 1, high);
      if (Has(y)) f(y, bandLast);
      y = bandLast + 1;
    }
  }

 private:
  bool OwnsBand(std::int64_t band) const { return (band % kCycle == 0) == program_; }

  bool all_ = true;
  bool program_ = false;
};

inline DrawTarget TargetOf(RasterState& s) {
  return {s.DepthBuffer.data(),
          s.ColorBuffer.data(),
          s.width,
          s.height,
          s.viewLeft,
          s.viewTop,
          s.viewRight,
          s.viewBottom,
          s.DrawThrough != 0,
          s.screen.pixels.data(),
          s.screen.width,
          s.screen.height,
          s.clipLeft,
          s.clipTop,
          s.clipRight,
          s.clipBottom};
}

// What depth-tested drawing did to the screen side: the colour of the last
// pen it drew with and the box of screen pixels it changed.
struct ScreenTrace {
  bool penSet = false;
  std::uint32_t pen = 0;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

  void Mark(int x1, int y1, int x2, int y2) {
    left = std::min(left, x1);
    top = std::min(top, y1);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
  }
  bool Changed() const { return left <= right; }
};

// The trace's results in the state, as if its drawing had been done there.
inline void ApplyTrace(RasterState& s, const ScreenTrace& trace) {
  if (trace.penSet) s.penPixel = trace.pen;
  if (trace.Changed()) s.screen.MarkDirty(trace.left, trace.top, trace.right, trace.bottom);
}

namespace spans {

using Int = std::int64_t;

inline std::int32_t ClampDepth(Int z) {
  return static_cast<std::int32_t>(std::clamp<Int>(z, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

// Screen pixels first … last of row y in `pixel`, through the clip rectangle.
inline void ScreenRun(const DrawTarget& t, ScreenTrace& trace, Int first, Int last, Int y,
                      std::uint32_t pixel) {
  trace.penSet = true;
  trace.pen = pixel;
  if (y < t.clipTop || y > t.clipBottom || y < 0 || y >= t.screenHeight) return;
  first = std::max<Int>({first, t.clipLeft, 0});
  last = std::min<Int>({last, t.clipRight, t.screenWidth - 1});
  if (first > last) return;
  std::uint32_t* row = t.screen + static_cast<std::size_t>(y) * t.screenWidth;
  std::fill(row + first, row + last + 1, pixel);
  trace.Mark(static_cast<int>(first), static_cast<int>(y), static_cast<int>(last),
             static_cast<int>(y));
}

// A depth-tested span between absolute columns ax1 and ax2 on absolute row
// ay, which lies within the viewport: clamped to the viewport's columns,
// ordered left to right, and the depth at pixel x is z1 + (x − x1 + 1)·dz /
// dx with truncating division (the first pixel carries one step; a single
// pixel carries the whole step to z2). Pixels outside the client area or the
// buffers are passed over; nearer pixels go to both buffers and, drawn
// through, in runs to the screen.
inline void DepthSpan(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, Int ax1, Int ay,
                      Int z1, Int ax2, Int z2) {
  if (ay < 0 || ay >= t.height) return;
  if ((ax1 < t.viewLeft && ax2 < t.viewLeft) || (ax1 > t.viewRight && ax2 > t.viewRight)) return;
  ax1 = std::clamp<Int>(ax1, t.viewLeft, t.viewRight);
  ax2 = std::clamp<Int>(ax2, t.viewLeft, t.viewRight);
  if (ax1 > ax2) {
    std::swap(ax1, ax2);
    std::swap(z1, z2);
  }
  const Int rowBase = (t.height - 1 - ay) * Int{t.width};
  const Int low = std::max<Int>(ax1, 0);
  const Int high = std::min({ax2, Int{t.width} - 1, Int{kBufferSlots} - 1 - rowBase});
  if (low > high) return;
  const Int dx = std::max<Int>(ax2 - ax1, 1);
  TruncatingRamp depth(low - ax1 + 1, z2 - z1, dx);
  std::int32_t* const depths = t.depth + rowBase;
  std::uint32_t* const colours = t.colour + rowBase;
  Int runStart = -1;
  for (Int x = low; x <= high; ++x) {
    const Int z = z1 + depth.Value();
    depth.Next();
    if (z <= depths[x]) {
      if (runStart >= 0 && t.drawThrough) ScreenRun(t, trace, runStart, x - 1, ay, pixel);
      runStart = -1;
      continue;
    }
    depths[x] = ClampDepth(z);
    colours[x] = pixel;
    if (runStart < 0) runStart = x;
  }
  if (runStart >= 0 && t.drawThrough) ScreenRun(t, trace, runStart, high, ay, pixel);
}

}  // namespace spans

}  // namespace platform::software
