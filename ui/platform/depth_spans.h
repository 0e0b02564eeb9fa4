// Depth-tested spans of the software raster, drawn into a fixed target: the
// buffers, viewport and screen taken from the raster state when the drawing
// was issued. The same code serves spans drawn at once and spans drawn later
// by the drawing worker, which must not read the state the program goes on
// changing.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <limits>

#include "ui/platform/raster_state.h"

namespace platform::software {

// Where depth-tested drawing goes; unchanged while deferred drawing is pending.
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
// of 32 (a face's rows mostly fall in one band, so one thread sets it up),
// and of every 64 bands the program's thread takes `mainBands`, spread
// evenly, the worker the rest; spread out, both threads meet the parts of
// the picture in the order they are drawn. Each pixel has one writer, and
// each writer keeps the order of the operations, so the picture is the same
// however the rows are shared. Rows are absolute.
class RowShare {
 public:
  static constexpr int kBandShift = 5;
  static constexpr int kBands = 64;

  RowShare() = default;  // every row
  RowShare(int mainBands, bool main) : all_(false) {
    for (int b = 0; b < kBands; ++b) {
      const bool mains = (b + 1) * mainBands / kBands != b * mainBands / kBands;
      if (mains == main) owned_ |= std::uint64_t{1} << b;
    }
  }

  bool All() const { return all_; }

  bool Has(std::int64_t y) const {
    return all_ || ((owned_ >> ((y >> kBandShift) & (kBands - 1))) & 1u) != 0;
  }

  // Whether any row of low … high is in this share: the bands from low's to
  // high's, turned to where low's band lies among the 64.
  bool Any(std::int64_t low, std::int64_t high) const {
    if (low > high) return false;
    if (all_) return true;
    const std::int64_t bands = (high >> kBandShift) - (low >> kBandShift) + 1;
    if (bands >= kBands) return owned_ != 0;
    const std::uint64_t span = (std::uint64_t{1} << bands) - 1;
    return (std::rotl(span, static_cast<int>((low >> kBandShift) & (kBands - 1))) & owned_) != 0;
  }

  // f(first, last) for each run of consecutive rows of this share within
  // low … high, top run first.
  template <class F>
  void ForEachRun(std::int64_t low, std::int64_t high, F f) const {
    if (all_) {
      if (low <= high) f(low, high);
      return;
    }
    std::int64_t runStart = 0;
    bool inRun = false;
    for (std::int64_t y = low; y <= high;) {
      const std::int64_t bandLast = std::min(((y >> kBandShift) + 1) * (1 << kBandShift) - 1, high);
      const bool has = Has(y);
      if (has && !inRun) runStart = y;
      if (!has && inRun) f(runStart, y - 1);
      inRun = has;
      y = bandLast + 1;
    }
    if (inRun) f(runStart, high);
  }

 private:
  bool all_ = true;
  std::uint64_t owned_ = 0;  // bit b: band b is in this share
};

inline DrawTarget TargetOf(RasterState& s) {
  return {s.DepthBuffer.data(), s.ColorBuffer.data(), s.width,     s.height,
          s.viewLeft,           s.viewTop,            s.viewRight, s.viewBottom,
          s.DrawThrough != 0,   s.screen.pixels.data(), s.screen.width, s.screen.height,
          s.clipLeft,           s.clipTop,            s.clipRight, s.clipBottom};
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

// Screen pixel (x, y) in `pixel`, through the clip rectangle: ScreenRun of
// one pixel, inlined where lines draw pixel by pixel.
[[gnu::always_inline]] inline void ScreenPixel(const DrawTarget& t, ScreenTrace& trace, Int x,
                                               Int y, std::uint32_t pixel) {
  trace.penSet = true;
  trace.pen = pixel;
  if (y < t.clipTop || y > t.clipBottom || y < 0 || y >= t.screenHeight) return;
  if (x < t.clipLeft || x > t.clipRight || x < 0 || x >= t.screenWidth) return;
  t.screen[static_cast<std::size_t>(y) * t.screenWidth + x] = pixel;
  trace.Mark(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x), static_cast<int>(y));
}

// Depths are 32-bit, so |dz| < 2³² and i·|dz| stays within 2⁴⁸ for steps up
// to this many pixels, which the reciprocal quotient below relies on.
inline constexpr Int kReciprocalSteps = Int{1} << 16;

// 1/n for the span widths that occur on screens, computed once.
inline double Reciprocal(Int n) {
  static const std::array<double, 4096> table = [] {
    std::array<double, 4096> r{};
    for (std::size_t i = 1; i < r.size(); ++i) r[i] = 1.0 / static_cast<double>(i);
    return r;
  }();
  return n < static_cast<Int>(table.size()) ? table[static_cast<std::size_t>(n)]
                                             : 1.0 / static_cast<double>(n);
}

// za + trunc(i·dz / dx) for i = first, first + 1, … with a multiplication by
// a reciprocal instead of a division a pixel. For a = i·|dz| ≥ 0 the value
// (a + ½)/dx lies at least ½/dx from every integer and has the same integer
// part as a/dx; a·(1/dx) + ½/dx in doubles differs from it by less than 2⁻⁵¹
// of its size, under ⅛/dx while a ≤ 2⁴⁸, so truncating it gives trunc(a/dx)
// exactly. Every a is an integer below 2⁴⁸ and so exact in a double. A
// falling depth is the mirror image: i·dz·(1/dx) − ½/dx truncates towards
// zero to −trunc(a/dx), so the sign rides in the step and the half.
class SpanDepths {
 public:
  SpanDepths(Int za, Int dz, Int dx, Int first)
      : za_(za),
        step_(static_cast<double>(dz)),
        product_(static_cast<double>(first) * step_),
        reciprocal_(Reciprocal(dx)),
        half_(dz < 0 ? -0.5 * reciprocal_ : 0.5 * reciprocal_) {}
  Int operator()() {
    const Int q = static_cast<Int>(product_ * reciprocal_ + half_);
    product_ += step_;
    return za_ + q;
  }

 private:
  Int za_;
  double step_, product_, reciprocal_, half_;
};

// The same values with one truncating division each, for steps beyond
// kReciprocalSteps.
class DividedDepths {
 public:
  DividedDepths(Int za, Int dz, Int dx, Int first) : za_(za), dz_(dz), dx_(dx), i_(first) {}
  Int operator()() { return za_ + i_++ * dz_ / dx_; }

 private:
  Int za_, dz_, dx_, i_;
};

// Pixels low … high of screen row ay, whose buffer row starts at `rowBase`;
// depthAt() gives each pixel's depth in turn from low on.
template <class DepthAt>
[[gnu::always_inline]] inline void FillRow(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, Int rowBase, Int ay,
             Int low, Int high, DepthAt depthAt) {
  std::int32_t* const depths = t.depth + rowBase;
  std::uint32_t* const colours = t.colour + rowBase;
  if (!t.drawThrough) {
    for (Int x = low; x <= high; ++x) {
      const Int depth = depthAt();
      if (depth > depths[x]) {
        depths[x] = ClampDepth(depth);
        colours[x] = pixel;
      }
    }
    return;
  }
  // Drawn through: each run of nearer pixels also goes to the screen.
  Int runStart = -1;
  for (Int x = low; x <= high; ++x) {
    const Int depth = depthAt();
    if (depth <= depths[x]) {
      if (runStart >= 0) ScreenRun(t, trace, runStart, x - 1, ay, pixel);
      runStart = -1;
      continue;
    }
    depths[x] = ClampDepth(depth);
    colours[x] = pixel;
    if (runStart < 0) runStart = x;
  }
  if (runStart >= 0) ScreenRun(t, trace, runStart, high, ay, pixel);
}

// A depth-tested span between absolute columns ax1 and ax2 on absolute row
// ay, which lies within the viewport and the client area: clamped to the
// viewport's columns, ordered left to right, and the depth at pixel x is
// z1 + (x − x1 + 1)·dz / dx (the first pixel carries one step). Inlined
// into the triangle loop, where it runs for every row.
[[gnu::always_inline]] inline void RowSpan(const DrawTarget& t, ScreenTrace& trace,
                                           std::uint32_t pixel, Int ax1, Int ay, Int z1, Int ax2,
                                           Int z2) {
  if ((ax1 < t.viewLeft && ax2 < t.viewLeft) || (ax1 > t.viewRight && ax2 > t.viewRight)) return;
  ax1 = std::clamp<Int>(ax1, t.viewLeft, t.viewRight);
  ax2 = std::clamp<Int>(ax2, t.viewLeft, t.viewRight);
  if (ax1 > ax2) {
    std::swap(ax1, ax2);
    std::swap(z1, z2);
  }
  // Pixels outside the client area or the buffers are passed over; the rest
  // of the span lies within columns low … high of one buffer row.
  const Int rowBase = (t.height - 1 - ay) * Int{t.width};
  const Int low = std::max<Int>(ax1, 0);
  const Int high = std::min({ax2, Int{t.width} - 1, Int{kBufferSlots} - 1 - rowBase});
  if (low > high) return;
  if (ax1 == ax2) {
    // One pixel: dx counts as 1, so the pixel carries the whole step to z2.
    FillRow(t, trace, pixel, rowBase, ay, low, high, [z2] { return z2; });
    return;
  }
  const Int dx = ax2 - ax1;
  const Int dz = z2 - z1;
  const Int first = low - ax1 + 1;
  if (high - ax1 + 1 <= kReciprocalSteps) {
    FillRow(t, trace, pixel, rowBase, ay, low, high, SpanDepths(z1, dz, dx, first));
  } else {
    FillRow(t, trace, pixel, rowBase, ay, low, high, DividedDepths(z1, dz, dx, first));
  }
}

// The same on a row already within the viewport but perhaps outside the
// client area, whose pixels are then passed over.
inline void DepthSpan(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, Int ax1, Int ay,
                      Int z1, Int ax2, Int z2) {
  if (ay < 0 || ay >= t.height) return;
  RowSpan(t, trace, pixel, ax1, ay, z1, ax2, z2);
}

}  // namespace spans

}  // namespace platform::software
