// The drawing worker: depth-tested lines and filled triangles handed over by
// the program's thread are drawn by a second thread, strictly in the order
// they were handed over, into the target the raster state had when the first
// of them was handed over; the program's thread draws a band of rows of each
// itself and goes on projecting and shading the next faces meanwhile; anything that reads or changes the
// buffers, the screen or the layout waits for the worker first (Raster() in
// raster_state.h), so every picture is pixel for pixel what drawing each
// operation at once gives.
#pragma once

#include <array>
#include <cstdint>

#include "ui/platform/raster_device.h"

namespace platform::software {

// A depth-tested line between drawing coordinates (the viewport origin not yet
// added) in one colour, style (0 solid, 2 dotted, 1 any other) and depth-test
// setting.
struct DeferredLine {
  std::array<std::int32_t, 6> ends{};  // x1, y1, z1, x2, y2, z2
  std::uint32_t pixel = 0;
  bool depthTest = true;
  std::int8_t style = 0;
};

// A filled triangle in one colour, its rows kept within 0 … maxY.
struct DeferredTriangle {
  std::array<DepthPoint, 3> corners{};
  std::uint32_t pixel = 0;
  int maxY = 0;
};

// Hand an operation to the worker (the program's thread only); the first
// starts a round of deferred drawing. The line's points are drawing
// coordinates; see DeferredLine.
void DeferLine(int x1, int y1, std::int32_t z1, int x2, int y2, std::int32_t z2,
               std::uint32_t pixel, bool depthTest, std::int8_t style);
void DeferTriangle(DepthPoint a, DepthPoint b, DepthPoint c, std::uint32_t pixel, int maxY);

// The current pen was set by the program's thread (SetColor): a later
// pending operation's pen is the one the screen side is left with, an earlier
// one's is not.
void NotePenSet();

// Fixes how many of every 64 bands of rows the program's thread draws itself
// (0 … 64); −1, the default, lets the share follow the load. The picture
// does not depend on it.
void SetDrawingShare(int mainBands);

// Off: every operation is drawn at once on the program's thread (the picture
// is the same either way). On by default; switching waits for the worker.
void SetDeferredDrawing(bool on);
bool DeferredDrawing();

}  // namespace platform::software
