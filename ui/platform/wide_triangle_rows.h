// Filled triangles drawn eight rows at a time with 512-bit vector
// instructions, on machines that have them. Every pixel, depth and screen
// run is what drawing the same rows one by one gives (DrawTriangleSpans in
// triangle_spans.h); only the work is laid out differently.
#pragma once

#include <array>
#include <cstdint>

#include "ui/platform/depth_spans.h"
#include "ui/platform/raster_device.h"

namespace platform::software {

// Whether this machine can run DrawTriangleSpansWide.
bool WideTriangleRowsAvailable();

// DrawTriangleSpans on a machine where WideTriangleRowsAvailable().
void DrawTriangleSpansWide(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, int maxY,
                           std::array<DepthPoint, 3> v, const RowShare& rows);

// Off: triangles are drawn row by row even where the wide routine could run
// (the picture is the same). On by default; switching waits for pending
// drawing.
void SetWideTriangleRows(bool on);

}  // namespace platform::software
