// The elements of the house picture, each built as one display list of its
// own in world coordinates (centimetres): axis bands and axis lines with their
// name bubbles, nodes, wall outlines, beams, openings, dowels and logs. The
// routines only build the list (BUF_CLEAR … BUF_ENDLINE); the house drawing
// sets the colour before and outputs the list after each, and picking
// measures the same lists to find objects by their drawn shape.
#pragma once

#include <string>

#include "model/project.h"

namespace drawings {

// Y axis a (1 … nYAxes) by its letter, X axis a (nYAxes + 1 …) by its number
// a − nYAxes. Code page 866.
std::string AxisName(const model::Project& project, int a);

// The two lines at the faces of a wall of the project's section width
// standing on axis a, bounded by the first and the last axis of the other
// family (by index), at z = 0.
void DrawAxisBand(const model::Project& project, int a);

// The axis line at its position over the same span, then its name in a
// bubble 40 pixels before the first axis of the other family. The bubble is
// sized in pixels (the view's scale), so it keeps its size on the screen.
void DrawAxisLine(const model::Project& project, int a);

// Node n (X axis (n − 1) div nYAxes + 1, Y axis (n − 1) mod nYAxes + 1) as a
// one-point line, which the screen shows as a marker.
void DrawNode(const model::Project& project, int n);

// Wall w as the outline of each tier: the lowest course's frame, the top line
// at the highest course and the two end lines, with projections and gable
// steps.
void DrawWallOutline(const model::Project& project, int w);

// Beam b as one line at its height between the faces of its two axes plus the
// overhangs.
void DrawBeam(const model::Project& project, int b);

// Opening k of wall w as a rectangle of four lines in the wall's centre plane;
// a log split as a marker half its height above its sill.
void DrawOpening(const model::Project& project, int w, int k);

// Dowel k of wall w as a vertical line from its bottom to its top height.
void DrawDowel(const model::Project& project, int w, int k);

// Log i as its elevation sketch (at scale 1) standing in its wall's centre
// plane, top upwards.
void DrawLog3D(const model::Project& project, int i);

// Course and rounded length of log i written along the log at its centre
// height, centred on its length.
void DrawLogLabel3D(const model::Project& project, int i);

// Log i as shaded faces of a hexagonal section, with its cuts: end faces,
// top and bottom faces interrupted at the cuts with the cut floors, and side
// strips. Sets the hue family of the log's wall family (3, 6, 4, 5 for
// families 1 … 4); logs of other families give an empty list.
void DrawLogShaded(const model::Project& project, int i);

// Hue family of the shaded faces of a log of wall family 1 … 4; 0 otherwise.
int LogHueFamily(int family);

}  // namespace drawings
