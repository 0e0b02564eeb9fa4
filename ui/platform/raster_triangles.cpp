// Filled triangles of the software raster: each scanline of a triangle drawn
// as the depth-tested span HSpanZ draws.
#include <array>
#include <cstdint>

#include "ui/platform/deferred_drawing.h"
#include "ui/platform/depth_spans.h"
#include "ui/platform/device_ops.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/software_raster.h"
#include "ui/platform/triangle_spans.h"

namespace platform::software {

void DrawTriangleSpans(const DrawTarget& target, ScreenTrace& trace, std::uint32_t pixel, int maxY,
                       std::array<DepthPoint, 3> v, const RowShare& rows) {
  // A copy the compiler can keep in registers: the buffers written below
  // could otherwise alias its fields.
  const DrawTarget t = target;
  auto draw = [&](std::int64_t y, std::int64_t x1, std::int64_t z1, std::int64_t x2,
                  std::int64_t z2) {
    spans::RowSpan(t, trace, pixel, x1 + t.viewLeft, y + t.viewTop, z1, x2 + t.viewLeft, z2);
  };
  ForEachTriangleRow(t, maxY, v, draw, rows);
}

void FillTriangleZ(DepthPoint a, DepthPoint b, DepthPoint c) {
  const int maxY = Ops().GetMaxY();
  DeferTriangle({{a, b, c}, RasterNoWait().colorPixel, maxY});
}

}  // namespace platform::software
