// Line and span drawing of the software raster: clipping against the viewport,
// integer pixel stepping, the 2-D, exclusive-or and depth-tested lines, and
// the depth-tested horizontal span.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/platform/depth_drawing.h"
#include "ui/platform/pending_drawing.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_pixels.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/truncating_ramp.h"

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

// Steps along the major axis (x unless y changes more or x does not
// change) from the end with the smaller major coordinate; step i has minor =
// start + i·d/n and depth = start + i·dz/n (truncating). `plot(k, x, y, z,
// major)` gets k, the pixel's distance in steps from the segment's first
// point, so that patterns and the skipped first point do not depend on the
// direction. Only steps whose major coordinate lies within `limit` are
// visited.
template <class Plot>
void Step(const Segment& g, const Bounds& limit, Plot plot) {
  const Int dx = g.x2 - g.x1;
  const Int dy = g.y2 - g.y1;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy) && dx != 0;
  const bool swapped = xMajor ? dx < 0 : dy < 0;  // stepping from the second point
  const Int sx = swapped ? g.x2 : g.x1;
  const Int sy = swapped ? g.y2 : g.y1;
  const Int sz = swapped ? g.z2 : g.z1;
  const Int ex = swapped ? g.x1 : g.x2, ey = swapped ? g.y1 : g.y2;
  const Int n = xMajor ? ex - sx : ey - sy;
  const Int dMinor = xMajor ? ey - sy : ex - sx;
  const Int dz = (swapped ? g.z1 : g.z2) - sz;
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
  return {Int{x1} + s.viewLeft, Int{y1} + s.viewTop, z1,
          Int{x2} + s.viewLeft, Int{y2} + s.viewTop, z2};
}

bool Even(Int v) { return (v & 1) == 0; }

// PlotPixel with the screen's changed box and pen gathered in `trace`: a
// line's pixels mark the box once instead of pixel by pixel (the plotter
// writer draws every stroke of the capacity house this way).
[[gnu::always_inline]] inline void PlotTracedPixel(RasterState& s, ScreenTrace& trace, Int x, Int y,
                                                   std::uint32_t pixel) {
  if (!InViewport(s, x, y)) return;
  const Int slot = SlotOf(s, x, y);
  if (slot >= 0) s.ColorBuffer[slot] = pixel;
  trace.penSet = true;
  trace.pen = pixel;
  if (!StoreScreenPixel(s, x, y, pixel)) return;
  const int ix = static_cast<int>(x);
  const int iy = static_cast<int>(y);
  trace.Mark(ix, iy, ix, iy);
}

// Depth-tested pixel (x, y); colour 0 (no depth test) writes the far depth.
// Pixels outside the viewport, the client area or the buffers are passed
// over.
void DepthPixel(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, bool depthTest, Int x,
                Int y, std::int32_t z) {
  if (x < t.viewLeft || x > t.viewRight || y < t.viewTop || y > t.viewBottom) return;
  if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
  const Int slot = (t.height - 1 - y) * Int{t.width} + x;
  if (slot >= kBufferSlots) return;
  if (depthTest && t.depth[slot] > z) return;
  t.depth[slot] = depthTest ? z : kFarDepth;
  t.colour[slot] = pixel;
  if (t.drawThrough) spans::ScreenRun(t, trace, x, x, y, pixel);
}

// The style a depth-tested line is drawn in: 0 solid, 2 dotted, 1 dashed.
std::int8_t StyleCode(int lineStyle) {
  return static_cast<std::int8_t>(lineStyle == 0 ? 0 : lineStyle == 2 ? 2 : 1);
}

}  // namespace

void DrawDepthLine(const DrawTarget& t, ScreenTrace& trace, const DepthLine& line,
                   const RowShare& rows) {
  const auto& e = line.ends;
  Segment g{Int{e[0]} + t.viewLeft, Int{e[1]} + t.viewTop, e[2],
            Int{e[3]} + t.viewLeft, Int{e[4]} + t.viewTop, e[5]};
  // Clipping never moves a point out of the rows between the line's ends,
  // and no pixel is drawn outside the viewport's rows.
  if (!rows.Any(std::max<Int>(std::min(g.y1, g.y2), t.viewTop),
                std::min<Int>(std::max(g.y1, g.y2), t.viewBottom))) {
    return;
  }
  const Bounds view{t.viewLeft, t.viewTop, t.viewRight, t.viewBottom};
  if (!Clip(view, g)) return;
  const int style = line.style;
  Step(g, view, [&](Int k, Int px, Int py, Int pz, Int major) {
    if (k < 1) return;  // the first point belongs to the previous segment
    const bool drawn = style == 0   ? true
                       : style == 2 ? Even(major)
                                    : (k - 1) % 21 < 18;  // 18 drawn, 3 skipped
    if (drawn && rows.Has(py)) {
      DepthPixel(t, trace, line.pixel, line.depthTest, px, py, ClampDepth(pz));
    }
  });
}

}  // namespace platform::software

namespace platform {

using software::Int;

void Line(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  const std::uint32_t pixel = ThePen().colorPixel;
  software::Segment g = software::Absolute(s, x1, y1, 0, x2, y2, 0);
  if (x1 == x2 && y1 == y2) {
    software::PlotPixel(s, g.x1, g.y1, pixel);
    return;
  }
  if (!software::Clip(software::ViewportBounds(s), g)) return;
  const int style = ThePen().LineStyle;
  software::ScreenTrace trace;
  software::Step(g, software::ViewportBounds(s), [&](Int k, Int x, Int y, Int, Int major) {
    if (style == 0) {
      software::PlotTracedPixel(s, trace, x, y, pixel);
    } else if (style == 2) {
      if (k >= 1 && software::Even(major)) software::PlotTracedPixel(s, trace, x, y, pixel);
    } else if (k >= 1 && k % 9 != 0) {  // 8 drawn, 1 skipped
      software::PlotTracedPixel(s, trace, x, y, pixel);
    }
  });
  software::ApplyTrace(s, trace);
}

void XorLine(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  const std::uint32_t pen = ThePen().colorPixel;
  software::Segment g = software::Absolute(s, x1, y1, 0, x2, y2, 0);
  if (!software::Clip(software::ViewportBounds(s), g)) return;
  const bool solid = ThePen().LineStyle == 0;
  software::Step(g, software::ViewportBounds(s), [&](Int k, Int x, Int y, Int, Int) {
    if (solid || software::Even(k)) software::XorPixel(s, x, y, pen);
  });
}

void MoveTo3(int x, int y, std::int32_t z) {
  PenState& pen = ThePen();
  pen.curX = x;
  pen.curY = y;
  pen.curZ = z;
}

void LineTo3(int x, int y, std::int32_t z) {
  PenState& pen = ThePen();
  const int x1 = pen.curX, y1 = pen.curY;
  const std::int32_t z1 = pen.curZ;
  MoveTo3(x, y, z);
  if (x1 == x && y1 == y) return;
  const std::int8_t style = software::StyleCode(pen.LineStyle);
  if (pen.WriteMode == 0) {
    software::DrawWhenDue(
        software::DepthLine{{x1, y1, z1, x, y, z}, pen.colorPixel, pen.depthTest, style});
    return;
  }
  RasterState& s = Raster();
  software::Segment g = software::Absolute(s, x1, y1, z1, x, y, z);
  if (!software::Clip(software::ViewportBounds(s), g)) return;
  software::Step(g, software::ViewportBounds(s), [&](Int k, Int px, Int py, Int, Int) {
    if (k >= 1 && (style == 0 || k % 2 == 1)) software::XorPixel(s, px, py, pen.colorPixel);
  });
}

void HSpanZ(int x1, int y, std::int32_t z1, int x2, int y2, std::int32_t z2) {
  RasterState& s = Raster();
  const Int ay = Int{y} + s.viewTop;
  if (ay < s.viewTop || ay > s.viewBottom) return;
  software::ScreenTrace trace;
  software::spans::DepthSpan(software::TargetOf(s), trace, ThePen().colorPixel,
                             Int{x1} + s.viewLeft, ay, z1, Int{x2} + s.viewLeft, z2);
  software::ApplyTrace(s, trace);
}

void ScreenLine(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  if (x1 == x2 && y1 == y2) return;
  // A window-system line: the last point is not drawn; only the clip
  // rectangle of the drawing context limits it.
  const software::Segment g{x1, y1, 0, x2, y2, 0};
  const software::Bounds limit{std::max<Int>(s.clipLeft, 0), std::max<Int>(s.clipTop, 0),
                               std::min<Int>(s.clipRight, s.screen.width - 1),
                               std::min<Int>(s.clipBottom, s.screen.height - 1)};
  const Int dx = Int{x2} - x1, dy = Int{y2} - y1;
  const Int n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  const std::uint32_t pen = s.penPixel;
  software::Step(g, limit, [&](Int k, Int x, Int y, Int, Int) {
    if (k != n) software::PutScreen(s, x, y, pen);
  });
}

}  // namespace platform
