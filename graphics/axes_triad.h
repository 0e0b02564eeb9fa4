// Small axes drawn over pictures: the world axes triad in the window's corner,
// the axes of the working plane at its origin, and the triads of the view
// menus.
#pragma once

namespace graphics {

// The world axes as the current view shows them, from pixel (px, py) of the
// current viewport: X in colour 11, Y in 10, Z in 14, each `length` pixels
// long at full size and labelled; colour 15 afterwards.
void DrawAxesTriad(int px, int py, int length);

// The decoration: DrawAxesTriad at (50, window height - 50) with 40 pixels.
void DrawWindowTriad();

// The working plane's axes e1, e2, e3 at the pixel of its origin, 20 pixels
// long, labelled "Xr", "Yr", "Zr", by exclusive-or (a second call erases them).
void DrawPlaneAxes();

}  // namespace graphics
