// Exclusive-or points drawn a batch at a time: a grid of tens of thousands
// of dots, one to a screen row and a buffer row each, spends its time
// waiting for those rows' memory when each point is drawn as it comes. Queued
// here, the points are drawn in the order they came, with the memory of the
// points a few places ahead already asked for; what they change (colour
// buffer, screen image, pen, changed box) is exactly what drawing each at
// once changes. The queue counts as pending drawing (raster_state.h):
// Raster() draws it before anything reads or changes the state.
#pragma once

#include <cstdint>

#include "ui/platform/raster_state.h"

namespace platform::software {

// XorPixel(s, x, y) (raster_pixels.h) for absolute x, y, drawn later with the
// current colour. The caller has finished any drawing the worker has pending.
void QueueXorPoint(RasterState& s, std::int64_t x, std::int64_t y);

// Draws the queued points, if any.
void DrawQueuedXorPoints();

bool XorPointsQueued();

}  // namespace platform::software
