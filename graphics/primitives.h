// World-space drawing on the screen: the depth-buffered pen, the marker of a
// single point, and triangle and quadrilateral faces, outlined or shaded.
#pragma once

#include "graphics/geometry.h"

namespace graphics {

using WorldPenProc = void (*)(float x, float y, float z);

// The world pen drawings and the cursor use; by default the depth-buffered
// pair: WorldToPixel with depth, then MoveTo3 / LineTo3.
extern WorldPenProc WorldMoveTo;
extern WorldPenProc WorldLineTo;
void DepthMoveTo(float x, float y, float z);
void DepthLineTo(float x, float y, float z);
void ResetWorldPen();

// A diamond of ±4 pixels around the point at its depth; the current point is
// left at the centre.
void DrawMarker(float x, float y, float z);

// Fill mode 0: the outline, each corner pulled 10 % towards the centroid so
// that neighbouring faces keep separate edges. Fill mode 1: depth-tested
// spans in the shade of the face (ShadeColour) or, with hue family 0, in the
// current colour. The corners come by value, in registers: read back from
// memory where a caller has just stored them in pieces they would stall.
void DrawTriangle(Point3 p1, Point3 p2, Point3 p3);
// Fill mode 1 splits along the shorter diagonal.
void DrawQuad(Point3 p1, Point3 p2, Point3 p3, Point3 p4);

}  // namespace graphics
