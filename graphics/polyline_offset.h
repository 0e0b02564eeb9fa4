// Parallel copy of a 2D polyline at a signed distance, with mitred joins:
// the strokes that make a thick pen on a vector device.
#pragma once

#include <span>

namespace graphics {

// A point in view coordinates (the unscaled projection).
struct ViewPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// Writes into `out` (same size as `in`, at least 2 points) the polyline offset
// by d, positive to the left of the direction of travel. Interior vertices are
// the intersections of neighbouring offset segments (moved along the normal
// when the segments are parallel); the ends move along their segment's
// normal, except that a closed polyline (first and last point within 0.0001)
// gets its closing vertex from the first and last offset segments and its last
// point equal to its first. Consecutive equal points must have been removed.
void OffsetPolyline(std::span<const ViewPoint> in, double d, std::span<ViewPoint> out);

// True when first and last point are the same within 0.0001 in both coordinates.
bool IsClosedPolyline(std::span<const ViewPoint> points);

}  // namespace graphics
