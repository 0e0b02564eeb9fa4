// What the cursor shows while openings, log splits and dowels are placed in
// a wall's plane: the plain crosshair, a base point, a typed opening's
// outline at its anchor, or the rectangle from a first corner to the cursor.
#pragma once

#include "graphics/geometry.h"

namespace model {

enum class MarkerShape { kPlain, kBasePoint, kOutline, kCorners };

// The placement state the markers draw from: the base point (world), the
// outline's width and height, and the anchor (opening_edits.h).
struct PlacementMarker {
  MarkerShape shape = MarkerShape::kPlain;
  graphics::Point3 basePoint{};
  float width = 0.0f;
  float height = 0.0f;
  int anchor = 1;
};

PlacementMarker& ThePlacementMarker();

// Installs the marker's cursor shape for as long as it lives: the kernel's
// crosshair with the marker drawn beside it in exclusive-or. The shape read
// is the one the marker holds when the cursor is drawn.
class ScopedPlacementMarker {
 public:
  ScopedPlacementMarker();
  ~ScopedPlacementMarker();
  ScopedPlacementMarker(const ScopedPlacementMarker&) = delete;
  ScopedPlacementMarker& operator=(const ScopedPlacementMarker&) = delete;

 private:
  void (*previous_)(float, float, float);
};

}  // namespace model
