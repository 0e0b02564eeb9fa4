// Depth-tested lines and filled triangles drawn into a fixed target (see
// depth_spans.h): by LineTo3 and FillTriangleZ at once, or later by pending
// drawing, each thread its own rows.
#pragma once

#include <array>
#include <cstdint>

#include "ui/platform/depth_spans.h"
#include "ui/platform/raster_device.h"

namespace platform::software {

// A line between drawing coordinates (the viewport origin not yet added) in
// one colour, style (0 solid, 2 dotted, 1 any other) and depth-test setting;
// its first point is not drawn (see LineTo3).
struct DepthLine {
  std::array<std::int32_t, 6> ends{};  // x1, y1, z1, x2, y2, z2
  std::uint32_t pixel = 0;
  bool depthTest = true;
  std::int8_t style = 0;
};

// A filled triangle in one colour, its rows kept within 0 … maxY (see
// FillTriangleZ).
struct DepthTriangle {
  std::array<DepthPoint, 3> corners{};
  std::uint32_t pixel = 0;
  int maxY = 0;
};

// The operation's pixels on `rows`.
void DrawDepthLine(const DrawTarget& t, ScreenTrace& trace, const DepthLine& line,
                   const RowShare& rows = {});
void DrawDepthTriangle(DrawTarget t, ScreenTrace& trace, const DepthTriangle& triangle,
                       const RowShare& rows = {});

}  // namespace platform::software
