// Nearest element of the display list to a point of the view, for picking
// objects by their drawn shape.
#pragma once

#include "graphics/geometry.h"

namespace graphics {

struct NearestElement {
  // Polyline index, or 0 for a text (then `segment` is the text's index);
  // 0 and 0 when nothing lay within the window's width.
  int polyline = 0;
  // Index of the first point of the nearest segment (of a one-point
  // polyline: its point).
  int segment = 0;
  float distanceSquared = 0.0f;  // in view units
  bool found = false;
};

// Searches the committed polylines and the texts of the display list; the
// start distance is the window's width in world units. Of equally near
// elements the later wins.
NearestElement NearestInList(float vx, float vy);

struct NearestEndPoint {
  Point3 point{};  // world coordinates
  int end = 1;     // 1 first point, 2 last point
};

// The end of polyline i nearer to (vx, vy); the last point only when it is
// strictly nearer.
NearestEndPoint NearestEnd(float vx, float vy, int i);

}  // namespace graphics
