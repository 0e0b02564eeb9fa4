// The point pick of the object picker offered to the drawings, which cannot
// reach the picker themselves: the sheets measure with it.
#pragma once

#include "graphics/geometry.h"

namespace model {

// The object picker's point pick at the cursor: true with the point for a
// blank or typed coordinates (G, K); false when the user gave up or ended the
// pick on an object's letter (the house's objects are not on a sheet).
bool PickSheetPoint(graphics::Point3& point);

// Binds the drawings' hooks that need the menus' pickers.
void BindDrawingPickers();

}  // namespace model
