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
#include "ui/platform/wide_triangle_rows.h"

namespace platform::software {

namespace {

bool wideRows = true;

}  // namespace

void SetWideTriangleRows(bool on) {
  FinishDeferredDrawing();
  wideRows = on;
}

void DrawTriangleSpans(const DrawTarget& target, ScreenTrace& trace, std::uint32_t pixel, int maxY,
                       std::array<DepthPoint, 3> v, const RowShare& rows) {
  if (wideRows && WideTriangleRowsAvailable()) {
    DrawTriangleSpansWide(target, trace, pixel, maxY, v, rows);
    return;
  }
  // A copy the compiler can keep in registers: the buffers written below
  // could otherwise alias its fields.
  const DrawTarget t = target;
  ForEachTriangleRun(t, maxY, v, rows,
                     [&](const DepthPoint& a, const DepthPoint& b, const DepthPoint& c,
                         std::int64_t firstRow, std::int64_t lastRow, bool fast) {
                       DrawRowsOneByOne(t, trace, pixel, a, b, c, firstRow, lastRow, fast);
                     });
}

void FillTriangleZ(DepthPoint a, DepthPoint b, DepthPoint c) {
  const int maxY = Ops().GetMaxY();
  DeferTriangle(a, b, c, RasterNoWait().colorPixel, maxY);
}

}  // namespace platform::software
