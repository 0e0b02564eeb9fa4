// Filled triangles of the software raster: which rows, and the ends of each
// row's span, each row drawn as the depth-tested span HSpanZ draws.
#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/platform/depth_drawing.h"
#include "ui/platform/pending_drawing.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/truncating_ramp.h"

namespace platform::software {

namespace {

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

// Rows firstRow … lastRow of the triangle a, b, c sorted by y, each as
// sink(y, x1, z1, x2, z2) in drawing coordinates, rows in order. Upper half:
// rows from the top corner to the middle one; lower half: from one past the
// middle to the bottom; the long edge top–bottom serves both.
template <class Sink>
void WalkRows(const DepthPoint& a, const DepthPoint& b, const DepthPoint& c, Int firstRow,
              Int lastRow, const Sink& sink) {
  const auto walk = [&](EdgeWalk& edge, EdgeWalk& along, Int from, Int to) {
    for (Int y = from; y <= to; ++y) {
      sink(y, edge.X(), edge.Z(), along.X(), along.Z());
      edge.Next();
      along.Next();
    }
  };
  const Int upperTop = std::max<Int>(a.y, firstRow);
  const Int middle = std::min<Int>(b.y, lastRow);
  if (upperTop <= middle) {
    EdgeWalk upper(a, b, upperTop);
    EdgeWalk along(a, c, upperTop);
    walk(upper, along, upperTop, middle);
  }
  const Int lowerTop = std::max<Int>(Int{b.y} + 1, firstRow);
  const Int bottom = std::min<Int>(c.y, lastRow);
  if (lowerTop <= bottom) {
    EdgeWalk lower(b, c, lowerTop);
    EdgeWalk along(a, c, lowerTop);
    walk(lower, along, lowerTop, bottom);
  }
}

}  // namespace

// `t` is a copy the compiler can keep in registers: the buffers written
// below could otherwise alias its fields.
void DrawDepthTriangle(DrawTarget t, ScreenTrace& trace, const DepthTriangle& triangle,
                       const RowShare& rows) {
  std::array<DepthPoint, 3> v = triangle.corners;
  // Rows 0 … maxY, of which spans keep only those inside the viewport and
  // the client area; the others draw nothing, so the walk passes them over,
  // and a triangle wholly in the other thread's rows is passed over before
  // anything is set up.
  const Int top = std::min({v[0].y, v[1].y, v[2].y});
  const Int bottom = std::max({v[0].y, v[1].y, v[2].y});
  const Int clippedTop = std::max<Int>({0, -Int{t.viewTop}, top});
  const Int clippedBottom = std::min<Int>(
      {triangle.maxY, Int{t.viewBottom} - t.viewTop, Int{t.height} - 1 - t.viewTop, bottom});
  if (clippedTop > clippedBottom) return;
  if (!rows.Any(clippedTop + t.viewTop, clippedBottom + t.viewTop)) return;
  // Sorted by y, keeping the given order of equal rows.
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  if (v[2].y < v[1].y) std::swap(v[1], v[2]);
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  const std::uint32_t pixel = triangle.pixel;
  const auto draw = [&](Int y, Int x1, Int z1, Int x2, Int z2) {
    spans::DepthSpan(t, trace, pixel, x1 + t.viewLeft, y + t.viewTop, z1, x2 + t.viewLeft, z2);
  };
  // Each run of this thread's rows walked from its own first row.
  rows.ForEachRun(clippedTop + t.viewTop, clippedBottom + t.viewTop, [&](Int low, Int high) {
    WalkRows(v[0], v[1], v[2], low - t.viewTop, high - t.viewTop, draw);
  });
}

}  // namespace platform::software

namespace platform {

void FillTriangleZ(DepthPoint a, DepthPoint b, DepthPoint c) {
  software::DrawWhenDue(software::DepthTriangle{{a, b, c}, ThePen().colorPixel, GetMaxY()});
}

}  // namespace platform
