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
class FastEdgeWalk {
 public:
  FastEdgeWalk(const DepthPoint& a, const DepthPoint& b, Int y0) : ax_(a.x), az_(a.z) {
    const Int h = b.y == a.y ? 1 : Int{b.y} - a.y;
    reciprocal_ = spans::Reciprocal(h);
    xStep_ = static_cast<double>(Int{b.x} - a.x);
    zStep_ = static_cast<double>(Int{b.z} - a.z);
    xHalf_ = b.x < a.x ? -0.5 * reciprocal_ : 0.5 * reciprocal_;
    zHalf_ = b.z < a.z ? -0.5 * reciprocal_ : 0.5 * reciprocal_;
    const auto i0 = static_cast<double>(y0 - a.y);
    xProduct_ = i0 * xStep_;
    zProduct_ = i0 * zStep_;
  }
  static bool Fits(const DepthPoint& a, const DepthPoint& b) {
    const Int h = b.y == a.y ? 1 : Int{b.y} - a.y;
    const Int dx = Int{b.x} - a.x, dz = Int{b.z} - a.z;
    const Int d = std::max(dx < 0 ? -dx : dx, dz < 0 ? -dz : dz);
    return h <= kLimit && d <= kLimit && static_cast<__int128>(h) * d <= kLimit;
  }
  Int X() const {
    return static_cast<int>(ax_ + static_cast<Int>(xProduct_ * reciprocal_ + xHalf_));
  }
  Int Z() const {
    return static_cast<std::int32_t>(az_ + static_cast<Int>(zProduct_ * reciprocal_ + zHalf_));
  }
  void Next() {
    xProduct_ += xStep_;
    zProduct_ += zStep_;
  }

 private:
  static constexpr Int kLimit = Int{1} << 48;
  Int ax_, az_;
  double reciprocal_ = 1.0, xHalf_ = 0.5, zHalf_ = 0.5;
  double xStep_ = 0, zStep_ = 0, xProduct_ = 0, zProduct_ = 0;
};

// Walks the rows of a sorted triangle with one kind of edge walk; each row
// goes to sink(y, x1, z1, x2, z2) in drawing coordinates, rows in order.
template <class Walk, class Sink>
void WalkRows(const DepthPoint& a, const DepthPoint& b, const DepthPoint& c, Int firstRow,
              Int lastRow, Sink& sink) {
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

// The rows of triangle v that can draw anything in target t, rows kept
// within 0 … maxY and, of those, the ones in `rows`: sink(y, x1, z1, x2, z2)
// for each, top row first, with y and x in drawing coordinates.
template <class Sink>
void ForEachTriangleRow(const DrawTarget& t, int maxY, std::array<DepthPoint, 3> v, Sink& sink,
                        const RowShare& rows = {}) {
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
  const DepthPoint& a = v[0];
  const DepthPoint& b = v[1];
  const DepthPoint& c = v[2];
  const Int firstRow = clippedTop;
  const Int lastRow = clippedBottom;
  using triangle_rows::EdgeWalk;
  using triangle_rows::FastEdgeWalk;
  const bool fast =
      FastEdgeWalk::Fits(a, b) && FastEdgeWalk::Fits(b, c) && FastEdgeWalk::Fits(a, c);
  // Each run of this thread's rows walked from its own first row.
  rows.ForEachRun(firstRow + t.viewTop, lastRow + t.viewTop, [&](Int low, Int high) {
    if (fast) {
      triangle_rows::WalkRows<FastEdgeWalk>(a, b, c, low - t.viewTop, high - t.viewTop, sink);
    } else {
      triangle_rows::WalkRows<EdgeWalk>(a, b, c, low - t.viewTop, high - t.viewTop, sink);
    }
  });
}

void DrawTriangleSpans(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, int maxY,
                       std::array<DepthPoint, 3> v, const RowShare& rows = {});

}  // namespace platform::software
