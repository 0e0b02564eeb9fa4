// The scanlines of a filled triangle: which rows, and the ends of each row's
// span, as FillTriangleZ in raster_device.h has them. The spans go to a sink,
// which draws them at once or hands them to the drawing worker.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/platform/depth_spans.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/truncating_ramp.h"

namespace platform::software {

namespace triangle_rows {

using Int = std::int64_t;

// x and depth along the edge from a to b, row by row from row y0 on: each is
// va + trunc((y − ya)·(vb − va) / h) with a zero-height edge counted as one
// row high, stepped without dividing.
class EdgeWalk {
 public:
  EdgeWalk(const DepthPoint& a, const DepthPoint& b, Int y0)
      : ax_(a.x),
        az_(a.z),
        x_(y0 - a.y, Int{b.x} - a.x, Height(a, b)),
        z_(y0 - a.y, Int{b.z} - a.z, Height(a, b)) {}
  // Truncated to 32 bits as the drawing coordinates of a span are.
  Int X() const { return static_cast<int>(ax_ + x_.Value()); }
  Int Z() const { return static_cast<std::int32_t>(az_ + z_.Value()); }
  void Next() {
    x_.Next();
    z_.Next();
  }

 private:
  static Int Height(const DepthPoint& a, const DepthPoint& b) {
    return b.y == a.y ? 1 : Int{b.y} - a.y;
  }
  Int ax_, az_;
  TruncatingRamp x_, z_;
};

// The same values from doubles: (i·|d| + ½)/h lies at least ½/h from every
// integer and truncates to trunc(i·|d|/h); in doubles its error stays under
// ⅛/h while i·|d| ≤ 2⁴⁸ (as for span depths), so the truncation is exact; a
// falling value is the mirror image, (i·d − ½)/h truncated towards zero.
// Usable when the edge's height times its largest difference is within that.
// These are the edge's constants; row y has i = y − ay.
struct EdgeSlopes {
  Int ax = 0, az = 0, ay = 0;
  double reciprocal = 1.0, xStep = 0, zStep = 0, xHalf = 0.5, zHalf = 0.5;

  static EdgeSlopes Of(const DepthPoint& a, const DepthPoint& b) {
    EdgeSlopes e;
    const Int h = b.y == a.y ? 1 : Int{b.y} - a.y;
    e.ax = a.x;
    e.az = a.z;
    e.ay = a.y;
    e.reciprocal = spans::Reciprocal(h);
    e.xStep = static_cast<double>(Int{b.x} - a.x);
    e.zStep = static_cast<double>(Int{b.z} - a.z);
    e.xHalf = b.x < a.x ? -0.5 * e.reciprocal : 0.5 * e.reciprocal;
    e.zHalf = b.z < a.z ? -0.5 * e.reciprocal : 0.5 * e.reciprocal;
    return e;
  }
  static bool Fit(const DepthPoint& a, const DepthPoint& b) {
    const Int h = b.y == a.y ? 1 : Int{b.y} - a.y;
    const Int dx = Int{b.x} - a.x, dz = Int{b.z} - a.z;
    const Int d = std::max(dx < 0 ? -dx : dx, dz < 0 ? -dz : dz);
    return h <= kLimit && d <= kLimit && static_cast<__int128>(h) * d <= kLimit;
  }

 private:
  static constexpr Int kLimit = Int{1} << 48;
};

class FastEdgeWalk {
 public:
  FastEdgeWalk(const DepthPoint& a, const DepthPoint& b, Int y0) : e_(EdgeSlopes::Of(a, b)) {
    const auto i0 = static_cast<double>(y0 - a.y);
    xProduct_ = i0 * e_.xStep;
    zProduct_ = i0 * e_.zStep;
  }
  Int X() const {
    return static_cast<int>(e_.ax + static_cast<Int>(xProduct_ * e_.reciprocal + e_.xHalf));
  }
  Int Z() const {
    return static_cast<std::int32_t>(e_.az +
                                     static_cast<Int>(zProduct_ * e_.reciprocal + e_.zHalf));
  }
  void Next() {
    xProduct_ += e_.xStep;
    zProduct_ += e_.zStep;
  }

 private:
  EdgeSlopes e_;
  double xProduct_ = 0, zProduct_ = 0;
};

// Walks the rows of a sorted triangle with one kind of edge walk; each row
// goes to sink(y, x1, z1, x2, z2) in drawing coordinates, rows in order.
template <class Walk, class Sink>
void WalkRows(const DepthPoint& a, const DepthPoint& b, const DepthPoint& c, Int firstRow,
              Int lastRow, const Sink& sink) {
  const auto walk = [&](Walk& edge, Walk& along, Int from, Int to) {
    for (Int y = from; y <= to; ++y) {
      sink(y, edge.X(), edge.Z(), along.X(), along.Z());
      edge.Next();
      along.Next();
    }
  };
  // Upper half: rows from the top corner to the middle one; lower half: from
  // one past the middle to the bottom; the long edge top–bottom serves both.
  const Int upperTop = std::max<Int>(a.y, firstRow);
  const Int middle = std::min<Int>(b.y, lastRow);
  if (upperTop <= middle) {
    Walk upper(a, b, upperTop);
    Walk along(a, c, upperTop);
    walk(upper, along, upperTop, middle);
  }
  const Int lowerTop = std::max<Int>(Int{b.y} + 1, firstRow);
  const Int bottom = std::min<Int>(c.y, lastRow);
  if (lowerTop <= bottom) {
    Walk lower(b, c, lowerTop);
    Walk along(a, c, lowerTop);
    walk(lower, along, lowerTop, bottom);
  }
}

}  // namespace triangle_rows

// The runs of rows of triangle v that can draw anything in target t, rows
// kept within 0 … maxY and, of those, the ones in `rows`: run(a, b, c,
// firstRow, lastRow, fast) for each, top run first, with the corners sorted
// by y and rows in drawing coordinates; `fast` tells that every edge fits
// EdgeSlopes.
template <class Run>
void ForEachTriangleRun(const DrawTarget& t, int maxY, std::array<DepthPoint, 3> v,
                        const RowShare& rows, Run run) {
  using triangle_rows::Int;
  if (std::all_of(v.begin(), v.end(), [](const DepthPoint& p) { return p.y < 0; })) return;
  if (std::all_of(v.begin(), v.end(), [&](const DepthPoint& p) { return p.y > maxY; })) return;
  // Rows 0 … maxY, of which spans keep only those inside the viewport and
  // the client area; the others draw nothing, so the walk passes them over.
  // Triangles wholly in another thread's rows are passed over before
  // anything is set up.
  const Int top = std::min({v[0].y, v[1].y, v[2].y});
  const Int bottom = std::max({v[0].y, v[1].y, v[2].y});
  const Int clippedTop = std::max<Int>({0, -Int{t.viewTop}, top});
  const Int clippedBottom =
      std::min<Int>({maxY, Int{t.viewBottom} - t.viewTop, Int{t.height} - 1 - t.viewTop, bottom});
  if (clippedTop > clippedBottom) return;
  if (!rows.Any(clippedTop + t.viewTop, clippedBottom + t.viewTop)) return;
  // Sorted by y, keeping the given order of equal rows.
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  if (v[2].y < v[1].y) std::swap(v[1], v[2]);
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  using triangle_rows::EdgeSlopes;
  const bool fast = EdgeSlopes::Fit(v[0], v[1]) && EdgeSlopes::Fit(v[1], v[2]) &&
                    EdgeSlopes::Fit(v[0], v[2]);
  // Each run of this thread's rows walked from its own first row.
  rows.ForEachRun(clippedTop + t.viewTop, clippedBottom + t.viewTop, [&](Int low, Int high) {
    run(v[0], v[1], v[2], low - t.viewTop, high - t.viewTop, fast);
  });
}

// Rows firstRow … lastRow of the sorted triangle a, b, c, each drawn as
// RowSpan draws a span, one after the other.
inline void DrawRowsOneByOne(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel,
                             const DepthPoint& a, const DepthPoint& b, const DepthPoint& c,
                             std::int64_t firstRow, std::int64_t lastRow, bool fast) {
  using triangle_rows::Int;
  const auto draw = [&](Int y, Int x1, Int z1, Int x2, Int z2) {
    spans::RowSpan(t, trace, pixel, x1 + t.viewLeft, y + t.viewTop, z1, x2 + t.viewLeft, z2);
  };
  if (fast) {
    triangle_rows::WalkRows<triangle_rows::FastEdgeWalk>(a, b, c, firstRow, lastRow, draw);
  } else {
    triangle_rows::WalkRows<triangle_rows::EdgeWalk>(a, b, c, firstRow, lastRow, draw);
  }
}

// Triangle v's spans in target t (the rows in `rows` only), as FillTriangleZ
// in raster_device.h has them.
void DrawTriangleSpans(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, int maxY,
                       std::array<DepthPoint, 3> v, const RowShare& rows = {});

}  // namespace platform::software
