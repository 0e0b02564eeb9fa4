// Depth-tested lines and filled triangles drawn while the program goes on:
// the program's thread collects them in batches and hands each full batch
// to a second thread; both then draw it, each its own bands of rows
// (RowShare in depth_spans.h), while the program's thread goes on
// projecting and shading the next faces. Anything that reads or changes the
// buffers, the screen image or the layout reaches them through Raster()
// (raster_state.h), which waits until every pending operation is drawn, so
// every picture is pixel for pixel what drawing each operation at once
// gives. With the second thread off, each operation is drawn at once.
#pragma once

#include <cstdint>

#include "ui/platform/depth_drawing.h"

namespace platform::software {

// Draws the operation, now or with the pending batch (program's thread).
void DrawWhenDue(const DepthLine& line);
void DrawWhenDue(const DepthTriangle& triangle);

// The screen side's pen becomes `pixel` (SetColor): after every operation
// handed over before, before every one handed over after.
void SetScreenPen(std::uint32_t pixel);

}  // namespace platform::software

namespace platform {

// Whether a second thread shares the drawing: on by default where the
// machine has more than one core. Switching draws what is pending first.
void SetSecondDrawingThread(bool on);

}  // namespace platform
