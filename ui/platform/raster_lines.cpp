// Line and span drawing of the software raster: clipping against the viewport,
// integer pixel stepping, the 2-D, exclusive-or and depth-tested lines, and
// the depth-tested horizontal span.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/platform/deferred_drawing.h"
#include "ui/platform/depth_lines.h"
#include "ui/platform/depth_spans.h"
#include "ui/platform/raster_pixels.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/software_raster.h"
#include "ui/platform/truncating_ramp.h"
#include "ui/platform/xor_points.h"

namespace platform::software {

namespace {

using Int = std::int64_t;

struct Segment {
  Int x1, y1, z1, x2, y2, z2;
};

struct Bounds {
  Int left, top, right, bottom;
};

Int NonZero(Int d) { return d == 0 ? 1 : d; }

// Moves the end points onto the viewport edges they cross, in a fixed order;
// the other coordinate and the depth are interpolated from the first point
// with truncating division. False when both points lie beyond one edge.
bool Clip(const Bounds& view, Segment& g) {
  const Int left = view.left, right = view.right, top = view.top, bottom = view.bottom;
  if ((g.x1 < left && g.x2 < left) || (g.x1 > right && g.x2 > right) ||
      (g.y1 < top && g.y2 < top) || (g.y1 > bottom && g.y2 > bottom)) {
    return false;
  }
  const auto atX = [&](Int edge, Int& y, Int& z, Int& x) {
    const Int d = NonZero(g.x2 - g.x1);
    const Int newY = g.y1 + (edge - g.x1) * (g.y2 - g.y1) / d;
    const Int newZ = g.z1 + (edge - g.x1) * (g.z2 - g.z1) / d;
    y = newY;
    z = newZ;
    x = edge;
  };
  const auto atY = [&](Int edge, Int& x, Int& z, Int& y) {
    const Int d = NonZero(g.y2 - g.y1);
    const Int newX = g.x1 + (edge - g.y1) * (g.x2 - g.x1) / d;
    const Int newZ = g.z1 + (edge - g.y1) * (g.z2 - g.z1) / d;
    x = newX;
    z = newZ;
    y = edge;
  };
  if (g.x1 < left) atX(left, g.y1, g.z1, g.x1);
  if (g.x1 > right) atX(right, g.y1, g.z1, g.x1);
  if (g.x2 < left) atX(left, g.y2, g.z2, g.x2);
  if (g.x2 > right) atX(right, g.y2, g.z2, g.x2);
  if (g.y1 < top) atY(top, g.x1, g.z1, g.y1);
  if (g.y1 > bottom) atY(bottom, g.x1, g.z1, g.y1);
  if (g.y2 < top) atY(top, g.x2, g.z2, g.y2);
  if (g.y2 > bottom) atY(bottom, g.x2, g.z2, g.y2);
  return true;
}

using spans::ClampDepth;

// Steps along the major axis from the end with the smaller major coordinate;
// step i has minor = start + i·d/n (truncating). `plot(k, x, y, z, major)`
// gets k, the pixel's distance in steps from the segment's first point, so
// that patterns and the skipped first point do not depend on the direction.
// Only steps whose major coordinate lies within `limit` are visited.
// The stepping of a segment: along the major axis (x unless y changes more
// or x does not change), from the end with the smaller major coordinate, n
// steps, the minor coordinate changing by dMinor and the depth by dz over
// them.
struct Stepping {
  bool xMajor = true;
  bool swapped = false;  // stepping from the segment's second point
  Int sx = 0, sy = 0, sz = 0;
  Int n = 0, dMinor = 0, dz = 0;
};

Stepping SteppingOf(const Segment& g) {
  const Int dx = g.x2 - g.x1;
  const Int dy = g.y2 - g.y1;
  Stepping p;
  p.xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy) && dx != 0;
  p.swapped = p.xMajor ? dx < 0 : dy < 0;
  p.sx = p.swapped ? g.x2 : g.x1;
  p.sy = p.swapped ? g.y2 : g.y1;
  p.sz = p.swapped ? g.z2 : g.z1;
  const Int ex = p.swapped ? g.x1 : g.x2, ey = p.swapped ? g.y1 : g.y2;
  p.n = p.xMajor ? ex - p.sx : ey - p.sy;
  p.dMinor = p.xMajor ? ey - p.sy : ex - p.sx;
  p.dz = (p.swapped ? g.z1 : g.z2) - p.sz;
  return p;
}

template <class Plot>
void Step(const Segment& g, const Bounds& limit, Plot plot) {
  const auto [xMajor, swapped, sx, sy, sz, n, dMinor, dz] = SteppingOf(g);
  const Int startMajor = xMajor ? sx : sy;
  const Int lowMajor = xMajor ? limit.left : limit.top;
  const Int highMajor = xMajor ? limit.right : limit.bottom;
  const Int first = std::max<Int>(0, lowMajor - startMajor);
  const Int last = std::min<Int>(n, highMajor - startMajor);
  if (first > last) return;
  // n is 0 only for a single point, whose ramps stay at 0.
  TruncatingRamp minorRamp(first, dMinor, NonZero(n));
  TruncatingRamp depthRamp(first, dz, NonZero(n));
  const Int startMinor = xMajor ? sy : sx;
  for (Int i = first; i <= last; ++i) {
    const Int minor = startMinor + minorRamp.Value();
    const Int z = sz + depthRamp.Value();
    const Int major = startMajor + i;
    const Int k = swapped ? n - i : i;
    if (xMajor) {
      plot(k, major, minor, z, major);
    } else {
      plot(k, minor, major, z, major);
    }
    minorRamp.Next();
    depthRamp.Next();
  }
}

Bounds ViewportBounds(const RasterState& s) {
  return {s.viewLeft, s.viewTop, s.viewRight, s.viewBottom};
}

Segment Absolute(const RasterState& s, int x1, int y1, Int z1, int x2, int y2, Int z2) {
  return {Int{x1} + s.viewLeft, Int{y1} + s.viewTop, z1, Int{x2} + s.viewLeft, Int{y2} + s.viewTop,
          z2};
}

bool Even(Int v) { return (v & 1) == 0; }

// Depth-tested pixel (x, y) at buffer slot `slot`, which it has; colour 0
// (no depth test) writes the far depth.
[[gnu::always_inline]] inline void DepthPixelAt(const DrawTarget& t, ScreenTrace& trace,
                                                std::uint32_t pixel, bool depthTest, Int x, Int y,
                                                Int slot, std::int32_t z) {
  if (depthTest && t.depth[slot] > z) return;
  t.depth[slot] = depthTest ? z : kFarDepth;
  t.colour[slot] = pixel;
  if (t.drawThrough) spans::ScreenPixel(t, trace, x, y, pixel);
}

// The same anywhere: pixels outside the viewport, the client area or the
// buffers are passed over.
[[gnu::always_inline]] inline void DepthPixel(const DrawTarget& t, ScreenTrace& trace,
                                              std::uint32_t pixel, bool depthTest, Int x, Int y,
                                              std::int32_t z) {
  if (x < t.viewLeft || x > t.viewRight || y < t.viewTop || y > t.viewBottom) return;
  if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
  const Int slot = (t.height - 1 - y) * Int{t.width} + x;
  if (slot >= kBufferSlots) return;
  DepthPixelAt(t, trace, pixel, depthTest, x, y, slot, z);
}

}  // namespace

void Line(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  Segment g = Absolute(s, x1, y1, 0, x2, y2, 0);
  if (x1 == x2 && y1 == y2) {
    PlotPixel(s, g.x1, g.y1);
    return;
  }
  if (!Clip(ViewportBounds(s), g)) return;
  const int style = s.LineStyle;
  Step(g, ViewportBounds(s), [&](Int k, Int x, Int y, Int, Int major) {
    if (style == 0) {
      PlotPixel(s, x, y);
    } else if (style == 2) {
      if (k >= 1 && Even(major)) PlotPixel(s, x, y);
    } else if (k >= 1 && k % 9 != 0) {  // 8 drawn, 1 skipped
      PlotPixel(s, x, y);
    }
  });
}

void XorLine(int x1, int y1, int x2, int y2) {
  // A single point (the grid's dots, tens of thousands a picture): the one
  // pixel the stepping would draw, if it lies inside the viewport, queued
  // after the points before it once the worker's drawing is done.
  if (x1 == x2 && y1 == y2) {
    if (detail::deferredPending && !XorPointsQueued()) FinishDeferredDrawing();
    RasterState& s = RasterNoWait();
    QueueXorPoint(s, Int{x1} + s.viewLeft, Int{y1} + s.viewTop);
    return;
  }
  RasterState& s = Raster();
  Segment g = Absolute(s, x1, y1, 0, x2, y2, 0);
  if (!Clip(ViewportBounds(s), g)) return;
  const bool solid = s.LineStyle == 0;
  Step(g, ViewportBounds(s), [&](Int k, Int x, Int y, Int, Int) {
    if (solid || Even(k)) XorPixel(s, x, y);
  });
}

namespace {

// Whether every pixel of the clipped segment lies within the viewport, the
// client area and the buffers: so its ends do, and every pixel between them
// lies between them.
bool WhollyInside(const DrawTarget& t, const Segment& g) {
  const Int left = std::max(t.viewLeft, 0), right = std::min(t.viewRight, t.width - 1);
  const Int top = std::max(t.viewTop, 0), bottom = std::min(t.viewBottom, t.height - 1);
  return g.x1 >= left && g.x1 <= right && g.x2 >= left && g.x2 <= right && g.y1 >= top &&
         g.y1 <= bottom && g.y2 >= top && g.y2 <= bottom &&
         Int{t.width} * t.height <= kBufferSlots;
}

// A solid segment wholly inside (above), step by step as Step and
// DepthPixel draw it: the same steps from the end with the smaller major
// coordinate, the same truncating minor coordinate and depth, the first point
// skipped; but x, y and the buffer slot are carried from step to step
// instead of being worked out and checked at each.
template <bool kShared>
void SolidSegmentInside(const DrawTarget& t, ScreenTrace& trace, const Segment& g,
                        std::uint32_t pixel, bool depthTest, const RowShare& rows) {
  const auto [xMajor, swapped, sx, sy, sz, n, dMinor, dz] = SteppingOf(g);
  if (n == 0) return;  // one point, the skipped first one
  Int x = sx;
  Int y = sy;
  // One step along the major axis, and the minor axis's step when its
  // running remainder passes n (every step when |dMinor| = n).
  const Int minorSign = dMinor < 0 ? -1 : 1;
  const Int minorStep = dMinor < 0 ? -dMinor : dMinor;
  const Int width = t.width;
  const Int majorX = xMajor ? 1 : 0, majorY = xMajor ? 0 : 1;
  const Int minorX = xMajor ? 0 : minorSign, minorY = xMajor ? minorSign : 0;
  const Int majorSlot = majorX - majorY * width;
  const Int minorSlot = minorX - minorY * width;
  Int slot = (t.height - 1 - y) * width + x;
  Int minorRest = 0;
  TruncatingRamp depthRamp(0, dz, n);
  const Int skipped = swapped ? n : 0;
  for (Int i = 0;; ++i) {
    if (i != skipped && (!kShared || rows.Has(y))) {
      DepthPixelAt(t, trace, pixel, depthTest, x, y, slot, ClampDepth(sz + depthRamp.Value()));
    }
    if (i == n) break;
    x += majorX;
    y += majorY;
    slot += majorSlot;
    minorRest += minorStep;
    if (minorRest >= n) {
      minorRest -= n;
      x += minorX;
      y += minorY;
      slot += minorSlot;
    }
    depthRamp.Next();
  }
}

// The line's pixels; with kShared only those on the rows of `rows`.
template <bool kShared>
void DepthSegment(const DrawTarget& t, ScreenTrace& trace, Segment g, std::uint32_t pixel,
                  bool depthTest, int style, const RowShare& rows) {
  if constexpr (kShared) {
    // Clipping never moves a point out of the rows between the line's ends,
    // and no pixel is drawn outside the viewport's rows.
    if (!rows.Any(std::max<Int>(std::min(g.y1, g.y2), t.viewTop),
                  std::min<Int>(std::max(g.y1, g.y2), t.viewBottom))) {
      return;
    }
  }
  const Bounds view{t.viewLeft, t.viewTop, t.viewRight, t.viewBottom};
  if (!Clip(view, g)) return;
  if (style == 0 && WhollyInside(t, g)) {
    SolidSegmentInside<kShared>(t, trace, g, pixel, depthTest, rows);
    return;
  }
  Step(g, view, [&](Int k, Int px, Int py, Int pz, Int major) {
    if (k < 1) return;  // the first point belongs to the previous segment
    const bool drawn = style == 0   ? true
                       : style == 2 ? Even(major)
                                    : (k - 1) % 21 < 18;  // 18 drawn, 3 skipped
    if (drawn && (!kShared || rows.Has(py))) {
      DepthPixel(t, trace, pixel, depthTest, px, py, ClampDepth(pz));
    }
  });
}

// The style a depth-tested line is drawn in: 0 solid, 2 dotted, 1 dashed.
std::int8_t StyleCode(int lineStyle) {
  return static_cast<std::int8_t>(lineStyle == 0 ? 0 : lineStyle == 2 ? 2 : 1);
}

}  // namespace

void LineTo3(int x, int y, std::int32_t z) {
  RasterState& s = RasterNoWait();
  const int x1 = s.curX, y1 = s.curY;
  const std::int32_t z1 = s.curZ;
  s.curX = x;
  s.curY = y;
  s.curZ = z;
  if (x1 == x && y1 == y) return;
  const std::int8_t style = StyleCode(s.LineStyle);
  if (s.WriteMode == 0) {
    DeferLine(x1, y1, z1, x, y, z, s.colorPixel, s.depthTest, style);
    return;
  }
  RasterState& r = Raster();
  Segment g = Absolute(r, x1, y1, z1, x, y, z);
  if (!Clip(ViewportBounds(r), g)) return;
  Step(g, ViewportBounds(r), [&](Int k, Int px, Int py, Int, Int) {
    if (k >= 1 && (style == 0 || k % 2 == 1)) XorPixel(r, px, py);
  });
}

void DrawDepthLine(const DrawTarget& t, ScreenTrace& trace, const DeferredLine& line,
                   const RowShare& rows) {
  const auto& e = line.ends;
  const Segment g{Int{e[0]} + t.viewLeft, Int{e[1]} + t.viewTop, e[2],
                  Int{e[3]} + t.viewLeft, Int{e[4]} + t.viewTop, e[5]};
  if (rows.All()) {
    DepthSegment<false>(t, trace, g, line.pixel, line.depthTest, line.style, rows);
  } else {
    DepthSegment<true>(t, trace, g, line.pixel, line.depthTest, line.style, rows);
  }
}

void HSpanZ(int x1, int y, std::int32_t z1, int x2, int y2, std::int32_t z2) {
  RasterState& s = Raster();
  const Int ay = Int{y} + s.viewTop;
  if (ay < s.viewTop || ay > s.viewBottom) return;
  ScreenTrace trace;
  spans::DepthSpan(TargetOf(s), trace, s.colorPixel, Int{x1} + s.viewLeft, ay, z1,
                   Int{x2} + s.viewLeft, z2);
  ApplyTrace(s, trace);
}

void ScreenLine(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  if (x1 == x2 && y1 == y2) return;
  // A window-system line: the last point is not drawn; only the clip
  // rectangle of the drawing context limits it.
  const Segment g{x1, y1, 0, x2, y2, 0};
  const Bounds limit{std::max<Int>(s.clipLeft, 0), std::max<Int>(s.clipTop, 0),
                     std::min<Int>(s.clipRight, s.screen.width - 1),
                     std::min<Int>(s.clipBottom, s.screen.height - 1)};
  const Int dx = Int{x2} - x1, dy = Int{y2} - y1;
  const Int n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  const std::uint32_t pen = s.penPixel;
  Step(g, limit, [&](Int k, Int x, Int y, Int, Int) {
    if (k != n) PutScreen(s, x, y, pen);
  });
}

}  // namespace platform::software
