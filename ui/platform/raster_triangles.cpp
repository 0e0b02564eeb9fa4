// Filled triangles of the software raster: the scanlines of a triangle walked
// edge by edge, each drawn as the depth-tested span HSpanZ draws.
#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/platform/deferred_drawing.h"
#include "ui/platform/depth_spans.h"
#include "ui/platform/device_ops.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/software_raster.h"
#include "ui/platform/triangle_spans.h"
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

}  // namespace

void DrawTriangleSpans(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, int maxY,
                       std::array<DepthPoint, 3> v) {
  if (std::all_of(v.begin(), v.end(), [](const DepthPoint& p) { return p.y < 0; })) return;
  if (std::all_of(v.begin(), v.end(), [&](const DepthPoint& p) { return p.y > maxY; })) return;
  std::sort(v.begin(), v.end(), [](const DepthPoint& a, const DepthPoint& b) { return a.y < b.y; });
  const DepthPoint& a = v[0];
  const DepthPoint& b = v[1];
  const DepthPoint& c = v[2];
  // Rows below the viewport are rejected span by span, so they end the walk.
  const Int lastRow = std::min<Int>(maxY, Int{t.viewBottom} - t.viewTop);
  const Int top = std::max(a.y, 0);
  EdgeWalk along(a, c, top);  // top–bottom, through both halves
  const auto fill = [&](EdgeWalk& edge, Int from, Int to) {
    for (Int y = from; y <= to; ++y) {
      spans::DepthSpan(t, trace, pixel, edge.X() + t.viewLeft, y + t.viewTop, edge.Z(),
                       along.X() + t.viewLeft, along.Z());
      edge.Next();
      along.Next();
    }
  };
  const Int middle = std::min<Int>(b.y, lastRow);
  EdgeWalk upper(a, b, top);
  fill(upper, top, middle);
  // The lower half starts on the row after the upper half's last one, so the
  // long edge walks on without a gap; when b lies below the drawn rows there
  // is no lower half to draw.
  const Int lowerTop = std::max(b.y + 1, 0);
  const Int bottom = std::min<Int>(c.y, lastRow);
  if (lowerTop > bottom) return;
  EdgeWalk lower(b, c, lowerTop);
  fill(lower, lowerTop, bottom);
}

void FillTriangleZ(DepthPoint a, DepthPoint b, DepthPoint c) {
  const int maxY = Ops().GetMaxY();
  DeferTriangle({{a, b, c}, RasterNoWait().colorPixel, maxY});
}

}  // namespace platform::software
