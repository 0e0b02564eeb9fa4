// Key Z: the picture zoomed to a rectangle whose two corners the user points
// at with the cursor.
#pragma once

namespace graphics {

// Runs the cursor twice (a window-wide cross, then a rubber rectangle) and
// zooms to the rectangle. Enter, Esc, "[" or "]" cancels at either corner.
// Returns true when the view was changed.
bool ZoomWindow();

}  // namespace graphics
