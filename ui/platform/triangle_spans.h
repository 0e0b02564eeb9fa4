// The scanlines of a filled triangle drawn into a fixed target; see
// FillTriangleZ in raster_device.h for the rule.
#pragma once

#include <array>
#include <cstdint>

#include "ui/platform/depth_spans.h"
#include "ui/platform/raster_device.h"

namespace platform::software {

void DrawTriangleSpans(const DrawTarget& t, ScreenTrace& trace, std::uint32_t pixel, int maxY,
                       std::array<DepthPoint, 3> v);

}  // namespace platform::software
