// The working plane of the cursor: local coordinates on it, projection onto
// it and the point of the plane under a pixel.
#pragma once

#include "graphics/geometry.h"
#include "graphics/view_state.h"

namespace graphics {

// O + lx·e1 + ly·e2 + lz·e3.
Point3 LocalToWorld(float lx, float ly, float lz);
// ((P − O)·e1, (P − O)·e2, (P − O)·e3).
Point3 WorldToLocal(const Point3& p);
// P − ((P − O)·e3)·e3: the foot of P on the plane.
Point3 ProjectToPlane(const Point3& p);
Pixel3 LocalToPixel(float lx, float ly, float lz);
// Local coordinates of the point under pixel (px, py) at height h above the
// plane. A plane seen nearly edge-on (|e3 · depth axis| <= 0.01) gives the
// point under the pixel at the depth of the plane's origin instead.
Point3 PixelToPlane(int px, int py, float h);

// Key G: O := d·e3, the cursor point moves onto the shifted plane.
void SetPlaneDepth(float d);
// Key E: the plane takes the screen's axes through the world origin.
void AlignPlaneWithScreen();
// World XOY, origin 0, depth 0.
void ResetWorkingPlane();

}  // namespace graphics
