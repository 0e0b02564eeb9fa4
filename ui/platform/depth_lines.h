// Depth-tested lines of the software raster drawn into a fixed target, for
// LineTo3 and the drawing worker alike.
#pragma once

#include "ui/platform/deferred_drawing.h"
#include "ui/platform/depth_spans.h"

namespace platform::software {

// The line's first point is not drawn; see LineTo3. Only its pixels on
// `rows` are drawn.
void DrawDepthLine(const DrawTarget& t, ScreenTrace& trace, const DeferredLine& line,
                   const RowShare& rows = {});

}  // namespace platform::software
